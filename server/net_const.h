#pragma once
// Constants of the server protocol and of the game's tunable numbers, shared by every folder. The
// values that are settings of the build (access word, pass phrase, script name, base addresses) are
// read from the loaded link settings; everything else is fixed here.

#include <cstdint>
#include <string>
#include <string_view>

#include "server/link_settings.h"
#include "state/game_const.h"
#include "state/pref_keys.h"

// The game's own numbers and keys live in GameConst, below the server folder; NetConst names them too.
struct NetConst : GameConst {
    // ---- Settings (data/settings.json, then the environment, then the command line) ----------------
    static inline LinkSettings settings;

    static const std::string& PHP_ALLOWEDKEY() { return settings.allowedkey; }
    static const std::string& AESKEY() { return settings.aes_key; }
    // The one endpoint of nearly every operation: "PHP/" + the script name + ".php".
    static std::string PHP_PROCEDURE() {
        std::string path;
        AppendProcedure(path);
        return path;
    }
    static void AppendProcedure(std::string& out) {
        out.append("PHP/").append(settings.procedure_script).append(".php");
    }

    // ---- Paths below the base address ------------------------------------------------------------
    static constexpr std::string_view PHP_PATH_LOAD = "PHP/LOAD.php";
    static constexpr std::string_view PHP_PATH_SEARCHID = "PHP/SearchID.php";
    static constexpr std::string_view PHP_PATH_OVERWRITEDATA = "PHP/OverWriteData.php";
    static constexpr std::string_view PHP_PATH_USERUNSIGN = "PHP/UserUnSignDB.php";
    static constexpr std::string_view PHP_RANK_SAVE = "PHP/SetRank.php";
    static constexpr std::string_view PHP_PATH_TOASTLOGSEND = "PHP/ToastLogSend.php";
    static constexpr std::string_view PHP_PATH_SALELOG = "PHP/SaleLog.php";
    static constexpr std::string_view PHP_PATH_DB_DUPLECONNECTCHECK = "PHP/DupleConnectCheck.php";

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
    static constexpr std::string_view PHP_GOOGLE_ID = "Google_ID";
    static constexpr std::string_view PHP_GOOGLE_AES_ID = "Google_AES_ID";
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
    static constexpr std::string_view TextKey_LoginType = PrefKeys::LoginType;
    static constexpr std::string_view TextKey_InvokeAreadyLogin = "InvokeStart_AreadyLogin";
    static constexpr std::string_view TextKey_InvokeStartFirst = "InvokeStart_First";
};
