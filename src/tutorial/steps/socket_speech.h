#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/bubble/bubble_voice.h"
#include "foundation/bubble/dialog_bubble.h"
#include "foundation/localization/ovelin_localization.h"
#include "tutorial/lesson_stage.h"

namespace ovelin::tutorial {

/// Names sockets by what stands on the field when its step runs.
using SocketIdsSelector = std::function<std::vector<int>(const rules::GameField&)>;

/// The gaps that a bubble leaves before its target, in canvas units.
struct Margins {
    float Margin = 75;
    float TipMargin = 20;
};

/// Where a bubble about some sockets stands.
struct BubblePlace {
    /// Each gets a tip.
    SocketIdsSelector Sockets;
    foundation::AnchorPoint Anchor;
    tutorial::Margins Margins;
    /// The bubble's target in the world, if not the middle of the sockets.
    std::optional<Vec2> DialogPosition;
    /// From the centre of each socket to the point that stands for it.
    Vec2 Offset{0};
};

/// What the cells on some sockets say: their bubbles, their voice and their moving mouths.
class SocketSpeech {
public:
    /// Chooses the sockets now.
    SocketSpeech(LessonStagePtr stage, BubblePlace place, foundation::BubbleVoice voice);

    /// Has the living cells among the sockets loop an animation for as long as the voice lasts.
    void Animate(const std::string& animationName) const;
    /// Shows a bubble on the in-game menu, with which it is hidden and destroyed.
    foundation::DialogBubble::DialogRef Say(const foundation::TextSelector& text,
                                            bool canBeClosed) const;

private:
    foundation::DialogBubble::Aim AimOn(const Canvas& canvas) const;

    LessonStagePtr _stage;
    BubblePlace _place;
    foundation::BubbleVoice _voice;
    std::vector<int> _socketIds;
};

/// The mean of the points, or the origin when there are none.
Vec2 CalculateCenteroid2D(std::span<const Vec3> points);

} // namespace ovelin::tutorial
