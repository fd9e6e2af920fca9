/*
 * Fills the panel of a chapter's button from the chapter's two level counts and the flags the
 * button passes in. The bars' own colours are taken once in OnCreate, because Invalidate
 * overwrites them with grey while the chapter is locked and needs them again when it opens.
 */
#include "campaign/menu/chapters/chapter_progress.h"

#include <fmt/core.h>

namespace ovelin::campaign {
namespace {

constexpr Color Grey{0.72f, 0.7f, 0.78f, 1};

void Show(Chapter::LevelsProgress progress, Text& label, Image& bar, Color barColor, bool isOpen) {
    label.SetText(fmt::format("{}/{}", progress.Completed, progress.TotalCount));
    label.SetColor(isOpen ? Color::White() : Grey);
    // With a total of 0 the bar is simply emptied, and no share of nothing is asked for.
    bar.FillAmount = progress.TotalCount > 0 ? progress.Progress() : 0;
    bar.SetColor(isOpen ? barColor : Grey);
}

} // namespace

void ChapterProgress::Invalidate(const Chapter* chapter, const Image& icon, bool isSelected,
                                 bool isOpen) {
    DisabledProgress->SetEnabled(!isOpen);
    SelectionHighglight->SetEnabled(isSelected);

    // Stands in for both counts when there is no chapter, so the labels and bars are still
    // written.
    const Chapter::LevelsProgress none;
    Show(chapter ? chapter->GetNormalLevelsProgress() : none, *NormalLevelsLabel,
         *NormalLevelsProgressBar, _normalColor, isOpen);
    Show(chapter ? chapter->GetHardLevelsProgress() : none, *HardLevelsLabel,
         *HardLevelsProgressBar, _hardColor, isOpen);
    ChapterIcon->Picture = icon.Picture;
}

void ChapterProgress::Fields(FieldList& fields) {
    fields.Add("NormalLevelsLabel", NormalLevelsLabel).Add("HardLevelsLabel", HardLevelsLabel);
    fields.Add("NormalLevelsProgressBar", NormalLevelsProgressBar);
    fields.Add("HardLevelsProgressBar", HardLevelsProgressBar);
    fields.Add("SelectionHighglight", SelectionHighglight);
    fields.Add("DisabledProgress", DisabledProgress).Add("ChapterIcon", ChapterIcon);
}

void ChapterProgress::OnCreate() {
    // Read before Invalidate tints the bars; later, a locked chapter's grey would be taken for the
    // real colour.
    _normalColor = NormalLevelsProgressBar->GetColor();
    _hardColor = HardLevelsProgressBar->GetColor();
}

} // namespace ovelin::campaign
