/*
 * Edits the code points in `_characters` at the index `_caret` and mirrors them in a label. A
 * press begins editing, after which `OnFrame` hands each keystroke to `Obey`, and `Publish`
 * refreshes the label and raises `TextChanged` if the text differs. The caret is placed last,
 * because it is measured on the label as it then stands. Typed text and text from `SetText` pass
 * through the same filter.
 */
#include "engine/ui/widgets/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/utf8.h"
#include "engine/platform/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace ovelin::engine {
namespace {

constexpr double BlinkPeriod = 1.0;
constexpr float CaretWidth = 2.5f;

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

InputField::InputField() {
    PressedTint = Color::White();
    PressedScale = 1;
}

std::string InputField::GetText() const {
    return EncodeUtf8(_characters);
}

void InputField::SetText(std::string_view text) {
    // Emptied first, so that the character limit counts only the new text. The old text is kept
    // for `Publish`, which stays silent if the filtered result is the same.
    const std::u32string before = std::exchange(_characters, {});
    _caret = 0;
    Insert(text);
    Publish(before);
}

void InputField::OnPointerDown(Vec2 position) {
    Widget::OnPointerDown(position);
    if (!IsInteractable()) return;
    _isEditing = true;
    _caret = _label->CaretNearest(ScreenToLocal(_label->Object(), position));
    _lastTouched = GetWorld().GetClock().Time;
}

void InputField::Fields(FieldList& fields) {
    Widget::Fields(fields);
    fields.Add("Label", _label)
        .Add("Placeholder", _placeholder)
        .Add("CharacterLimit", CharacterLimit)
        .Add("DigitsOnly", DigitsOnly)
        .Add("MultiLine", MultiLine);
}

void InputField::Validate() const {
    if (!_label) throw DataError("an InputField needs a Label");
}

void InputField::OnCreate() {
    // Typed tags must remain plain characters, because `_caret` serves as an index both into
    // `_characters` and into the label.
    _label->SetReadsMarkup(false);
    _label->SetWraps(MultiLine);
    ShowText();

    SceneObject& caret = GetWorld().GetScenes().CreateObject("Caret", &_label->Object());
    caret.AddComponent<RectTransform>();
    _caretImage = caret.AddComponent<Image>();
    _caretImage->CatchesPointer = false;
    _caretImage->SetEnabled(false);
}

void InputField::OnFrame() {
    if (_isEditing) {
        const Input& input = GetWorld().Get<Input>();
        const bool isPressElsewhere = input.PointerWentDown() && !IsUnderPointer();
        if (isPressElsewhere || !IsInteractable() || !_label->IsShown()) EndEditing();
        for (const Keystroke& keystroke : input.Keystrokes()) {
            // Checked for each keystroke, since one of them may end the editing; those after it in
            // the same frame are dropped.
            if (_isEditing) Obey(keystroke);
        }
    }
    // A listener may have closed the screen.
    if (IsRunning()) ShowCaret();
}

void InputField::OnDisable() {
    Widget::OnDisable();
    EndEditing();
}

bool InputField::Accepts(char32_t character) const {
    // Counts code points, not bytes: U+00E9 takes one place, though UTF-8 needs two bytes for it.
    // A limit below zero also means none.
    if (CharacterLimit > 0 && std::ssize(_characters) >= CharacterLimit) return false;
    if (DigitsOnly) return character >= U'0' && character <= U'9';
    return !IsControl(character) || (MultiLine && character == U'\n');
}

void InputField::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        // Tested against the text as it grows, so a long insertion is cut short: with a limit of
        // 5, "defg" after "abc" leaves "abcde".
        if (Accepts(character)) _characters.insert(_caret++, 1, character);
    }
}

void InputField::Obey(const Keystroke& keystroke) {
    const std::u32string before = _characters;
    _lastTouched = GetWorld().GetClock().Time;
    switch (keystroke.Code) {
        case Key::None: Insert(keystroke.Text); break;
        case Key::Backspace:
            if (_caret > 0) _characters.erase(--_caret, 1);
            break;
        // At the end of the text this erases nothing. A caret beyond the end would make `erase`
        // throw, so `_caret` must never exceed the size.
        case Key::Delete: _characters.erase(_caret, 1); break;
        // The index is unsigned; raising it to at least 1 first keeps 0 from wrapping around.
        case Key::Left: _caret = std::max<std::size_t>(_caret, 1) - 1; break;
        case Key::Right: _caret = std::min(_caret + 1, _characters.size()); break;
        case Key::Up: MoveCaretByLines(-1); break;
        case Key::Down: MoveCaretByLines(1); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _characters.size(); break;
        case Key::Enter:
            // Returns without `Publish`, since the text has not changed.
            if (!MultiLine) return EndEditing();
            Insert("\n");
            break;
        case Key::Escape:
        case Key::Tab: return EndEditing();
    }
    Publish(before);
}

void InputField::MoveCaretByLines(int lines) {
    const Rect caret = _label->CaretRect(_caret);
    const Vec2 step(0, caret.Size().y * static_cast<float>(lines));
    // Local y grows upwards, so a step of -1 line is subtracted to reach the line above.
    _caret = _label->CaretNearest(caret.Center() - step);
}

void InputField::Publish(const std::u32string& before) {
    if (_characters == before) return;
    ShowText();
    TextChanged.Raise(GetText());
}

void InputField::EndEditing() {
    // The flag is cleared before listeners run, so one that disables the field doesn't cause a
    // second event.
    if (std::exchange(_isEditing, false)) EditingEnded.Raise(GetText());
}

void InputField::ShowText() {
    _label->SetText(GetText());
    if (_placeholder) _placeholder->SetActive(_characters.empty());
}

void InputField::ShowCaret() {
    _caretImage->SetEnabled(_isEditing);
    // When editing is over, the start of the text is scrolled back into view.
    const Rect caret = _label->CaretRect(_isEditing ? _caret : 0);
    ScrollToShow({caret.Min, caret.Max + Vec2(CaretWidth, 0)});
    if (!_isEditing) return;

    // Counted from the last press or keystroke, so the caret shows at once after either. It is
    // visible after 1.2 seconds (phase 0.2) and hidden after 1.7 (phase 0.7).
    const double phase = std::fmod(GetWorld().GetClock().Time - _lastTouched, BlinkPeriod);
    _caretImage->SetColor(phase < BlinkPeriod / 2 ? _label->GetColor() : Color::Clear());
    _caretImage->GetRect().SetSize({CaretWidth, caret.Size().y});
    _caretImage->GetTransform().SetLocalPosition({caret.Center() + Vec2(CaretWidth / 2, 0), 0});
}

void InputField::ScrollToShow(const Rect& caret) {
    RectTransform& label = _label->GetRect();
    const Rect box = label.LocalRect();
    // These rectangles are in the label's own space, which moves along with it, so `scroll` is
    // always measured from the unscrolled place. With a box from 0 to 100 and text ending at 150,
    // x goes no lower than 100 - 150 - 2.5 = -52.5. A caret at 20 then raises it to -20, which
    // brings the caret to the box's left edge.
    const Rect end = _label->CaretRect(_characters.size());

    // No further than the end of the text needs, and then as little as the caret does.
    Vec2 scroll(std::max(_scroll.x, std::min(0.0f, box.Max.x - end.Max.x - CaretWidth)),
                std::min(_scroll.y, std::max(0.0f, box.Min.y - end.Min.y)));
    scroll = glm::min(glm::max(scroll, box.Min - caret.Min), box.Max - caret.Max);
    // Wrapped text slides only vertically, a single line only horizontally.
    scroll[MultiLine ? 0 : 1] = 0;

    if (scroll == _scroll) return;
    // Only the difference is added, which keeps whatever position the label was given otherwise.
    label.SetAnchoredPosition(label.AnchoredPosition() + scroll - _scroll);
    _scroll = scroll;
}

} // namespace ovelin::engine
