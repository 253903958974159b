// Gift texts ("ACTION_{kind}_{n}") from mails, attendance days and shop deliveries: what reads is
// written back to a text that reads the same.

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "state/gift_action.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto gift = GiftAction::Parse(InputText(data, size));
    if (!gift || gift.Value().kind.find('_') != std::string::npos) return 0;
    const auto again = GiftAction::Parse(GiftAction::Make(gift.Value().kind, gift.Value().n));
    if (!again || again.Value().kind != gift.Value().kind || again.Value().n != gift.Value().n) std::abort();
    return 0;
}
