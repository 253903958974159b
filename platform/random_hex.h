#pragma once
// Hex text of fresh random bytes from the system's generator, for ids that must never repeat (an
// account, a store's receipts).

#include <cstddef>
#include <string>

#include "platform/result.h"

namespace platform {

// 2 * `bytes` lowercase hex digits; fails when the system gives no random bytes.
Result<std::string> RandomHex(std::size_t bytes);

}  // namespace platform
