/*
 * Turns a mangled type name into a readable one without its leading qualifiers.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace ovelin::engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching backwards from the first '<' spares qualifiers in template arguments:
    // a::Box<b::Item> gives Box<b::Item>.
    const auto qualifierEnd = name.rfind("::", name.find('<'));
    return qualifierEnd == std::string::npos ? name : name.substr(qualifierEnd + 2);
}

} // namespace ovelin::engine
