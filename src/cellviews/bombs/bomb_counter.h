#pragma once

#include "engine/scene/component.h"

namespace ovelin::engine {
class Text;
}

namespace ovelin::cellviews {

/// Shows a count in a text of the interface.
class BombCounter final : public Component {
public:
    Handle<engine::Text> Text;

    void SetCounterTo(int counter) const;

    void Fields(FieldList& fields) override;
};

} // namespace ovelin::cellviews
