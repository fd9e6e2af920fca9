#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/math_codecs.h"

namespace ovelin::board {

/// The base of an asset that is a `.style` file holding the fields of `Style`.
template <class Style>
class StyleAsset : public Asset {
public:
    static std::shared_ptr<Style> Load(Assets& assets, const std::string& name) {
        return std::make_shared<Style>(FromJson<Style>(assets.ReadJson(name, ".style"), {&assets}));
    }
};

} // namespace ovelin::board
