#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace ovelin::engine {

/// Makes and counts a world's render textures, and keeps temporary ones for the next borrower.
class RenderTexturePool {
public:
    /// How long a temporary texture that nobody holds is kept.
    static constexpr int IdleFrames = 30;

    /// Throws `ArgumentOutOfRangeError` unless both sides are positive.
    std::shared_ptr<RenderTexture> Create(IVec2 size);
    std::shared_ptr<RenderTexture> Borrow(IVec2 size);

    void EndFrame();
    int LiveCount() const;

private:
    struct Temporary {
        std::shared_ptr<RenderTexture> Target;
        int FramesUnused = 0;

        bool IsFree() const { return Target.use_count() == 1; }
    };

    std::vector<Temporary> _temporaries;
    std::vector<std::weak_ptr<RenderTexture>> _created;
};

} // namespace ovelin::engine
