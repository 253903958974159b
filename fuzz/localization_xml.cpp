// The localisation text table, read for two of its languages.

#include "fuzz/fuzz_input.h"
#include "shell/localization_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = InputText(data, size);
    (void)LocalizationTable::Parse(text, "EN");
    (void)LocalizationTable::Parse(text, "KR");
    return 0;
}
