#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/bubble/dialog_bubble.h"
#include "foundation/localization/localization_behaviour.h"

namespace ovelin::foundation {

/// Where and how a bubble is shown. `DialogBubble` explains the fields that it shares.
struct DialogOptions {
    /// The target, in the canvas's own space.
    Vec2 CanvasPosition{0};
    AnchorPoint Alignment = AnchorPoint::TopLeft;
    float Margin = 0;
    float TipMargin = 0;
    std::string SoundName{};
    std::optional<float> Pitch{};
    bool CanBeClosed = false;
    bool FilterUiRestrictions = true;
    /// One for each tip.
    std::vector<Vec2> TipScreenPositions{};
};

namespace DialogBubbleExtensions {

/// Shows a bubble with a text of the current language, which it keeps. Throws
/// `InvalidOperationError` before a language has loaded.
DialogBubble::DialogRef ShowLocalizedDialog(Canvas& canvas,
                                            const LocalizationBehaviour& localizationBehaviour,
                                            const TextSelector& textToShow,
                                            const DialogOptions& options);

/// Puts the game's colours in place of "$color_blue", "$color_green" and "$color_yellow".
std::string ReplaceColors(std::string text);

} // namespace DialogBubbleExtensions
} // namespace ovelin::foundation
