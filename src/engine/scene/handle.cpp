/*
 * Throws the error for using an empty handle; it is given a pointer's type, so the `*` at the end
 * of the name is cut off.
 */
#include "engine/scene/handle.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace ovelin::engine {

void detail::FailEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw InvalidOperationError(fmt::format("The {} is missing or has been destroyed", name));
}

} // namespace ovelin::engine
