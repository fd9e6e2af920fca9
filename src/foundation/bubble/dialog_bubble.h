#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "foundation/bubble/anchor_point.h"
#include "foundation/bubble/bubble_tip.h"

namespace ovelin::foundation {

/// A speech bubble: a cloud whose text is typed out, with tips that point at who or what is meant.
/// A tap completes the text, and a later one may close it. Show one with `ShowLocalizedDialog`.
class DialogBubble final : public Component {
public:
    using AnchorPoint = foundation::AnchorPoint;
    using Tip = BubbleTip;

    /// Where its target and the points of its tips are.
    struct Aim {
        Vec2 CanvasPosition{0};
        std::vector<Vec2> TipScreenPositions;

        bool operator==(const Aim&) const = default;
    };

    /// Stands for a bubble, also after it is gone.
    class DialogRef {
    public:
        /// Of no bubble, which counts as closed.
        DialogRef() = default;
        explicit DialogRef(DialogBubble& dialogBubble) : _dialogBubble(dialogBubble) {}

        bool IsClosed() const { return !_dialogBubble || _dialogBubble->IsClosed(); }
        void Close() const;
        /// Types another text in place of the one that is shown.
        void ChangeText(std::string text) const;
        /// Has it ask for its aim in every frame until it closes, so that it stays with what it
        /// points at when the window changes size.
        void Follow(std::function<Aim()> aim) const;

    private:
        Handle<DialogBubble> _dialogBubble;
    };

    /// Centred on the bubble, and sized by its layout round `Text`, which has a `SizeFitter`.
    Handle<Graphic> Cloud;
    Handle<engine::Text> Text;
    /// Centred on the cloud, behind it and in front of it.
    Handle<SceneObject> BackTipsRoot;
    Handle<SceneObject> FrontTipsRoot;

    Handle<engine::Canvas> Canvas;
    Vec2 TargetCanvasPosition{0};
    AnchorPoint Alignment = AnchorPoint::TopLeft;
    /// The gap between the target and the cloud.
    float Margin = 0;
    /// The gap that each tip leaves before its point.
    float TipMargin = 0;
    /// Played as it appears, unless it is empty.
    std::string SoundName;
    std::optional<float> Pitch;
    /// Whether a tap closes it.
    bool CanBeClosed = false;
    /// Whether a tap on anything of the interface but a bubble leaves it open.
    bool FilterUiRestrictions = true;

    DialogRef GetRef() { return DialogRef(*this); }
    bool IsClosed() const { return _isClosed; }
    /// Where on the canvas the middle of the cloud comes to rest, at its present size.
    Vec2 TargetPlace() const;
    /// Fades it out and destroys it. Later calls do nothing.
    void Close();
    /// It lasts as long as the bubble.
    Tip& CreateTip();

    /// Fades it in or out, from the end of the frame.
    Routine Appear(bool appear);
    /// Shows `text` character by character, in a cloud that fits all of it.
    Routine TypeText(std::string text);
    /// Runs `TypeText` in place of any earlier typing.
    void StartTyping(std::string text);

    void Fields(FieldList& fields) override;
    void Validate() const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void FollowAim();
    void Glide();
    void TryClose(Vec2 tap);
    void FadeIn();
    Routine FadeOut();
    void StartFades(float alpha, float cloudDuration, float tipsDuration);

    std::deque<Tip> _tips;
    std::function<Aim()> _findAim;
    Aim _aim;
    Vec2 _cloudVelocity{0};
    Vec2 _leastTextSize{0};
    RoutineHandle _typing;
    std::vector<RoutineHandle> _fades;
    bool _appeared = false;
    bool _textTyping = false;
    bool _abortTyping = false;
    bool _isClosing = false;
    bool _isClosed = false;
};

} // namespace ovelin::foundation
