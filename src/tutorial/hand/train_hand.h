#pragma once

#include <memory>
#include <string>

#include "engine/core/disposable.h"
#include "engine/skeleton/rig_renderer.h"

namespace ovelin::foundation {
class IMatchCamera;
}

namespace ovelin::match {
class MatchRoot;
}

namespace ovelin::tutorial {

/// A hand that points at the board, and a thumb that praises. Both are hidden at first.
///
/// Positions are those of the fingertip, in the space of the match's root. Whatever is under way
/// when the hand is disposed just ends.
class TrainHand final : public Shared, public IDisposable {
public:
    TrainHand(const std::shared_ptr<const match::MatchRoot>& matchRoot,
              std::shared_ptr<const foundation::IMatchCamera> matchCamera);

    /// Each does nothing when the hand is in that state already.
    Routine AppearIn(Vec3 position);
    Routine Disappear();

    Routine Tap() const;
    Routine MoveTo(Vec3 position) const;
    /// In the middle of the view.
    Routine ThumbUp() const;

    void Dispose() override;

private:
    std::shared_ptr<const foundation::IMatchCamera> _matchCamera;
    Handle<RigRenderer> _hand;
    Handle<RigRenderer> _thumbUp;
    bool _isVisible = false;
};

} // namespace ovelin::tutorial
