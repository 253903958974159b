/*
 * Fills one panel row from a backup slot's parse result. The raw text is kept beside the label
 * because the panel restores from that text, not from the parsed save.
 */
#include "state/recorvery_receiver.h"

#include "engine/log.h"

namespace {

// money is a big number with its own get_str; the other figures go through to_string.
std::string RowText(int slot, const UserSaveRecord& save) {
    const PlayerSaveData& record = save.data;
    return "[SAVE NUMBER] " + std::to_string(slot) + "\n [SAVE USER ID] " + record.UserID +
           "\n [DATA SAVE TIME] " + save.SaveDateTime +
           "\n<color=cyan>[HIGH STAGE: " + std::to_string(record.HigherStage) +
           "][NOW STAGE: " + std::to_string(record.stage) + "]\n[GOLD: " + record.money.get_str() +
           "][SOUL: " + std::to_string(record.soul) + "][DIA: " + std::to_string(record.dia) + "]</color>";
}

}  // namespace

bool RecorveryReceiver::Init(int slot, std::string saveText, const platform::Result<UserSaveRecord>& save,
                             std::string restoreLabel) {
    ButtonText->text = std::move(restoreLabel);
    if (!save) {
        engine::Log::Warning("backup slot " + std::to_string(slot) + " skipped: " + save.Error());
        // Rows are reused on every refresh, so the previous save's text must not stay restorable
        // here.
        MyJsondata.clear();
        text->text.clear();
        return false;
    }
    MyJsondata = std::move(saveText);
    text->text = RowText(slot, save.Value());
    return true;
}
