#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/asset.h"
#include "engine/assets/json_codecs.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace ovelin::engine {

class Shader;
class Texture;

/// How what is drawn meets what lies below it.
enum class BlendMode { Alpha, Additive, Opaque };

inline EnumNames NamesOf(BlendMode) {
    return {{BlendMode::Alpha, "Alpha"},
            {BlendMode::Additive, "Additive"},
            {BlendMode::Opaque, "Opaque"}};
}

/// A `.material` file: a shader with values for its properties. Everyone who loads it shares it,
/// so change a `Copy` unless all of them are to change.
class Material final : public Asset {
public:
    static constexpr std::string_view MainColorName = "_Color";
    static constexpr std::string_view MainTextureName = "_MainTex";

    /// A colour is kept as a 4-vector.
    using Value = std::variant<float, Vec4, std::shared_ptr<Texture>>;
    using PropertyMap = std::map<std::string, Value, std::less<>>;

    static std::shared_ptr<Material> Load(Assets& assets, const std::string& name);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// Without one, the picture is multiplied by the colours and nothing more.
    std::shared_ptr<Shader> CustomShader;
    BlendMode Blend = BlendMode::Alpha;
    /// A mesh's or line's uv becomes uv * `TextureScale` + `TextureOffset`.
    Vec2 TextureScale{1};
    Vec2 TextureOffset{0};

    /// "_Color": it tints all that is drawn with the material. White when it is not set.
    Color MainColor() const { return GetColor(MainColorName); }
    void SetMainColor(Color color) { SetColor(MainColorName, color); }
    /// "_MainTex": the picture on whatever has no sprite.
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureName); }
    void SetMainTexture(std::shared_ptr<Texture> texture);

    /// A property that is not set reads as 0, white or null.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    const PropertyMap& Properties() const { return _properties; }

private:
    template <class T>
    T Get(std::string_view name, T fallback) const;
    void Set(std::string_view name, Value value);

    PropertyMap _properties;
};

} // namespace ovelin::engine
