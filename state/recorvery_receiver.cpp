#include "state/recorvery_receiver.h"

#include "engine/log.h"
#include "state/recorvery_system.h"

namespace {

constexpr std::string_view kRestoreLabelKey = "UI_ETC_128";
constexpr std::string_view kConfirmTextKey = "UI_ETC_129";
constexpr std::string_view kConfirmKey = "UI_DEFAULT_112";
constexpr std::string_view kCancelKey = "UI_DEFAULT_111";

std::string RowText(int slot, const UserSaveRecord& save) {
    const PlayerSaveData& record = save.data;
    return "[SAVE NUMBER] " + std::to_string(slot) + "\n [SAVE USER ID] " + record.UserID +
           "\n [DATA SAVE TIME] " + save.SaveDateTime +
           "\n<color=cyan>[HIGH STAGE: " + std::to_string(record.HigherStage) +
           "][NOW STAGE: " + std::to_string(record.stage) + "]\n[GOLD: " + record.money.get_str() +
           "][SOUL: " + std::to_string(record.soul) + "][DIA: " + std::to_string(record.dia) + "]</color>";
}

}  // namespace

bool RecorveryReceiver::Init(int slot, std::string saveText) {
    ButtonText->text = owner->Text(kRestoreLabelKey);
    auto save = owner->ParseSave(saveText);
    if (!save) {
        engine::Log::Warning("backup slot " + std::to_string(slot) + " skipped: " + save.Error());
        MyJsondata.clear();
        text->text.clear();
        return false;
    }
    MyJsondata = std::move(saveText);
    text->text = RowText(slot, save.Value());
    return true;
}

void RecorveryReceiver::StartRecorvery() {
    owner->links.setNotice(owner->Text(kConfirmTextKey), owner->Text(kConfirmKey),
                           [this] { owner->Restore(MyJsondata); }, owner->Text(kCancelKey),
                           [this] { owner->links.closeNotice(); });
}
