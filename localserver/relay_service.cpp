/*
 * Filters a posted form into a JSON object, turns it into text before taking the store, and adds
 * that text as one log entry under the given path and the clock's current time.
 */
#include "localserver/relay_service.h"

#include "localserver/protocol.h"

#include <nlohmann/json.hpp>

namespace localserver {

Reply RelayService::Keep(const std::string& path, const FormRequest& form) {
    nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    for (const auto& [name, value] : form.Fields()) {
        if (name == Protocol::kAllowedKey || name == Protocol::kLogBody ||
            name == Protocol::kSalesReceiptLog) {
            continue;
        }
        kept[name] = value;
    }
    std::string fields = kept.dump();
    store_.Transaction([&] { store_.AddRelayLog(path, TimeText::DateTime(clock_()), fields); });
    return Reply::Ok("log saved");
}

}  // namespace localserver
