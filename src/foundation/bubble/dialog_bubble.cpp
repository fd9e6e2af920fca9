/*
 * Drives a speech bubble from its fade-in to its destruction. Each frame handles a tap, refreshes
 * the aim, moves the bubble by a spring towards its resting place and lets the tips follow.
 * Routines run beside this: one types the text, which sizes the cloud and so shifts the resting
 * place, and others fade the graphics. Closing happens once: it freezes the aim, fades everything
 * out and then destroys the object.
 */
#include "foundation/bubble/dialog_bubble.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/error.h"
#include "engine/platform/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/user_interface.h"
#include "foundation/async/multiple_enumerators.h"
#include "foundation/helpers/vector_helpers.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "foundation/tweens/tween.h"

namespace ovelin::foundation {
namespace {

constexpr float GlideTime = 0.25f;
constexpr int AppearScatter = 30;
constexpr float TipsHeadStart = 0.85f;
constexpr float CloudFadeIn = 0.2f;
constexpr float TipsFadeIn = 0.3f;

constexpr float CloseDuration = 0.2f;
/// Shorter, or their rims would show through the fading cloud.
constexpr float TipsFadeOut = 0.12f;
constexpr int CloseDrift = 20;
constexpr int LeastCloseRise = 5;
constexpr float PulseScale = 1.01f;
constexpr float PulseDuration = 0.1f;

constexpr float CharacterTime = 0.016666668f;
constexpr float PauseAfterTyping = 0.1f;

/// Where the first character from `position` on ends, not counting markup tags.
std::size_t EndOfNextCharacter(const std::string& text, std::size_t position) {
    // Tags are passed over together with the character after them: in "<b>Hi", position 0 moves to
    // 3 and the result is 4, so "<b>H" is shown. A '<' that is never closed counts as a plain
    // character.
    while (position < text.size() && text[position] == '<') {
        const std::size_t tagEnd = text.find('>', position);
        if (tagEnd == std::string::npos) break;
        position = tagEnd + 1;
    }
    const auto continuesCharacter = [&text](std::size_t index) {
        // In UTF-8 the later bytes of a character have the form 10xxxxxx; stopping before one
        // would cut the character in half.
        return index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0U) == 0x80U;
    };
    ++position;
    while (continuesCharacter(position)) ++position;
    // After a tag that ends the text, the increment above has gone one past the end.
    return std::min(position, text.size());
}

Routine Fade(std::vector<Handle<Graphic>> graphics, float alpha, float duration) {
    const auto blend = [graphics = std::move(graphics), alpha](float progress) {
        for (const Handle<Graphic>& graphic : graphics) {
            const Color color = graphic->GetColor();
            // Blends from the present colour, so a fade that replaces another goes on from where
            // that one stopped.
            graphic->SetColor(Lerp(color, color.WithAlpha(alpha), progress));
        }
    };
    return Tween::F::Ease(duration, 0, 1, Ease::EaseInOutCubic, blend).Iterate();
}

Vec2 RandomOffset(IVec2 min, IVec2 max) {
    return IVec2{SharedRandom().Range(min.x, max.x), SharedRandom().Range(min.y, max.y)};
}

} // namespace

void DialogBubble::DialogRef::Close() const {
    if (_dialogBubble) _dialogBubble->Close();
}

void DialogBubble::DialogRef::ChangeText(std::string text) const {
    if (_dialogBubble) _dialogBubble->StartTyping(std::move(text));
}

void DialogBubble::DialogRef::Follow(std::function<Aim()> aim) const {
    if (!_dialogBubble) return;
    // With the present aim stored here, FollowAim leaves the target and the tips alone until the
    // aim changes.
    _dialogBubble->_aim = aim();
    _dialogBubble->_findAim = std::move(aim);
}

void DialogBubble::Close() {
    if (std::exchange(_isClosing, true)) return;
    // No routine runs on an inactive object, and nobody would see it fade.
    if (!Object().IsActive()) return Object().Destroy();
    StartCoroutine(MultipleEnumerators::Then(Appear(false), [this] { Object().Destroy(); }));
}

DialogBubble::Tip& DialogBubble::CreateTip() {
    Scenes& scenes = GetWorld().GetScenes();
    SceneObject& front = scenes.Instantiate("DialogBubbleTipFront", FrontTipsRoot.Get());
    SceneObject& back = scenes.Instantiate("DialogBubbleTipBack", BackTipsRoot.Get());
    // A deque does not move its elements when it grows at the end, so references to earlier tips
    // stay valid.
    return _tips.emplace_back(*this, front, back);
}

Routine DialogBubble::Appear(bool appear) {
    // FadeIn places the bubble by the cloud's size, so it must come after the text of this frame
    // has been set.
    WAIT(EndOfFrame());
    if (appear) FadeIn();
    else WAIT(FadeOut());
}

// Measures first and types second: the whole text is laid out once, and the size it takes becomes
// the minimum while the characters appear, so the cloud does not grow with them.
Routine DialogBubble::TypeText(std::string text) {
    _textTyping = true;
    _abortTyping = false;
    const Handle<SizeFitter> fitter = Text->Object().RequireComponent<SizeFitter>();
    fitter->Fit = FittedSides::Both;
    // An earlier text has left its own size as the minimum, which would keep the cloud too large
    // for a shorter one.
    fitter->MinSize = _leastTextSize;
    Text->SetText(text);
    Text->SetAlignment(engine::Alignment::TopLeft);
    WAIT(EndOfFrame());

    // The width is pinned too: half a word may fit on a line where the whole does not.
    fitter->Fit = FittedSides::Height;
    fitter->MinSize = Text->GetRect().Size();
    for (std::size_t shown = 0; shown < text.size() && !_abortTyping;) {
        shown = EndOfNextCharacter(text, shown);
        Text->SetText(text.substr(0, shown));
        WAIT(Seconds(CharacterTime));
    }
    // A tap during this pause still counts as completing the text, so one that comes just too late
    // does not close the bubble.
    if (!_abortTyping) WAIT(Seconds(PauseAfterTyping));
    // After an abort only part of the text is shown.
    Text->SetText(text);
    _textTyping = false;
}

void DialogBubble::StartTyping(std::string text) {
    // Two typing routines would otherwise overwrite each other's text and flags.
    _typing.Stop();
    _typing = StartCoroutine(TypeText(std::move(text)));
}

void DialogBubble::Fields(FieldList& fields) {
    fields.Add("Cloud", Cloud).Add("Text", Text);
    fields.Add("BackTipsRoot", BackTipsRoot).Add("FrontTipsRoot", FrontTipsRoot);
}

void DialogBubble::Validate() const {
    if (!Cloud || !Text || !BackTipsRoot || !FrontTipsRoot) {
        throw DataError("a DialogBubble needs a Cloud, a Text, a BackTipsRoot and a FrontTipsRoot");
    }
}

void DialogBubble::OnCreate() {
    // Kept because TypeText overwrites the fitter's minimum. The zero scale below hides the bubble
    // until FadeIn.
    _leastTextSize = Text->Object().RequireComponent<SizeFitter>().MinSize;
    GetTransform().SetLocalScale(Vec3(0));
}

void DialogBubble::OnFrame() {
    const Input& input = GetWorld().Get<Input>();
    if (input.PointerWentDown()) {
        if (_textTyping) _abortTyping = true;
        else TryClose(input.PointerPosition());
    }
    // The order matters: Glide heads for the target that the aim sets, and the tips are measured
    // from where Glide has put the cloud.
    FollowAim();
    Glide();
    for (Tip& tip : _tips) tip.Update(DeltaTime());
}

Vec2 DialogBubble::TargetPlace() const {
    // Puts the anchor, not the centre, at the target, with the margin between them. For
    // BottomCenter, a cloud 100 high and a margin of 10, the shift is (0, -50) and the centre
    // rests 60 above the target. MiddleCenter has no direction, so its margin has no effect.
    const Vec2 shift = ShiftOf(Alignment, Cloud->GetRect().Size());
    return TargetCanvasPosition - shift - NormalizedOrZero(shift) * Margin;
}

void DialogBubble::FollowAim() {
    // Once the bubble closes, a new aim would overwrite the drift that FadeOut adds to the target.
    if (!_findAim || _isClosing) return;
    Aim aim = _findAim();
    if (aim == _aim) return;
    _aim = std::move(aim);
    TargetCanvasPosition = _aim.CanvasPosition;
    // `at` throws if the new aim has fewer points than there are tips.
    for (std::size_t i = 0; i < _tips.size(); ++i)
        _tips[i].SetTargetPositionOnScreen(_aim.TipScreenPositions.at(i));
}

void DialogBubble::Glide() {
    // One exact step of a critically damped spring.
    constexpr float Stiffness = 2 / GlideTime;
    // Taken anew each frame, since the cloud's size may have changed.
    const Vec2 target = TargetPlace();
    const Vec2 offset = Vec2(GetTransform().LocalPosition()) - target;
    // The stiffness is 2 / 0.25 = 8. From rest at an offset of 100, a step of 0.1 s gives a push
    // of 80 and a decay of about 0.45, which leaves an offset of about 81. Long frames cannot make
    // it overshoot and swing, as plain Euler steps could.
    const Vec2 push = (_cloudVelocity + Stiffness * offset) * DeltaTime();
    const float decay = std::exp(-Stiffness * DeltaTime());
    _cloudVelocity = (_cloudVelocity - Stiffness * push) * decay;
    GetTransform().SetLocalPosition({target + (offset + push) * decay, 0});
}

void DialogBubble::TryClose(Vec2 tap) {
    if (!CanBeClosed || !_appeared || !Canvas || !Canvas->IsShown()) return;
    if (FilterUiRestrictions) {
        const std::vector<Graphic*> hits = UserInterface::Of(GetWorld()).GraphicsAt(tap);
        const auto isInBubble = [](const Graphic* hit) {
            return hit->Object().GetComponentInParent<DialogBubble>() != nullptr;
        };
        // A tap that hits nothing of the interface goes on to close the bubble, and so does one
        // with any bubble among its hits; a tap on a button alone does not.
        if (!hits.empty() && std::ranges::none_of(hits, isInBubble)) return;
    }

    // The scale is captured once, so the pulse multiplies a fixed value and comes back to it
    // instead of compounding.
    const auto pulse = [this, scale = GetTransform().LocalScale()](float factor) {
        GetTransform().SetLocalScale(scale * factor);
    };
    StartCoroutine(Tween::F::Ease(PulseDuration, 1, PulseScale, Ease::Linear, pulse).BothWays());
    Close();
    CanBeClosed = false;
}

void DialogBubble::FadeIn() {
    for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>()) {
        // Made transparent before the scale below reveals them, or they would flash up at full
        // strength.
        graphic->SetColor(graphic->GetColor().WithAlpha(0));
    }
    const Vec2 scatter = RandomOffset(IVec2(-AppearScatter), IVec2(AppearScatter));
    GetTransform().SetLocalScale(Vec3(1));
    // Starts up to 30 units off its resting place on either axis, and Glide brings it in.
    GetTransform().SetLocalPosition({TargetPlace() + scatter, 0});
    // Follows the placement because the tips are measured from the cloud's position; they start
    // most of the way to their points.
    for (Tip& tip : _tips) tip.Lerp(TipsHeadStart);

    StartFades(1, CloudFadeIn, TipsFadeIn);
    _appeared = true;
    auto* sounds = GetWorld().GetScenes().FindComponent<OvelinSounds>();
    if (sounds && !SoundName.empty()) sounds->Play(SoundName, Pitch);
}

Routine DialogBubble::FadeOut() {
    // Always drifts upwards, by at least 5, but to either side. Only the target moves here; Glide
    // carries the bubble during the fade.
    TargetCanvasPosition += RandomOffset({-CloseDrift, LeastCloseRise}, IVec2(CloseDrift));
    StartFades(0, CloseDuration, TipsFadeOut);
    // The tips fade faster than the cloud, so this wait covers both.
    WAIT(Seconds(CloseDuration));
    _appeared = false;
    _isClosed = true;
}

void DialogBubble::StartFades(float alpha, float cloudDuration, float tipsDuration) {
    std::vector<Handle<Graphic>> cloud;
    std::vector<Handle<Graphic>> tips;
    for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>()) {
        const SceneObject& object = graphic->Object();
        const bool isTip = object.IsBelow(*BackTipsRoot) || object.IsBelow(*FrontTipsRoot);
        (isTip ? tips : cloud).emplace_back(graphic);
    }
    // A fade that is still running, as when the bubble is closed while it appears, would pull the
    // alpha the other way.
    for (const RoutineHandle& fade : _fades) fade.Stop();
    _fades = {StartCoroutine(Fade(std::move(cloud), alpha, cloudDuration)),
              StartCoroutine(Fade(std::move(tips), alpha, tipsDuration))};
}

} // namespace ovelin::foundation
