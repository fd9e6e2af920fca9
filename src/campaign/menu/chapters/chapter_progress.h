#pragma once

#include "campaign/progress/chapter.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace ovelin::campaign {

/// The two counters of a chapter's button: normal levels and hard ones.
class ChapterProgress final : public Component {
public:
    Handle<Text> NormalLevelsLabel;
    Handle<Text> HardLevelsLabel;
    Handle<Image> NormalLevelsProgressBar;
    Handle<Image> HardLevelsProgressBar;
    Handle<Image> SelectionHighglight;
    /// The veil over a locked chapter.
    Handle<Image> DisabledProgress;

    /// `chapter` is null when the game has none of that number.
    void Invalidate(const Chapter* chapter, bool isSelected, bool isOpen);

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Color _normalColor;
    Color _hardColor;
};

} // namespace ovelin::campaign
