/*
 * Parses the XML text table and collects the texts of one language. Parse takes the first element
 * under the root as the container, walks its entries and picks the child named after the language.
 * Faulty entries do not stop the load: they get a warning as their text, which then appears
 * wherever the key is used.
 */
#include "shell/localization_table.h"

#include "platform/xml.h"

namespace {

constexpr std::string_view kEntryName = "TextKey";
constexpr const char* kKeyAttribute = "name";

// An element's name without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
    // A name such as "a:KR" becomes "KR", and one without a colon is returned whole.
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Every piece of text below the node, in document order, character data included.
void AppendTextContent(const pugi::xml_node& node, std::string& text) {
    // The recursion joins text that is split by nested elements: "A<b>B</b>C" gives "ABC".
    // Comments add nothing.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendTextContent(child, text);
        }
    }
}

pugi::xml_node FirstElementChild(const pugi::xml_node& node) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) return child;
    }
    // An empty node tests as false, which is how the callers recognise that nothing was found.
    return {};
}

pugi::xml_node LanguageChild(const pugi::xml_node& entry, std::string_view language) {
    for (const pugi::xml_node& child : entry.children()) {
        // If an entry repeats a language, its first child with that name is the one used.
        if (child.type() == pugi::node_element && LocalName(child) == language) return child;
    }
    return {};
}

}  // namespace

platform::Result<LocalizationTable::Content> LocalizationTable::Parse(std::string_view xmlText,
                                                                      std::string_view language) {
    auto document = platform::XmlDocument::Parse(xmlText);
    if (!document) return platform::Fail("text table: " + document.Error());
    // The root element's first child holds the entries. Whitespace between elements is not kept
    // by the parser, and comments or a missing declaration do not move the container.
    const pugi::xml_node container = FirstElementChild(document.Value().Root());
    if (!container) return platform::Fail("text table has no entry container under its root element");

    Content content;
    for (const pugi::xml_node& entry : container.children()) {
        if (entry.type() != pugi::node_element || LocalName(entry) != kEntryName) continue;
        // An entry without the attribute gets an empty key, so two such entries count as
        // duplicates of each other.
        const std::string key = entry.attribute(kKeyAttribute).value();
        const pugi::xml_node textNode = LanguageChild(entry, language);
        // Skipped before the insertion, so an entry lacking this language does not make another
        // entry with the same key a duplicate.
        if (!textNode) continue;
        std::string text;
        AppendTextContent(textNode, text);
        // try_emplace leaves an existing entry alone and reports it through added. The second
        // occurrence then overwrites the first text with the warning, and a third writes the same
        // warning again, so no occurrence wins.
        auto [place, added] = content.try_emplace(key, std::move(text));
        if (!added) {
            place->second = DuplicateText(key);
        } else if (place->second.empty()) {
            // The warning is not empty, so GetText returns it instead of the missing-key text.
            place->second = EmptyText(key);
        }
    }
    return content;
}

std::string LocalizationTable::EmptyText(std::string_view key) {
    return "No Text for " + std::string(key) + " found";
}

std::string LocalizationTable::DuplicateText(std::string_view key) {
    return std::string(key) + " has been found multiple times in the XML allowed only once!";
}
