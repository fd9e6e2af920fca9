#pragma once

#include "engine/ui/image.h"

namespace ovelin::campaign {

/// Pulses the opacity of its object's image, and lifts that image above its neighbours.
class ImageBlink final : public Component {
public:
    static constexpr int SortingOrder = 100;

    bool Blink = true;
    /// In cycles a second.
    float Frequency = 1;
    float MinAlpha = 0;
    float MaxAlpha = 1;

    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<Image> _blinkImage;
};

} // namespace ovelin::campaign
