/*
 * Advances a rig on each animation step and draws it at `Scale` canvas units to a rig unit,
 * multiplying in the graphic's own colour because the tint passed to `Draw` leaves it out.
 */
#include "engine/skeleton/rig_graphic.h"

#include "engine/assets/json_codecs.h"
#include "engine/core/context.h"
#include "engine/skeleton/rig_drawing.h"

namespace ovelin::engine {

RigGraphic::RigGraphic(std::shared_ptr<RigData> data) : RigHost(std::move(data)) {
    // Its rectangle says nothing of where the rig is.
    CatchesPointer = false;
}

void RigGraphic::Draw(DrawList& list, Color tint) {
    DrawRig(GetRig(), Scale, GetColor() * tint, list);
}

void RigGraphic::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    RigFields(fields);
    fields.Add("Scale", Scale);
}

void RigGraphic::OnAnimate() {
    GetRig().Advance(DeltaTime());
}

} // namespace ovelin::engine
