/*
 * Wraps the JSON that the assets read for a template name; no scene object is made.
 */
#include "engine/scene/object_template.h"

#include "engine/assets/assets.h"

namespace ovelin::engine {

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(Assets& assets, const std::string& name) {
    return std::make_shared<ObjectTemplate>(assets.ReadJson(name, Extension));
}

} // namespace ovelin::engine
