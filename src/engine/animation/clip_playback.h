#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace ovelin::engine {

/// One run of a clip on an object.
class ClipPlayback {
public:
    /// Begins `startTime` seconds into the clip. For `blendTime` seconds the properties ease over
    /// from where they are now. Throws `DataError` when the object lacks one of them.
    ClipPlayback(SceneObject& object, std::shared_ptr<const AnimationClip> clip, WrapMode wrap,
                 float startTime = 0, float blendTime = 0);

    /// Moves on and poses the object. What has been destroyed meanwhile is passed over.
    void Advance(float seconds);

    /// Whether the clip has been through once, whatever its wrap mode.
    bool HasReachedEnd() const;
    /// Whether nothing will move any more.
    bool IsOver() const { return _isOver; }

private:
    struct Target {
        Handle<SceneObject> Object;
        Vec4 StartValue;
    };

    float ClipTime() const;

    std::shared_ptr<const AnimationClip> _clip;
    /// One for each track.
    std::vector<Target> _targets;
    WrapMode _wrap;
    float _length;
    float _startTime;
    float _blendTime;
    double _elapsed = 0;
    bool _isOver = false;
};

} // namespace ovelin::engine
