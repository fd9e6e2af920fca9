#pragma once

#include "app/composition_root.h"
#include "foundation/screens/application_root.h"

namespace ovelin::app {

/// Where the game begins: the component of the title scene that builds the services before the
/// first frame and runs the start-up.
class Root final : public foundation::ApplicationRoot {
public:
    CompositionRoot& Composition() { return _compositionRoot; }

private:
    void OnCreate() override;
    void OnStart() override;

    CompositionRoot _compositionRoot;
};

} // namespace ovelin::app
