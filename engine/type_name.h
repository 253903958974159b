#pragma once
// Readable class names for log lines: the demangled name without its namespaces.

#include <string>
#include <typeinfo>

namespace engine {

// "engine::Image" gives "Image"; template arguments are kept as they are.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
