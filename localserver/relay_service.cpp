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
    // Form values are raw bytes; bad UTF-8 is kept as replacement characters, not refused.
    store_.AddRelayLog(path, TimeText::DateTime(clock_()),
                       kept.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return Reply::Ok("log saved");
}

}  // namespace localserver
