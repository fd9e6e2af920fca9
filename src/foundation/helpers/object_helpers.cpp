/*
 * Switches the renderers of an object and its children while the objects themselves stay as active
 * as they were.
 */
#include "foundation/helpers/object_helpers.h"

#include "engine/render/renderer.h"

namespace ovelin::foundation {

void SetVisibility(SceneObject& object, bool isVisible) {
    // Inactive children are included, or they would show their old state once activated.
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetEnabled(isVisible);
    }
}

} // namespace ovelin::foundation
