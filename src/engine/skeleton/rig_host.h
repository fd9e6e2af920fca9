#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/fields.h"
#include "engine/skeleton/rig.h"

namespace ovelin::engine {

/// What the two components that show a rig have in common: `RigRenderer` in the world and
/// `RigGraphic` on a canvas. Code that only animates takes this, or a `Handle` to it.
class RigHost {
public:
    explicit RigHost(std::shared_ptr<RigData> data = nullptr) : _data(std::move(data)) {}
    virtual ~RigHost() = default;

    /// The rig is made on first use, so it is there for every component's `OnCreate`.
    /// Throws `InvalidOperationError` when the component has no data.
    Rig& GetRig();

    /// The length of one of the rig's units in the space of the component's object.
    virtual float UnitLength() const { return 1; }

protected:
    /// "Rig" and, both optional, a "Skin" and an "Animation" to loop from the start.
    void RigFields(FieldList& fields);
    void ValidateRig() const;
    /// Ends every playback, so that nothing waits for a rig that will never move again.
    void EndRig();

private:
    std::shared_ptr<RigData> _data;
    std::optional<std::string> _skin;
    std::optional<std::string> _animation;
    std::optional<Rig> _rig;
};

} // namespace ovelin::engine
