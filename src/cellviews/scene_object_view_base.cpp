/*
 * Runs a view's routine as a coroutine of its own; once the view is destroyed, the routine is
 * dropped unstarted.
 */
#include "cellviews/scene_object_view_base.h"

#include <utility>

namespace ovelin::cellviews {

Routine SceneObjectViewBase::WhileAlive(Routine routine) {
    if (!IsDestroyed()) WAIT(StartCoroutine(std::move(routine)));
}

} // namespace ovelin::cellviews
