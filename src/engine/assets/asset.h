#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/fields.h"

namespace ovelin::engine {

/// The base of everything that `Assets` loads by name. Each kind has a
///
///     static std::shared_ptr<Kind> Load(Assets& assets, const std::string& name);
///
/// that throws `DataError` when the asset is missing or damaged.
class Asset {
public:
    virtual ~Asset() = default;

    /// The name that it was loaded by; empty for one made in code.
    const std::string& Name() const { return _name; }

private:
    friend class Assets;

    std::string _name;
};

namespace detail {

using AssetLoader = std::shared_ptr<Asset> (*)(Assets&, const std::string&);

template <class T>
std::shared_ptr<Asset> LoadAsset(Assets& assets, const std::string& name) {
    return T::Load(assets, name);
}

std::shared_ptr<Asset> ReadAsset(const JsonView& json, const JsonContext& context,
                                 const std::type_info& kind, AssetLoader loader);

} // namespace detail

/// A field that holds an asset is its name, or null.
template <std::derived_from<Asset> T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const JsonView& json, std::shared_ptr<T>& asset, const JsonContext& context) {
        asset = std::static_pointer_cast<T>(
            detail::ReadAsset(json, context, typeid(T), &detail::LoadAsset<T>));
    }
    static void Write(JsonWriter& writer, const std::shared_ptr<T>& asset, const JsonContext&) {
        if (asset) writer.String(asset->Name());
        else writer.Null();
    }
};

} // namespace ovelin::engine
