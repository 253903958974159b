#pragma once
// GameUtil's server helpers: the server address and request forms, the reply-state check and the
// failure notices every server sequence uses, and the daily reset; with them the clock helpers
// (the server time text and the device's calendar).

#include <optional>
#include <string>
#include <string_view>

#include "platform/http_client.h"
#include "server/game_util_clock.h"

namespace GameUtil {

// The base address of the current server kind followed directly by `path`.
std::string MakeServerUrl(std::string_view path);
// MakeServerUrl(NetConst::PHP_PROCEDURE()) written into `url`, whose buffer is kept.
void WriteProcedureUrl(std::string& url);

// The four common fields ("allowedkey", "bundlecode", "servertype", "FTYPE") and the fields the
// operation adds. For "SAVE" the argument "FIrstSAVE" selects the first-save record; for
// "ATTENDREQUEST" and "MailPush" the argument is the JSON text they carry.
platform::Form MakeRequestForm(std::string_view operation,
                               std::optional<std::string_view> argument = std::nullopt);
// The same fields written into `form`: the fields already there keep their texts' buffers, so a form
// sent again and again (the periodic save) allocates only when a text outgrows its buffer.
void WriteRequestForm(platform::Form& form, std::string_view operation,
                      std::optional<std::string_view> argument = std::nullopt);

// Recognises the server's state words in a reply and shows their notice. True: a state was handled and
// the caller stops; false: the caller reads the reply as data.
bool CheckServerState(std::string_view tag, std::string_view reply);
// The account is in use on another device: the title wipe plays, combat pauses and the in-game box
// says so; its confirm button quits.
void ShowOtherDeviceLogin();
// The notice for a request whose transport failed (no answer, a status other than 2xx, a time-out).
void ShowNetworkError();
// The notice for a failed sign-in or a table download that fails to parse; it offers a retry.
void ShowLoginFailed();

// Restores every daily allowance of the player's record (at the server clock's time), then keeps the
// record in the device backup ring.
void DailyReset();
// Keeps the current record's save text in the device's ring of recent saves.
void BackupSaveLocally();

}  // namespace GameUtil
