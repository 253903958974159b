#pragma once
// GameUtil's gift helpers: crediting the gift action of a claimed mail to the player, with its reward
// popups. Nothing here saves.

#include <cstdint>

#include "social/mail.h"

namespace GameUtil {

// Credits the mail's gift and queues its popups. Unknown kinds and package codes do nothing. A text
// that does not read as a gift action, a negative amount or an equipment position outside the table
// is refused with a logged error and credits nothing; false then.
bool ApplyMailGift(const MAIL& mail);

}  // namespace GameUtil
