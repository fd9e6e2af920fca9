/*
 * Makes render textures and follows them through weak pointers, so that counting keeps none alive.
 * A temporary is free once the pool holds its last shared pointer; `Borrow` then reuses it for an
 * equal size, and `EndFrame` ages it until it is dropped.
 */
#include "engine/render/render_texture_pool.h"

#include <algorithm>

#include "engine/core/error.h"

namespace ovelin::engine {

std::shared_ptr<RenderTexture> RenderTexturePool::Create(IVec2 size) {
    if (size.x <= 0 || size.y <= 0) throw ArgumentOutOfRangeError("size");
    auto texture = std::make_shared<RenderTexture>(size);
    _created.push_back(texture);
    return texture;
}

std::shared_ptr<RenderTexture> RenderTexturePool::Borrow(IVec2 size) {
    for (Temporary& temporary : _temporaries) {
        if (!temporary.IsFree() || temporary.Target->Size() != size) continue;
        temporary.FramesUnused = 0;
        // Nothing is cleared here.
        return temporary.Target;
    }
    // Other sizes are from before a resize, and dragging a window makes a new one every frame.
    std::erase_if(_temporaries, [](const Temporary& temporary) { return temporary.IsFree(); });
    return _temporaries.emplace_back(Temporary{Create(size)}).Target;
}

void RenderTexturePool::EndFrame() {
    for (Temporary& temporary : _temporaries) {
        temporary.FramesUnused = temporary.IsFree() ? temporary.FramesUnused + 1 : 0;
    }
    // Goes at the 31st `EndFrame` in a row that finds it free. This comes before the next line, so
    // that textures dropped here are forgotten in the same call.
    std::erase_if(_temporaries, [](const Temporary& old) { return old.FramesUnused > IdleFrames; });
    std::erase_if(_created, [](const auto& texture) { return texture.expired(); });
}

int RenderTexturePool::LiveCount() const {
    return static_cast<int>(std::count_if(_created.begin(), _created.end(),
                                          [](const auto& texture) { return !texture.expired(); }));
}

} // namespace ovelin::engine
