/*
 * Lets the cells on some sockets speak. The constructor runs the selector once, and the animation,
 * the bubble and its tips all work from the ids it gave. `Say` places its bubble with `AimOn`,
 * then hands over a function that calls `AimOn` again, so that the bubble can keep up with the
 * camera.
 */
#include "tutorial/steps/socket_speech.h"

#include <numeric>

#include "cellviews/living/living_cell_view.h"
#include "foundation/bubble/dialog_bubble_extensions.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/screens/in_game/in_game_menu_view.h"
#include "rules/field/game_field.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::tutorial {

using namespace foundation;

// `_socketIds` has to be declared after `_stage` and `_place`, since its initialiser uses both
// members, not the parameters that were moved from.
SocketSpeech::SocketSpeech(LessonStagePtr stage, BubblePlace place, BubbleVoice voice)
    : _stage(std::move(stage)),
      _place(std::move(place)),
      _voice(std::move(voice)),
      _socketIds(_place.Sockets(_stage->Field())) {}

void SocketSpeech::Animate(const std::string& animationName) const {
    constexpr float ShareOfVoice = 0.95f;
    // A little less than the clip's length: a clip of 2 seconds gives 1.9.
    const float time =
        ShareOfVoice * _stage->Sounds->GetItemByName(_voice.SoundName).Clip->Length();
    for (const int socketId : _socketIds) {
        const auto* cell = _stage->Field().TryGetResidentBySocket<rules::BasicCell>(socketId);
        // A socket that is empty or holds another kind of resident has no mouth to move, but still
        // gets its tip.
        if (!cell) continue;
        cellviews::LivingCellView::Of(cell->CellView())
            ->PlayTimedLoopAnimation(animationName, time);
    }
}

DialogBubble::DialogRef SocketSpeech::Say(const TextSelector& text, bool canBeClosed) const {
    Canvas& canvas = match::InGameMenuView::Require().GetCanvas();
    const DialogBubble::Aim aim = AimOn(canvas);
    const auto bubble =
        DialogBubbleExtensions::ShowLocalizedDialog(canvas, *_stage->Localization, text,
                                                    {.CanvasPosition = aim.CanvasPosition,
                                                     .Alignment = _place.Anchor,
                                                     .Margin = _place.Margins.Margin,
                                                     .TipMargin = _place.Margins.TipMargin,
                                                     .SoundName = _voice.SoundName,
                                                     .Pitch = _voice.Pitch,
                                                     .CanBeClosed = canBeClosed,
                                                     .TipScreenPositions = aim.TipScreenPositions});
    // The speech is captured by copy, because the caller's own may be gone while the bubble still
    // follows. The canvas is only referenced, which relies on the bubble being destroyed along
    // with the menu.
    bubble.Follow([speech = *this, &canvas] { return speech.AimOn(canvas); });
    return bubble;
}

DialogBubble::Aim SocketSpeech::AimOn(const Canvas& canvas) const {
    const Camera& camera = *_stage->MatchCamera->Camera();
    std::vector<Vec3> points;
    std::vector<Vec2> tips;
    for (const int socketId : _socketIds) {
        // With an offset of (0.5, 0), a socket at (2, 1) is pointed at in (2.5, 1).
        points.push_back(_stage->CenterOf(socketId) + Vec3(_place.Offset, 0));
        tips.push_back(camera.WorldToScreenPoint(points.back()));
    }
    // A given position moves the bubble alone; the tips still point at the sockets.
    const Vec2 target = _place.DialogPosition.value_or(CalculateCenteroid2D(points));
    return {ScreenToLocal(canvas.Object(), camera.WorldToScreenPoint({target, 0})), tips};
}

Vec2 CalculateCenteroid2D(std::span<const Vec3> points) {
    // Keeps the division below from dividing by zero.
    if (points.empty()) return Vec2(0);
    // The sum is made in three dimensions and loses its z here: (0, 0, 5) and (4, 2, 5) add up to
    // (4, 2), with the mean (2, 1).
    const Vec2 sum = std::accumulate(points.begin(), points.end(), Vec3(0));
    return sum / static_cast<float>(points.size());
}

} // namespace ovelin::tutorial
