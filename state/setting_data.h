#pragma once
// The player's sound switches, stored inside the save record.

struct SettingData {
    bool isSFX = true;
    bool isBGM = true;
};
