#include "engine/core/error.h"

namespace ovelin::engine {

ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string_view parameter)
    : out_of_range("Argument out of range: " + std::string(parameter)) {}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace ovelin::engine
