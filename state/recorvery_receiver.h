#pragma once
// One row of the recovery panel: shows one kept save (slot, ids, time, stages and wallet) and its
// restore button, which the panel answers.

#include <string>

#include "engine/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/result.h"
#include "state/user_save_record.h"

class RecorveryReceiver : public engine::Component {
  public:
    // Shows the save text of a slot, read as `save`, with the button's label; false (logged) when the
    // text is not a readable save, and the row then shows nothing of it.
    bool Init(int slot, std::string saveText, const platform::Result<UserSaveRecord>& save,
              std::string restoreLabel);

    engine::Text* text = nullptr;
    engine::Button* buton = nullptr;
    engine::Text* ButtonText = nullptr;
    std::string MyJsondata;
};
