// The local server's reading of a posted form body and of its fields.

#include "fuzz/fuzz_input.h"
#include "localserver/form_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const localserver::FormRequest form = localserver::FormRequest::FromBody(std::string(InputText(data, size)));
    for (const auto& [name, value] : form.Fields()) {
        try {
            (void)form.Required(name);
            (void)form.RequiredInteger(name, -1000, 1000);
        } catch (const localserver::BadRequest&) {
        }
    }
    return 0;
}
