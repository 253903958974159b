#include "server/game_util_server.h"

#include <charconv>
#include <limits>

#include "engine/log.h"
#include "server/net_const.h"
#include "server/server_gateway.h"
#include "server/server_time.h"
#include "server/user_data_forms.h"
#include "shell/localization.h"
#include "shell/notice.h"
#include "state/backup_ring.h"
#include "state/daily_reset.h"
#include "state/dungeon_table.h"
#include "state/player_data.h"

namespace {

constexpr std::string_view kGatewayNotice = "UI_NOTICE_001";
constexpr std::string_view kUpdateText = "UI_NOTICE_009";
constexpr std::string_view kNetworkErrorText = "UI_NOTICE_010";
constexpr std::string_view kLoginFailedText = "UI_ETC_001";
constexpr std::string_view kDatabaseDownText = "UI_ETC_002";
constexpr std::string_view kRetryLabel = "UI_ETC_015";
constexpr std::string_view kQuitLabel = "UI_ETC_016";
constexpr std::string_view kStoreLabel = "UI_ETC_026";
constexpr std::string_view kMaintenanceText = "UI_ETC_028";
constexpr char kMaintenanceSeparator = '_';

std::string Text(std::string_view key) {
    return Localization::GetText(key);
}

// The title notice with the given texts, then combat paused; without a title screen only a log line.
void TitleNotice(std::string_view gatewayKey, std::string text, std::string_view confirmKey,
                 ServerGateway::Action confirm, std::string_view exitKey, ServerGateway::Action exit) {
    ServerGateway* gateway = ServerGateway::Current();
    if (gateway == nullptr) {
        engine::Log::Error("server link: no title screen for the notice \"" + text + "\"");
        return;
    }
    if (!gatewayKey.empty()) gateway->SetGatewayState(Text(gatewayKey));
    gateway->SetNotice(std::move(text), Text(confirmKey), std::move(confirm), Text(exitKey), std::move(exit));
    gateway->PauseCombat();
}

ServerGateway::Action Quit() {
    return [] {
        if (ServerGateway* gateway = ServerGateway::Current()) gateway->Action_ApplicationQuit();
    };
}

// The text between the first and the second "_" (or to the end); empty when there is no "_".
std::string MaintenancePiece(std::string_view reply) {
    const size_t first = reply.find(kMaintenanceSeparator);
    if (first == std::string_view::npos) return {};
    const std::string_view rest = reply.substr(first + 1);
    return std::string(rest.substr(0, rest.find(kMaintenanceSeparator)));
}

// Writes a form's fields in order over the fields it already has; Finish drops the ones left over.
class FormWriter {
  public:
    explicit FormWriter(platform::Form& form) : form_(form) {}

    // The next field's value, to be written at once (a later field may move it).
    std::string& Add(std::string_view name) {
        if (count_ == form_.size()) form_.emplace_back();
        platform::FormField& field = form_[count_++];
        field.name.assign(name);
        field.value.clear();
        return field.value;
    }
    void Add(std::string_view name, std::string_view value) { Add(name).assign(value); }
    void Add(std::string_view name, int32_t value) {
        char text[std::numeric_limits<int32_t>::digits10 + 3];
        Add(name, std::string_view(text, std::to_chars(text, text + sizeof text, value).ptr));
    }
    void Finish() { form_.resize(count_); }

  private:
    platform::Form& form_;
    size_t count_ = 0;
};

const std::string& BaseUrl() {
    const ServerGateway* gateway = ServerGateway::Current();
    const ServerType type = gateway != nullptr ? gateway->serverKind() : NetConst::settings.server_type;
    const LinkSettings& settings = NetConst::settings;
    return type == ServerType::Live ? settings.server_url_live : settings.server_url_test;
}

}  // namespace

namespace GameUtil {

std::string MakeServerUrl(std::string_view path) {
    return BaseUrl() + std::string(path);
}

void WriteProcedureUrl(std::string& url) {
    url.assign(BaseUrl());
    NetConst::AppendProcedure(url);
}

platform::Form MakeRequestForm(std::string_view operation, std::optional<std::string_view> argument) {
    platform::Form form;
    WriteRequestForm(form, operation, argument);
    return form;
}

void WriteRequestForm(platform::Form& form, std::string_view operation,
                      std::optional<std::string_view> argument) {
    const ServerGateway* gateway = ServerGateway::Current();
    const ServerType type = gateway != nullptr ? gateway->serverKind() : NetConst::settings.server_type;
    const int32_t bundle =
        gateway != nullptr ? gateway->bundleCode() : ServerGateway::kDefaultBundleVersionCode;
    FormWriter fields(form);
    fields.Add(NetConst::PHP_ALLOWEDFIELD, NetConst::PHP_ALLOWEDKEY());
    fields.Add(NetConst::DATA_KEY_BUNDLE, bundle);
    fields.Add(NetConst::DATA_KEY_SERVER_TYPE, ServerTypeName(type));
    fields.Add(NetConst::PHP_FTYPE, operation);
    const std::string displayName = gateway != nullptr ? gateway->DisplayName() : std::string();

    const PlayerData& player = PlayerData::Required();
    const PlayerSaveData& record = player.saveData();
    const auto addIds = [&](bool withUserId) {
        if (withUserId) fields.Add(NetConst::PHP_UserID, record.UserID);
        fields.Add(NetConst::PHP_AES_UserID, record.UserAESID);
    };
    const std::string_view text = argument.value_or(std::string_view());
    if (operation == NetConst::PHP_FTYPE_SAVE) {
        std::string& saveText = fields.Add(NetConst::PHP_SAVEFIELD);
        if (argument == NetConst::PHP_FTYPE_FirstSAVE) {
            UserDataForms::WriteFirstSave(saveText);
        } else {
            UserDataForms::WriteCurrentSave(saveText);
        }
        addIds(true);
        fields.Add(NetConst::PHP_UserHighScore, record.HigherStage);
        fields.Add(NetConst::PHP_UserNickName, displayName);
        fields.Add(NetConst::PHP_AES_DeviceID, player.deviceId ? player.deviceId() : std::string());
    } else if (operation == NetConst::PHP_FTYPE_ATTENDCHK) {
        addIds(false);
        fields.Add(NetConst::PHP_ATTEND_FORM, UserDataForms::EmptyAttendJson());
    } else if (operation == NetConst::PHP_FTYPE_ATTENDREQUEST) {
        addIds(false);
        fields.Add(NetConst::PHP_ATTEND_USERDATA, text);
    } else if (operation == NetConst::PHP_FTYPE_GetMailList) {
        addIds(false);
        fields.Add(NetConst::PHP_MAILBOX_FORM, UserDataForms::EmptyMailboxJson());
    } else if (operation == NetConst::PHP_FTYPE_MailPush) {
        addIds(false);
        fields.Add(NetConst::PHP_MAIL, text);
        fields.Add(NetConst::PHP_MAILBOX_FORM, UserDataForms::EmptyMailboxJson());
    } else if (operation == NetConst::PHP_FTYPE_MailRemove) {
        addIds(false);
    } else if (operation == NetConst::PHP_FTYPE_GetPercentMy) {
        addIds(true);
        fields.Add(NetConst::PHP_UserHighScore, record.HigherStage);
        fields.Add(NetConst::PHP_UserNickName, displayName);
    }
    fields.Finish();
}

bool CheckServerState(std::string_view tag, std::string_view reply) {
    if (reply == NetConst::STATE_UdateReqire) {
        TitleNotice(
            kGatewayNotice, Text(kUpdateText), kStoreLabel,
            [] {
                if (ServerGateway* gateway = ServerGateway::Current()) gateway->Action_LinkUpdateGooglePlay();
            },
            kQuitLabel, Quit());
        return true;
    }
    if (reply.find(NetConst::STATE_SERVERFIX) != std::string_view::npos) {
        TitleNotice(kGatewayNotice, Text(kMaintenanceText) + "\n" + MaintenancePiece(reply), kQuitLabel,
                    Quit(), kQuitLabel, Quit());
        return true;
    }
    if (reply == NetConst::TextKey_AREADYBANUSER) {
        TitleNotice({}, std::string(NetConst::TextKey_YOUAREBAN), kQuitLabel, Quit(), kQuitLabel, Quit());
        return true;
    }
    if (reply == NetConst::STATE_SessionExpire) {
        ShowOtherDeviceLogin();
        return true;
    }
    if (reply == NetConst::STATE_PASS_UdateReqire) {
        if (ServerGateway* gateway = ServerGateway::Current()) gateway->ShowUpdateHint();
        engine::Log::Info(std::string(tag) + "=>" + std::string(reply));
        return false;
    }
    if (reply == NetConst::STATE_PASS_DEAD) {
        TitleNotice(kDatabaseDownText, Text(kDatabaseDownText), kQuitLabel, Quit(), kQuitLabel, Quit());
        return true;
    }
    return false;
}

void ShowOtherDeviceLogin() {
    if (ServerGateway* gateway = ServerGateway::Current()) {
        gateway->PlaySwipeDissolve();
        gateway->PauseCombat();
    }
    Notice& notice = Notice::Required();
    notice.Set(NoticeType::OneButton, NetConst::TextKey_OtherDeviceLogin);
    notice.YES->onClick.AddListener(Quit());
}

void ShowNetworkError() {
    TitleNotice(kGatewayNotice, Text(kNetworkErrorText), kQuitLabel, Quit(), kQuitLabel, Quit());
}

void ShowLoginFailed() {
    TitleNotice(
        kLoginFailedText, Text(kLoginFailedText), kRetryLabel,
        [] {
            if (ServerGateway* gateway = ServerGateway::Current()) gateway->Action_SetActiveStartLoginType();
        },
        kQuitLabel, Quit());
}

void DailyReset() {
    ::DailyReset::Apply(PlayerData::Record(), DungeonTable::Required().table.size(),
                        ServerTime::Required().ServerTime_Offest, ServerTime::CountdownWords());
    BackupSaveLocally();
}

void BackupSaveLocally() {
    BackupRing::StoreSaveBackup(PlayerData::Required().UserID(), UserDataForms::CurrentSaveJson());
}

}  // namespace GameUtil
