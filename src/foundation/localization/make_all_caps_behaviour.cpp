/*
 * Decodes the text to code points, raises each one by itself and encodes it again. As one
 * character gives one character, "ß" cannot become "SS".
 */
#include "foundation/localization/make_all_caps_behaviour.h"

#include <locale>
#include <string>

#include "engine/core/utf8.h"
#include "engine/ui/text/text.h"

namespace ovelin::foundation {
namespace {

std::string ToUpper(const std::string& text) {
    // The constructor throws `std::runtime_error` where the platform has no locale of this name.
    const std::locale unicode("C.UTF-8");
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        character = std::toupper(static_cast<wchar_t>(character), unicode);
    }
    return EncodeUtf8(characters);
}

} // namespace

Routine MakeAllCapsBehaviour::Capitalise() {
    WAIT(EndOfFrame());
    if (auto* text = Object().GetComponent<Text>()) text->SetText(ToUpper(text->GetText()));
}

} // namespace ovelin::foundation
