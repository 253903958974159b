#pragma once
// The names and words of the game server protocol as they travel: paths, form fields,
// operation names and the reply words the client compares whole.

namespace localserver {

struct Protocol {
    // Paths below the base address (the procedure endpoint's path comes from the settings).
    static constexpr const char* kPathSetRank = "PHP/SetRank.php";
    static constexpr const char* kPathSearchId = "PHP/SearchID.php";
    static constexpr const char* kPathLoad = "PHP/LOAD.php";
    static constexpr const char* kPathOverWriteData = "PHP/OverWriteData.php";
    static constexpr const char* kPathUserUnSign = "PHP/UserUnSignDB.php";
    static constexpr const char* kPathDupleConnectCheck = "PHP/DupleConnectCheck.php";
    static constexpr const char* kPathToastLogSend = "PHP/ToastLogSend.php";
    static constexpr const char* kPathSaleLog = "PHP/SaleLog.php";
    static constexpr const char* kPathTableParser = "PHP/DB_PARSE/DB.php";
    static constexpr const char* kPathPacketSizeChecker = "PHP/PacketSizeChecker.php";

    // Operations on the procedure endpoint ("FTYPE").
    static constexpr const char* kTimeCheck = "TimeCheck";
    static constexpr const char* kVersionCheck = "VersionCheck";
    static constexpr const char* kLoadDb = "LOADDB";
    static constexpr const char* kLoad = "LOAD";
    static constexpr const char* kSave = "SAVE";
    static constexpr const char* kGetMailList = "GetMailList";
    static constexpr const char* kMailPush = "MailPush";
    static constexpr const char* kMailRemove = "MailRemove";
    static constexpr const char* kAttendCheck = "ATTENDCHK";
    static constexpr const char* kAttendRequest = "ATTENDREQUEST";
    static constexpr const char* kGetRank100 = "GETRANK100";
    static constexpr const char* kGetPercentMy = "GETPERCENTMY";

    // Form fields.
    static constexpr const char* kAllowedKey = "allowedkey";
    static constexpr const char* kFtype = "FTYPE";
    static constexpr const char* kUserData = "USERDATA";
    static constexpr const char* kUserId = "UserID";
    static constexpr const char* kAesUserId = "AES_UserID";
    static constexpr const char* kDeviceId = "DeviceID";
    static constexpr const char* kAttendForm = "ATTEND_FORM";
    static constexpr const char* kAttendUserData = "userData";
    static constexpr const char* kMail = "mail";
    static constexpr const char* kAddFieldCount = "AddFieldCount";
    static constexpr const char* kMailIndexPrefix = "mailIndex_";
    static constexpr const char* kTablePathPrefix = "PATH_";
    static constexpr const char* kGoogleId = "Google_ID";
    static constexpr const char* kGoogleAesId = "Google_AES_ID";
    static constexpr const char* kWorldBossScore = "WBscore";
    static constexpr const char* kLogBody = "body";
    static constexpr const char* kSalesReceiptLog = "SALESDBLOG";

    // Reply words.
    static constexpr const char* kNewUser = "NEWUSER";
    static constexpr const char* kNewUserDataSave = "NewUserDataSave";
    static constexpr const char* kFirstDay = "First Day";
    static constexpr const char* kMailEmpty = "empty";
    static constexpr const char* kMailPullComplete = "mail_pull_complete";
    static constexpr const char* kTrue = "true";
    static constexpr const char* kFalse = "false";
    static constexpr const char* kCreateNewSession = "CreateNewSession";
    static constexpr const char* kSessionRefresh = "SessionRefresh";
    static constexpr const char* kSessionExpire = "SessionExpire";

    // The client asks for eight tables; a form may name at most this many.
    static constexpr int kMaxTablePaths = 8;
};

}  // namespace localserver
