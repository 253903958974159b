#pragma once
// The save record's JSON form: keys in declaration order, `money` carried by `moneyStr`. Reading
// checks every type and names the first bad field; missing keys keep their new-record values.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "platform/result.h"
#include "state/player_save_data.h"

class PlayerSaveJson {
  public:
    using Json = nlohmann::ordered_json;

    static Json ToJson(const PlayerSaveData& record);
    // Pretty-printed, one member per line; bytes of texts that are not UTF-8 become U+FFFD.
    // Written directly, the same bytes as the JSON library's text of ToJson.
    static std::string ToText(const PlayerSaveData& record);

    // `money` comes from `moneyStr`; a `moneyStr` that is not a decimal integer is logged and
    // leaves `money` zero. Missing keys are logged as a warning.
    static platform::Result<PlayerSaveData> FromJson(const Json& json);
    // The same checks and words as FromJson, over a faster parser; a text longer or deeper than the
    // general JSON reader allows is refused.
    static platform::Result<PlayerSaveData> FromText(std::string_view text);

    // The decimal text as a big integer: an optional '-' and at least one digit, nothing else.
    static bool ParseDecimal(std::string_view text, mpz_class& out);
};
