#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/asset.h"

namespace ovelin::engine {

/// A `.shader` file: a GLSL ES 3.00 fragment shader. docs/rendering.md lists what it is given.
class Shader final : public Asset, public std::enable_shared_from_this<Shader> {
public:
    static std::shared_ptr<Shader> Load(Assets& assets, const std::string& name);

    explicit Shader(std::string source) : _source(std::move(source)) {}

    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

} // namespace ovelin::engine
