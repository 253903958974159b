// The envelope a load reply holds: the ids, the save time and the record.

#include "fuzz/fuzz_input.h"
#include "server/user_data_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)UserDataForms::ParseSaveJson(InputText(data, size));
    return 0;
}
