#pragma once
// GameUtil's gift helpers: crediting the gift action of a claimed mail to the player, with its reward
// popups, and the one-level equipment grant that mails and packages share. Nothing here saves.

#include <cstdint>

#include "social/mail.h"
#include "state/equip.h"

namespace GameUtil {

// Credits the mail's gift and queues its popups. Unknown kinds and package codes do nothing. A text
// that does not read as a gift action, a negative amount or an equipment position outside the table
// is refused with a logged error and credits nothing; false then.
bool ApplyMailGift(const MAIL& mail);

// One level of the equipment row at list position `position` (never past its top level), the codex
// new-item mark and the row's popup, then the equipment bonuses. Nullptr (logged) when there is no
// such row or the record has no level for it.
const Equip* GrantEquipLevel(int32_t position);

}  // namespace GameUtil
