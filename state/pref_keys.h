#pragma once
// Every fixed device preference key of the game, for the owners that read and write them and for
// the table check that keeps equipment names (also keys of the store) clear of them. Stored
// preference files rely on these texts as they stand.

#include <array>
#include <string_view>

struct PrefKeys {
    // The language code the game was last entered with.
    static constexpr std::string_view LocalCode = "LOCALCODE";
    // "Google" or "Guest" once a sign-in succeeded.
    static constexpr std::string_view LoginType = "LoginType";
    // Set on the first entry on a device, when the automatic potion switches get their start values.
    static constexpr std::string_view AutoItemSetting = "SetAutoItemSetting";
    // One switch per potion kind (red, green, yellow).
    static constexpr std::array<std::string_view, 3> AutoItem = {"GetAutoItem0", "GetAutoItem1", "GetAutoItem2"};
    // Answered once the review prompt was shown.
    static constexpr std::string_view Review = "Review100";
    // The guest warning was shown.
    static constexpr std::string_view GuestWarning = "b3p0xcdsoskosa44w5";
    // The cached ranking replies and the seconds until they are fetched again.
    static constexpr std::string_view Top100 = "LoadRank100";
    static constexpr std::string_view MyRank = "MyRankCheck";
    static constexpr std::string_view RankReset = "ressetTime";
    // The device's rewarded-video count of today.
    static constexpr std::string_view DeviceAdViews = "OrvelAdsCount";
    // The music and sound switches.
    static constexpr std::string_view Music = "SettingBGM";
    static constexpr std::string_view Sound = "SettingSFX";
    // Endings of the backup ring's keys: "{UserID}_COUNT", "{UserID}_INDEX", "{UserID},{slot},JSON".
    static constexpr std::string_view BackupCountEnding = "_COUNT";
    static constexpr std::string_view BackupIndexEnding = "_INDEX";
    static constexpr std::string_view BackupSlotEnding = ",JSON";

    static constexpr std::array<std::string_view, 14> Fixed = {
        LocalCode, LoginType,   AutoItemSetting, AutoItem[0], AutoItem[1], AutoItem[2],   Review,
        GuestWarning, Top100, MyRank,          RankReset,   DeviceAdViews, Music,       Sound};
    static constexpr std::array<std::string_view, 3> BackupEndings = {BackupCountEnding, BackupIndexEnding,
                                                                      BackupSlotEnding};
};
