/*
 * Shows a speech bubble with a text from the loaded language. It resolves the text, creates the
 * bubble under the canvas, copies the options onto it, and then starts the fade-in, the typing and
 * the tips. Colour names in the text are replaced by hex codes on the way.
 */
#include "foundation/bubble/dialog_bubble_extensions.h"

#include <string_view>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace ovelin::foundation::DialogBubbleExtensions {

DialogBubble::DialogRef ShowLocalizedDialog(Canvas& canvas,
                                            const LocalizationBehaviour& localizationBehaviour,
                                            const TextSelector& textToShow,
                                            const DialogOptions& options) {
    const auto& localization = localizationBehaviour.Localization();
    if (!localization) throw InvalidOperationError("No language has been loaded yet");
    // Resolved before anything is created, so a selector that throws leaves no half-made bubble on
    // the canvas.
    std::string text = ReplaceColors(textToShow(*localization));

    SceneObject& object =
        canvas.GetWorld().GetScenes().Instantiate("DialogBubble", &canvas.Object());
    auto& bubble = object.RequireComponent<DialogBubble>();
    bubble.Canvas = canvas;
    bubble.TargetCanvasPosition = options.CanvasPosition;
    bubble.Alignment = options.Alignment;
    bubble.Margin = options.Margin;
    bubble.TipMargin = options.TipMargin;
    bubble.SoundName = options.SoundName;
    bubble.Pitch = options.Pitch;
    bubble.CanBeClosed = options.CanBeClosed;
    bubble.FilterUiRestrictions = options.FilterUiRestrictions;

    // Needs the fields above, from which the bubble gets its place and sound. Appear first waits
    // for the end of the frame, so the text and tips added below are there when the fade begins.
    bubble.StartCoroutine(bubble.Appear(true));
    bubble.StartTyping(std::move(text));
    for (const Vec2& point : options.TipScreenPositions) {
        bubble.CreateTip().SetTargetPositionOnScreen(point);
    }
    return bubble.GetRef();
}

std::string ReplaceColors(std::string text) {
    constexpr std::pair<std::string_view, std::string_view> Colors[] = {
        {"$color_blue", "#46C0F4"}, {"$color_green", "#00D257"}, {"$color_yellow", "#F9E018"}};
    for (const auto& [name, color] : Colors) {
        // Searches on from the replacement, which holds no '$' and cannot match again.
        // "<color=$color_blue>" becomes "<color=#46C0F4>".
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            text.replace(at, name.size(), color);
        }
    }
    return text;
}

} // namespace ovelin::foundation::DialogBubbleExtensions
