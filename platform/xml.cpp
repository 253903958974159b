#include "platform/xml.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

// "line L, column C" of a byte offset, both counted from 1.
std::string Position(std::string_view text, std::ptrdiff_t offset) {
    const std::size_t end = offset < 0 ? 0 : std::min(static_cast<std::size_t>(offset), text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// The first node nested deeper than `maxDepth` (top-level nodes at depth 1), or none; no recursion.
pugi::xml_node TooDeep(const pugi::xml_document& document, int maxDepth) {
    int depth = 1;
    pugi::xml_node node = document.first_child();
    while (node) {
        if (pugi::xml_node child = node.first_child()) {
            if (++depth > maxDepth) return child;
            node = child;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) node = node.next_sibling();
    }
    return {};
}

}  // namespace

Result<XmlDocument> XmlDocument::Parse(std::string_view text, int maxDepth) {
    XmlDocument document;
    const pugi::xml_parse_result parsed =
        document.document_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        return Fail("XML parse error at " + Position(text, parsed.offset) + ": " + parsed.description());
    }

    if (const pugi::xml_node deep = TooDeep(*document.document_, maxDepth)) {
        return Fail("XML parse error at " + Position(text, deep.offset_debug()) + ": nested deeper than " +
                    std::to_string(maxDepth) + " levels");
    }

    // pugixml accepts several top-level elements; a well-formed document has exactly one.
    const pugi::xml_node second = document.Root().next_sibling();
    for (pugi::xml_node node = second; node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            return Fail("XML parse error at " + Position(text, node.offset_debug()) +
                        ": more than one root element");
        }
    }
    return document;
}

}  // namespace platform
