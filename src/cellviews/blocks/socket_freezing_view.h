#pragma once

#include <memory>
#include <string>

#include "cellviews/animation/idle.h"
#include "cellviews/cell_view_base.h"

namespace ovelin::board {
class SocketView;
}

namespace ovelin::cellviews {

/// The view of a frozen socket: a filling with a border, and an eye that shows the turns that are
/// left, from 1 to 9. It belongs below its socket's view, and builds its parts as it starts.
class SocketFreezingView : public CellViewBase, public rules::ISocketFreezingView {
public:
    /// What it shows at first. With 0 it shows no count.
    int Lifetime = 0;

    Routine Melt(int lifetime) override;
    Routine Break() override;
    Routine ExplodeByBomb(Handle<rules::IBombCellView> /*bombCellView*/) override {
        return Break();
    }

protected:
    virtual std::string BorderMaterialName() const { return "MoleculeBorderMaterial"; }
    virtual std::string ContentMaterialName() const { return "FrozenSocketMaterial"; }
    virtual std::string SkinName() const { return "green"; }

    void OnCreate() override;
    void OnStart() override;

private:
    void CreateFilling(const board::SocketView& socket);
    void CreateEye(const board::SocketView& socket);
    void CreateBorder(const board::SocketView& socket);
    Routine PlayAppearance();
    Routine ShowCount(int lifetime);
    Routine PlayRemoval();
    Routine ScaleEye(float from, float to, float duration) const;

    Handle<Renderer> _filling;
    Handle<Renderer> _border;
    Handle<RigRenderer> _eye;
    std::shared_ptr<Idle> _idle;
    RoutineHandle _appearance;
    bool _isStarted = false;
};

} // namespace ovelin::cellviews
