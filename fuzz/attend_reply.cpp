// The attendance record the server sends.

#include "fuzz/fuzz_input.h"
#include "social/attend_user_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)AttendUserData::Parse(InputText(data, size));
    return 0;
}
