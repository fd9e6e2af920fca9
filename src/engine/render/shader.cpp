/*
 * Reads a `.shader` asset whole, as source text; nothing is compiled here.
 */
#include "engine/render/shader.h"

#include "engine/assets/assets.h"

namespace ovelin::engine {

std::shared_ptr<Shader> Shader::Load(Assets& assets, const std::string& name) {
    return std::make_shared<Shader>(ReadFile(assets.File(name, ".shader")));
}

} // namespace ovelin::engine
