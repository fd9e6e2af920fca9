#pragma once

#include "engine/assets/json_codecs.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ovelin::foundation {

/// Opens, closes, scales and moves its own object, each in `AnimationLength` seconds.
class AnimationHelper final : public Component {
public:
    enum class Action { None, CloseByScale, OpenByScale };

    float AnimationLength = 0.5f;
    /// Done before the first frame, beginning from `InitialScale`.
    Action StartAction = Action::None;
    Vec3 InitialScale{1};

    void CloseByScale();
    void OpenByScale();
    void DisableWithDelay();

    Routine AnimateScale(float scale) { return AnimateScale(Vec3(scale)); }
    Routine AnimateScale(Vec3 scale);
    Routine AnimateAnchoredPostion(Vec2 position);

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine DeactivateLater();
};

inline EnumNames NamesOf(AnimationHelper::Action) {
    using enum AnimationHelper::Action;
    return {{None, "None"}, {CloseByScale, "CloseByScale"}, {OpenByScale, "OpenByScale"}};
}

} // namespace ovelin::foundation
