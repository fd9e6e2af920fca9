#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ovelin::engine {
class RigData;
}

namespace ovelin::foundation {

/// Loads rigs as soon as it is created and keeps them loaded, so that none is read in the middle
/// of play. A damaged one is logged, and the others still load.
class SkeletonDataAssetsInitializationBehaviour final : public Component {
public:
    /// The rigs' names.
    std::vector<std::string> Assets;

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;

private:
    std::vector<std::shared_ptr<RigData>> _loaded;
};

} // namespace ovelin::foundation
