#pragma once
// One row of the recovery panel: shows one kept save (slot, ids, time, stages and wallet) and offers
// to restore it.

#include <string>

#include "engine/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class RecorverySystem;

class RecorveryReceiver : public engine::Component {
  public:
    // Shows the save text of a slot; false (logged) when the text is not a readable save, and the
    // row then shows nothing of it.
    bool Init(int slot, std::string saveText);
    // The restore button: asks for confirmation, then restores this row's save.
    void StartRecorvery();

    engine::Text* text = nullptr;
    engine::Button* buton = nullptr;
    engine::Text* ButtonText = nullptr;
    std::string MyJsondata;
    // The panel the row belongs to (its texts, notices and the restore itself).
    RecorverySystem* owner = nullptr;
};
