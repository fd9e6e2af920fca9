/*
 * Builds a rig from the data, skin and animation read as fields, and ends its playback without
 * creating one that was never asked for.
 */
#include "engine/skeleton/rig_host.h"

#include "engine/assets/json_codecs.h"
#include "engine/core/error.h"

namespace ovelin::engine {

Rig& RigHost::GetRig() {
    if (_rig) return *_rig;
    if (!_data) throw InvalidOperationError("The component has no rig");

    // Later calls return this same rig, so the skin and the looping animation are applied only
    // here.
    Rig& rig = _rig.emplace(_data);
    if (_skin) rig.SetSkin(*_skin);
    if (_animation) rig.Play(0, *_animation, Loop::Yes);
    return rig;
}

void RigHost::RigFields(FieldList& fields) {
    fields.Add("Rig", _data).Add("Skin", _skin).Add("Animation", _animation);
}

void RigHost::ValidateRig() const {
    if (!_data) throw DataError(R"(a "Rig" must be named)");
    if (_skin) _data->Skin(*_skin);
    if (_animation) _data->Animation(*_animation);
}

void RigHost::EndRig() {
    if (_rig) _rig->ClearTracks();
}

} // namespace ovelin::engine
