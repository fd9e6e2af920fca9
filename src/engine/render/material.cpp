/*
 * Reads materials from JSON and keeps their properties in one map from name to variant. The typed
 * getters and setters all go through `Get` and `Set`, with a colour converted to a `Vec4` on the
 * way in and back on the way out.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/assets/math_codecs.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace ovelin::engine {
namespace {

// The form of the value decides its type: 0.5 is a float, an array or a string such as "#ff0000"
// is a colour, and any other string names a texture. Numbers and arrays are ruled out before the
// value is read as a string.
void ReadProperty(Material& material, std::string_view name, const JsonView& json,
                  const JsonContext& context) {
    if (json.IsNumber()) {
        material.SetFloat(name, json.AsFloat());
    } else if (json.IsArray() || json.AsString().starts_with('#')) {
        material.SetColor(name, FromJson<Color>(json));
    } else {
        material.SetTexture(name, FromJson<std::shared_ptr<Texture>>(json, context));
    }
}

} // namespace

std::shared_ptr<Material> Material::Load(Assets& assets, const std::string& name) {
    auto material = std::make_shared<Material>();
    const JsonContext context{.Library = &assets};
    const JsonView file = assets.ReadJson(name, ".material");
    // A field that the file leaves out keeps the default of a new material.
    for (const auto& [key, json] : file.Members()) {
        if (key == "Shader") {
            material->CustomShader = FromJson<std::shared_ptr<Shader>>(json, context);
        } else if (key == "Blend") {
            material->Blend = FromJson<BlendMode>(json);
        } else if (key == "TextureScale") {
            material->TextureScale = FromJson<Vec2>(json);
        } else if (key == "Properties") {
            for (const auto& [property, value] : json.Members()) {
                ReadProperty(*material, property, value, context);
            }
        } else {
            // A misspelt key is reported here instead of being passed over.
            json.Fail("a material has no such field");
        }
    }
    return material;
}

// A property of another type counts as not set: after `SetFloat("_Color", 0)`,
// `GetColor("_Color")` still gives white. `T` has to be one of the variant's types, which is why
// `GetColor` asks for a `Vec4`.
template <class T>
T Material::Get(std::string_view name, T fallback) const {
    const auto found = _properties.find(name);
    const T* value = found == _properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// The map compares without building a `std::string`, so a key is allocated only for a new
// property. Replacing a value may also change its type.
void Material::Set(std::string_view name, Value value) {
    const auto found = _properties.find(name);
    if (found == _properties.end()) _properties.emplace(name, std::move(value));
    else found->second = std::move(value);
}

float Material::GetFloat(std::string_view name) const {
    return Get(name, 0.0f);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = Get(name, Vec4(1));
    return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return Get<std::shared_ptr<Texture>>(name, nullptr);
}

void Material::SetFloat(std::string_view name, float value) {
    Set(name, value);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    Set(name, value);
}

void Material::SetColor(std::string_view name, Color value) {
    Set(name, Vec4(value.R, value.G, value.B, value.A));
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(name, std::move(texture));
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(MainTextureName, std::move(texture));
}

} // namespace ovelin::engine
