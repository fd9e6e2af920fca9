#pragma once

#include <vector>

#include "engine/render/meshes/mesh_renderer.h"

namespace ovelin::board {

/// For a component that knows the moving outline of a soft cell.
class ISoftOutline {
public:
    virtual ~ISoftOutline() = default;
    /// Clockwise, in the cell's own space.
    virtual std::vector<Vec3> ToVerticles() const = 0;
};

/// Keeps a dome-shaped mesh in step with a soft cell's outline. The vertex colours give the dome's
/// height to the material, from black at the outline to white at the top.
class CellRenderer final : public Component {
public:
    /// The next `Refresh` builds the mesh anew.
    void Build(const Handle<ISoftOutline>& cellGenerator, MeshFilter& meshFilter);
    /// Moves the mesh's outline alone, unless the number of its points has changed.
    void Refresh();

private:
    Handle<ISoftOutline> _cellGenerator;
    Handle<MeshFilter> _meshFilter;
    bool _isFirstPass = true;
};

} // namespace ovelin::board
