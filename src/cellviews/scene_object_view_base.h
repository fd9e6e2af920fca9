#pragma once

#include "engine/scene/component.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "rules/views/resident_views.h"

namespace ovelin::cellviews {

/// The base of every resident's view.
///
/// The match may end while a routine of a view is being waited for. Each of them then simply ends.
class SceneObjectViewBase : public Component {
public:
    /// Set by the factory. A view without it is silent.
    Handle<foundation::OvelinSounds> Sounds;

    /// What it does when a bomb next to it goes off.
    virtual Routine ExplodeByBomb(Handle<rules::IBombCellView> bombCellView) = 0;

protected:
    /// Waits for a routine that stops when the view is destroyed, so that it need not check for
    /// that after each of its own waits.
    Routine WhileAlive(Routine routine);
};

} // namespace ovelin::cellviews
