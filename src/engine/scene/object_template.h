#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/asset.h"

namespace ovelin::engine {

/// A tree of objects, read from a `.template` file, of which `Scenes` makes instances.
class ObjectTemplate final : public Asset {
public:
    static constexpr const char* Extension = ".template";

    static std::shared_ptr<ObjectTemplate> Load(Assets& assets, const std::string& name);

    explicit ObjectTemplate(JsonView json) : _json(std::move(json)) {}

    const JsonView& Json() const { return _json; }

private:
    JsonView _json;
};

} // namespace ovelin::engine
