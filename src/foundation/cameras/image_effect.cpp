#include "foundation/cameras/image_effect.h"

#include "engine/scene/world.h"

namespace ovelin::foundation {

const std::shared_ptr<Material>& ImageEffect::Material() {
    // Pushed when asked for, so that no frame is drawn with the last one's inputs.
    if (_material) PushInputs(*_material);
    return _material;
}

void ImageEffect::OnCreate() {
    _material = GetWorld().GetAssets().Load<engine::Material>(_materialName)->Copy();
}

} // namespace ovelin::foundation
