#pragma once

#include "board/shapes/cell_renderer.h"

namespace ovelin::cellviews {

/// Makes a soft cell of its object, which needs a `RigidBody` and a `MeshFilter`.
/// It is for experiments: no match has one.
class CellComponent final : public Component {
public:
    /// Half the number of the outline's points.
    int AnchorCount = 0;
    float RadiusX = 1;
    float RadiusY = 1;
    /// Whether the keys W, A, S and D push it.
    bool IsMovable = false;

    bool IsCreated() const { return static_cast<bool>(_renderer); }
    /// Builds the cell anew from the fields above.
    void BuildUp();
    void CleanUp();

    void Fields(FieldList& fields) override;

protected:
    /// Takes a renderer that the object already has, one built before this component.
    void OnStart() override;
    void OnFrame() override;

private:
    void Push() const;

    Handle<board::CellRenderer> _renderer;
};

} // namespace ovelin::cellviews
