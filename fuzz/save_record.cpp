// The player's record as saved text: what reads must write a text that reads again the same way.

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "state/player_save_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = PlayerSaveJson::FromText(InputText(data, size));
    if (!record) return 0;
    const std::string written = PlayerSaveJson::ToText(record.Value());
    const auto again = PlayerSaveJson::FromText(written);
    if (!again || PlayerSaveJson::ToText(again.Value()) != written) std::abort();
    return 0;
}
