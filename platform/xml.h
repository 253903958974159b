#pragma once
// An XML document parsed from text with pugixml; a malformed text gives an error, never a throw.
// Elements nested deeper than a limit are refused, so code that walks the tree recursively is safe.

#include <memory>
#include <pugixml.hpp>
#include <string_view>

#include "platform/result.h"

namespace platform {

class XmlDocument {
  public:
    // The error names the line and column, counted from 1, and what pugixml found wrong there.
    static constexpr int kMaxDepth = 64;

    static Result<XmlDocument> Parse(std::string_view text, int maxDepth = kMaxDepth);

    // The top element (for the text table, its root element).
    pugi::xml_node Root() const { return document_->document_element(); }
    const pugi::xml_document& Document() const { return *document_; }

  private:
    XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}

    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace platform
