#pragma once
// Constants of the server protocol and of the game's tunable numbers, shared by every folder. The
// values that are settings of the build (access word, pass phrase, script name, base addresses) are
// read from the loaded link settings; everything else is fixed here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/link_settings.h"

struct NetConst {
    // ---- Settings (data/settings.json, then the environment, then the command line) ----------------
    static inline LinkSettings settings;

    static const std::string& PHP_ALLOWEDKEY() { return settings.allowedkey; }
    static const std::string& AESKEY() { return settings.aes_key; }
    // The one endpoint of nearly every operation: "PHP/" + the script name + ".php".
    static std::string PHP_PROCEDURE() { return "PHP/" + settings.procedure_script + ".php"; }

    // ---- Paths below the base address ------------------------------------------------------------
    static constexpr std::string_view PHP_PATH_LOAD = "PHP/LOAD.php";
    static constexpr std::string_view PHP_PATH_SEARCHID = "PHP/SearchID.php";
    static constexpr std::string_view PHP_PATH_OVERWRITEDATA = "PHP/OverWriteData.php";
    static constexpr std::string_view PHP_PATH_USERUNSIGN = "PHP/UserUnSignDB.php";
    static constexpr std::string_view PHP_RANK_SAVE = "PHP/SetRank.php";
    static constexpr std::string_view PHP_PATH_TOASTLOGSEND = "PHP/ToastLogSend.php";
    static constexpr std::string_view PHP_PATH_SALELOG = "PHP/SaleLog.php";
    static constexpr std::string_view PHP_PATH_DB_DUPLECONNECTCHECK = "PHP/DupleConnectCheck.php";
    static constexpr std::string_view PHP_PATH_DB = "PHP/DB_PARSE/DB.php";
    static constexpr std::string_view PHP_PATH_DB_PCKETSIZE = "PHP/PacketSizeChecker.php";

    // ---- Operation names ("FTYPE") ----------------------------------------------------------------
    static constexpr std::string_view PHP_FTYPE_TimeCheck = "TimeCheck";
    static constexpr std::string_view PHP_FTYPE_VERISIONCHECK = "VersionCheck";
    static constexpr std::string_view PHP_FTYPE_LOADDB = "LOADDB";
    static constexpr std::string_view PHP_FTYPE_LOAD = "LOAD";
    static constexpr std::string_view PHP_FTYPE_SAVE = "SAVE";
    // Never sent: the argument that puts the first-save record into a SAVE form.
    static constexpr std::string_view PHP_FTYPE_FirstSAVE = "FIrstSAVE";
    static constexpr std::string_view PHP_FTYPE_GetRank100 = "GETRANK100";
    static constexpr std::string_view PHP_FTYPE_GetPercentMy = "GETPERCENTMY";
    static constexpr std::string_view PHP_FTYPE_GetMailList = "GetMailList";
    static constexpr std::string_view PHP_FTYPE_MailPush = "MailPush";
    static constexpr std::string_view PHP_FTYPE_MailRemove = "MailRemove";
    static constexpr std::string_view PHP_FTYPE_ATTENDCHK = "ATTENDCHK";
    static constexpr std::string_view PHP_FTYPE_ATTENDREQUEST = "ATTENDREQUEST";

    // ---- Form field names -------------------------------------------------------------------------
    static constexpr std::string_view PHP_ALLOWEDFIELD = "allowedkey";
    static constexpr std::string_view DATA_KEY_BUNDLE = "bundlecode";
    static constexpr std::string_view DATA_KEY_SERVER_TYPE = "servertype";
    static constexpr std::string_view PHP_FTYPE = "FTYPE";
    static constexpr std::string_view PHP_SAVEFIELD = "USERDATA";
    static constexpr std::string_view PHP_UserID = "UserID";
    static constexpr std::string_view PHP_AES_UserID = "AES_UserID";
    static constexpr std::string_view PHP_UserHighScore = "HighScore";
    static constexpr std::string_view PHP_UserNickName = "NickName";
    static constexpr std::string_view PHP_AES_DeviceID = "DeviceID";
    static constexpr std::string_view PHP_ATTEND_FORM = "ATTEND_FORM";
    static constexpr std::string_view PHP_ATTEND_USERDATA = "userData";
    static constexpr std::string_view PHP_MAILBOX_FORM = "MAILBOX_FORM";
    static constexpr std::string_view PHP_MAIL = "mail";
    static constexpr std::string_view DATA_KEY_PROJECT_VER = "projectVersion";
    static constexpr std::string_view DATA_KEY_LOG_BODY = "body";
    static constexpr std::string_view DATA_KEY_LOG_TYPE = "logType";
    static constexpr std::string_view DATA_KEY_SALELOG = "SaleLogData";

    // ---- Reply words and texts --------------------------------------------------------------------
    static constexpr std::string_view STATE_UdateReqire = "UdateReqire";
    static constexpr std::string_view STATE_SERVERFIX = "SERVERFIX";
    static constexpr std::string_view TextKey_AREADYBANUSER = "AREADYBANUSER";
    static constexpr std::string_view STATE_SessionExpire = "SessionExpire";
    static constexpr std::string_view STATE_PASS_UdateReqire = "PASSbutUdateReqire";
    static constexpr std::string_view STATE_PASS_DEAD =
        "!!!!!!!!!!!!!MongoConnect init Error :Failed to connect to: localhost:27017: Remote server has "
        "closed the connection";
    static constexpr std::string_view TextKey_YOUAREBAN = "BAN USER DETECT";
    static constexpr std::string_view TextKey_BanUserDONOT = "BanUser Do Not Incount Rank";
    static constexpr std::string_view TextKey_BanUsareadyBanUser = "BanUsareadyBanUser Do Not Incount Rank";
    static constexpr std::string_view STATE_NEWUSER = "NEWUSER";
    static constexpr std::string_view STATE_NewUserDataSave = "NewUserDataSave";
    // The one reply to a mail push that means the mail is in the box; any other (a refusal) is not.
    static constexpr std::string_view STATE_MailPushComplete = "mail_push_complete";
    // The other-device text of the in-game box.
    static constexpr std::string_view TextKey_OtherDeviceLogin =
        "다른 디바이스에서 접속 감지\n접속을 종료합니다";

    // Tags a caller hands to the reply-state check; they only appear in its log line.
    static constexpr std::string_view STATETOKEN_SAVE = "Save";
    static constexpr std::string_view STATETOKEN_PROCEDURE = "co_PROCEDURE";
    static constexpr std::string_view STATETOKEN_LOADDB = "co_PROCEDURE 480~511";
    static constexpr std::string_view STATETOKEN_AttendReceiver = "CheckUser_isCanPriceState";

    // ---- Other texts ------------------------------------------------------------------------------
    static constexpr std::string_view PHP_MAILTYPE_PURCHASE = "Purchase";
    static constexpr std::string_view TextKey_LoginType = "LoginType";
    static constexpr std::string_view TextKey_InvokeAreadyLogin = "InvokeStart_AreadyLogin";
    static constexpr std::string_view TextKey_InvokeStartFirst = "InvokeStart_First";
    // Preference key of the guest warning.
    static constexpr std::string_view GUESTSTRING = "b3p0xcdsoskosa44w5";
    // Preference key of the device-side rewarded-video count.
    static constexpr std::string_view PREF_OrvelAdsCount = "OrvelAdsCount";

    // ---- Game constants ---------------------------------------------------------------------------
    // Daily rebirth allowance while the command package is still on sale, and once it is bought.
    static constexpr int32_t RebirtCountCommandPackPurchaseFalse = 15;
    static constexpr int32_t RebirtCountCommandPackPurchaseTrue = 30;

    // Daily allowances restored by a new record and by the daily reset.
    static constexpr int32_t DailyVideoCount = 20;
    static constexpr int32_t DailyWorldBossFreeEnter = 3;
    // The time text of a daily action not yet taken today.
    static constexpr std::string_view TimeTextReady = "ready";
    // Entries of each list of the empty attendance record, and the text of an unclaimed one.
    static constexpr int32_t AttendDays = 14;
    static constexpr std::string_view AttendEmpty = "Empty";

    // Seconds between periodic saves once the game is entered.
    static constexpr float DefaultSaveInterval = 60.0f;
    // Away time that earns nothing, and the most minutes the away reward pays for.
    static constexpr double LostTimeFreeMinutes = 5.0;
    static constexpr int64_t LostTimeMaxMinutes = 1440;
    // Gold per highest stage and away minute.
    static constexpr int32_t LostTimeGoldPerStageMinute = 5;

    // Group base of a Unit and the cap of its top group.
    static constexpr int32_t UnitLimit = 1000;
    static constexpr float BossTimeLimit = 20.0f;
    static constexpr int32_t DefaultCount_activePet = 3;
    // Prices and equipment rows of the directly bought pets and costumes.
    static constexpr int32_t PRICE_HAM = 500, INDEX_HAM = 16;
    static constexpr int32_t PRICE_NUGURI = 2500, INDEX_NUGURI = 18;
    static constexpr int32_t PRICE_PINKDRESS = 1000, INDEX_PINKDRESS = 21;
    static constexpr int32_t PRICE_BLACKCLOTH = 3000, INDEX_BLACKCLOTH = 22;

    // Names of the eight tables of the server's table dump.
    static constexpr std::string_view TABLE_EQUIP = "EQUIP_ITEM";
    static constexpr std::string_view TABLE_ACHIEVEMENT = "ACHIEVEMENT_LIST";
    static constexpr std::string_view TABLE_BUFF = "BUFF_LIST";
    static constexpr std::string_view TABLE_ENEMY = "ENEMY_NORMAL";
    static constexpr std::string_view TABLE_BOSS = "ENEMY_STAGEBOSS";
    static constexpr std::string_view TABLE_DUNGEON = "DUNGEON_LIST";
    static constexpr std::string_view TABLE_SHOPCARD = "SHOPCARD_LIST";
    static constexpr std::string_view TABLE_ATTEND = "ATTEND";

    // The table names in the order the table download sends them.
    static constexpr std::array<std::string_view, 8> TableNames = {
        TABLE_ACHIEVEMENT, TABLE_BUFF,  TABLE_DUNGEON,  TABLE_ENEMY,
        TABLE_BOSS,        TABLE_EQUIP, TABLE_SHOPCARD, TABLE_ATTEND};
};
