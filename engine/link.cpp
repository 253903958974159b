#include "engine/link.h"

#include <algorithm>

namespace engine {

namespace {

// Every live link; the game runs on one thread. Never freed, so links held by objects that outlive
// the static destructors (a static scene of a tool) still find it.
std::vector<const LinkBase*>& Live() {
    static auto* links = new std::vector<const LinkBase*>();
    return *links;
}

}  // namespace

LinkBase::LinkBase(const char* name, Need need) : name_(name), need_(need) {
    Live().push_back(this);
}

LinkBase::LinkBase(const LinkBase& other) : name_(other.name_), need_(other.need_) {
    Live().push_back(this);
}

LinkBase::~LinkBase() {
    std::vector<const LinkBase*>& links = Live();
    // Links die in roughly the reverse order they were made: search from the back.
    const auto found = std::find(links.rbegin(), links.rend(), this);
    if (found != links.rend()) links.erase(std::next(found).base());
}

std::vector<std::string> LinkBase::UnsetLinks() {
    std::vector<std::string> names;
    for (const LinkBase* link : Live()) {
        if (link->need_ == Need::Required && !link->isSet()) names.emplace_back(link->name_);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
