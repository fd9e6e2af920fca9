#pragma once

#include "campaign/progress/chapter.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace ovelin::campaign {

/// The panel of a chapter's button: the two counters, of normal levels and hard ones, and the
/// chapter's icon.
class ChapterProgress final : public Component {
public:
    Handle<Text> NormalLevelsLabel;
    Handle<Text> HardLevelsLabel;
    Handle<Image> NormalLevelsProgressBar;
    Handle<Image> HardLevelsProgressBar;
    Handle<Image> SelectionHighglight;
    /// The veil over a locked chapter.
    Handle<Image> DisabledProgress;
    /// Shows the picture of the button's icon.
    Handle<Image> ChapterIcon;

    /// `chapter` is null when the game has none of that number.
    void Invalidate(const Chapter* chapter, const Image& icon, bool isSelected, bool isOpen);

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Color _normalColor;
    Color _hardColor;
};

} // namespace ovelin::campaign
