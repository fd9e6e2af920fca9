#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"

namespace ovelin::engine {

/// The whole of a file. Throws a `DataError` that names it when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Finds asset files and keeps what was loaded from them.
///
/// An asset's name is its file's name without the extension, in whatever folder below `Assets/`
/// the file lies. Names are only ever looked up, never joined into a path.
class Assets {
public:
    /// Each root is a folder that holds an `Assets` folder. Earlier roots hide later ones.
    explicit Assets(const std::vector<std::filesystem::path>& roots);

    /// Loads the asset on first use; every caller shares it. Throws `DataError`.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(Load(name, typeid(T), &detail::LoadAsset<T>));
    }
    std::shared_ptr<Asset> Load(const std::string& name, const std::type_info& kind,
                                detail::AssetLoader loader);

    /// Forgets the assets that nobody else holds.
    void UnloadUnused();
    void UnloadAll() { _loaded.clear(); }

    /// The file of that name and extension (".svg"). Throws when two files of a root share it.
    std::optional<std::filesystem::path> FindFile(std::string_view name,
                                                  std::string_view extension) const;
    /// The same, but a missing file is a `DataError`.
    std::filesystem::path File(std::string_view name, std::string_view extension) const;
    JsonView ReadJson(std::string_view name, std::string_view extension) const;

    /// The file at a path such as "Assets/Scenes/MainMenu.scene".
    std::optional<std::filesystem::path> FindPath(std::string_view path) const;

    /// The names of all files with an extension, sorted.
    std::vector<std::string> Names(std::string_view extension) const;

private:
    using Key = std::pair<std::type_index, std::string>;

    void Index(const std::filesystem::path& root);

    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> _filesByName;
    std::map<std::string, std::filesystem::path, std::less<>> _filesByPath;
    /// An empty entry marks an asset that is being loaded.
    std::map<Key, std::shared_ptr<Asset>> _loaded;
};

} // namespace ovelin::engine
