#include "engine/core/guid.h"

#include <string_view>

#include "engine/core/random.h"

namespace ovelin::engine {

std::string NewGuid() {
    constexpr std::string_view AnyDigit = "0123456789abcdef";
    constexpr std::string_view VariantDigit = "89ab";

    Random random;
    const auto pick = [&random](std::string_view digits) {
        return digits[static_cast<std::size_t>(random.Next(static_cast<int>(digits.size())))];
    };

    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = pick(AnyDigit);
        else if (digit == 'v') digit = pick(VariantDigit);
    }
    return guid;
}

} // namespace ovelin::engine
