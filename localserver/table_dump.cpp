#include "localserver/table_dump.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace localserver {

TableDump TableDump::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot open the table dump");
    nlohmann::ordered_json dump = nlohmann::ordered_json::parse(file, nullptr, false);
    if (!dump.is_object()) throw std::runtime_error(path + ": the table dump is not a JSON object");

    TableDump result;
    for (const auto& [name, rows] : dump.items()) {
        if (!rows.is_array()) throw std::runtime_error(path + ": table " + name + " is not an array");
        result.tables_[name] = rows.dump();
    }
    return result;
}

std::string TableDump::Select(const std::vector<std::string>& names) const {
    std::string text = "{";
    for (const std::string& name : names) {
        auto it = tables_.find(name);
        if (it == tables_.end()) continue;
        if (text.size() > 1) text += ',';
        text += nlohmann::json(name).dump();
        text += ':';
        text += it->second;
    }
    text += '}';
    return text;
}

}  // namespace localserver
