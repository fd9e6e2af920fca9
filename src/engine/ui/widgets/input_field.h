#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/widgets/widget.h"

namespace ovelin::engine {

class Image;
class Text;
struct Keystroke;

/// A box to type in. Editing begins with a press on it, and ends with Enter, Escape, Tab or a press
/// elsewhere, or when the field is hidden or ceases to be interactable.
class InputField final : public Widget {
public:
    /// Raised on every change, by typing or by `SetText`.
    Event<const std::string&> TextChanged;
    Event<const std::string&> EditingEnded;

    /// 0 for none.
    int CharacterLimit = 0;
    bool DigitsOnly = false;
    /// The text wraps, and Enter begins a new line.
    bool MultiLine = false;

    InputField();

    std::string GetText() const;
    /// Leaves out what could not have been typed.
    void SetText(std::string_view text);
    bool IsEditing() const { return _isEditing; }

    void OnPointerDown(Vec2 position) override;
    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t character) const;
    void Insert(std::string_view text);
    void Obey(const Keystroke& keystroke);
    void MoveCaretByLines(int lines);
    void Publish(const std::u32string& before);
    void EndEditing();
    void ShowText();
    void ShowCaret();
    void ScrollToShow(const Rect& caret);

    /// Slides to keep the caret in view, so it belongs below a `Mask`.
    Handle<Text> _label;
    /// Active while the field is empty.
    Handle<SceneObject> _placeholder;

    Handle<Image> _caretImage;
    std::u32string _characters;
    std::size_t _caret = 0;
    bool _isEditing = false;
    double _lastTouched = 0;
    Vec2 _scroll{0};
};

} // namespace ovelin::engine
