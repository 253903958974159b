#pragma once
// Reads a "LocalizationText" document the way the game's loader walks it, for the tests to inspect.

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace tools_testing {

struct TextEntry {
    std::string key;
    std::vector<std::string> languageOrder;    // language children in document order
    std::map<std::string, std::string> texts;  // language code to text (last one wins)
};

struct TextTable {
    bool wellFormed = false;
    std::string parseError;
    std::string rootName;
    std::vector<std::string> otherNodes;  // names of nodes among the entries that are not "TextKey"
    std::vector<TextEntry> entries;
};

inline TextTable ReadTextTable(const pugi::xml_document& document, const pugi::xml_parse_result& parsed) {
    TextTable table;
    table.wellFormed = static_cast<bool>(parsed);
    table.parseError = parsed.description();
    if (!table.wellFormed) return table;
    const pugi::xml_node root = document.document_element();
    table.rootName = root.name();
    for (const pugi::xml_node node : root.first_child().children()) {
        if (std::string(node.name()) != "TextKey") {
            table.otherNodes.emplace_back(node.name());
            continue;
        }
        TextEntry entry{node.attribute("name").value(), {}, {}};
        for (const pugi::xml_node language : node.children()) {
            entry.languageOrder.emplace_back(language.name());
            entry.texts[language.name()] = language.child_value();
        }
        table.entries.push_back(std::move(entry));
    }
    return table;
}

inline TextTable ReadTextTableText(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    return ReadTextTable(document, parsed);
}

inline TextTable ReadTextTableFile(const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    return ReadTextTable(document, parsed);
}

}  // namespace tools_testing
