#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routines/routine.h"
#include "engine/scene/handle.h"

namespace ovelin::engine {
class SceneObject;
}

// What the rules ask of the views of residents. Only scene components can implement these
// interfaces. None derives from another, so a view may inherit some and add others.

namespace ovelin::rules {

/// What the views of cells, bombs, jelly, blocks and frozen sockets have in common.
/// The rules look it up on the object of a resident's view.
class ICellViewBase {
public:
    virtual ~ICellViewBase() = default;

    virtual void Tremble() = 0;
    virtual Routine FadeOut() = 0;
    virtual Routine FadeIn(float targetAlpha) = 0;
    /// Gives the alpha that it had.
    virtual float SetAlpha(float alpha) = 0;
};

class IBombCellView {
public:
    virtual ~IBombCellView() = default;

    /// Shows the turns that are left.
    virtual void Tick(int currentLevel) = 0;
    virtual Routine Appear() = 0;
    /// Strikes the views of its neighbours, and removes this view at the end.
    virtual Routine Explode(std::vector<Handle<SceneObject>> targets) = 0;
};

/// The rules start all its routines but the blast on the view itself, and do not wait for them.
class IJellyView {
public:
    virtual ~IJellyView() = default;

    /// The small jelly that `DevideTo` left in the chosen socket. It becomes the offspring's view.
    virtual Handle<IJellyView> Marker() const = 0;
    virtual Routine DevideTo(Vec3 destination) = 0;
    /// Makes a marker a full jelly.
    virtual Routine Increase() = 0;
    virtual Routine DestroyMarker() = 0;
    virtual Routine StartRecovery(bool noWait) = 0;
    virtual Routine Recover() = 0;
    virtual Routine ExplodeByBomb(Handle<IBombCellView> bomb) = 0;
};

class ISocketFreezingView {
public:
    virtual ~ISocketFreezingView() = default;

    /// Shows the turns that are left.
    virtual Routine Melt(int lifetime) = 0;
    /// Removes the view.
    virtual Routine Break() = 0;
};

class ISocketBlockView {
public:
    virtual ~ISocketBlockView() = default;

    virtual Routine ExplodeByBomb(Handle<IBombCellView> bomb) = 0;
};

/// The rules only keep it.
class IBombResistantSocketBlockView {
public:
    virtual ~IBombResistantSocketBlockView() = default;
};

/// The rules only hand it to the cell that passes through.
class ITeleportSocketView {
public:
    virtual ~ITeleportSocketView() = default;
};

} // namespace ovelin::rules
