/*
 * Indexes the files below each root's `Assets` folder once, at construction, and loads assets on
 * demand. Load keeps what it made under its type and name, and a loader may call back into it for
 * the assets that its own one needs. JSON fields that name an asset reach the same store through
 * ReadAsset.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/error.h"

namespace ovelin::engine {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::error_code ignored;
    const std::ifstream file(path, std::ios::binary);
    // On some platforms a folder can be opened as a stream, so the kind of file is checked too.
    // The overload with an error code does not throw, which leaves DataError as the one failure.
    if (!file || !fs::is_regular_file(path, ignored)) {
        throw DataError(fmt::format("{}: cannot be read", path.string()));
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

Assets::Assets(const std::vector<fs::path>& roots) {
    for (const fs::path& root : roots) Index(root);
}

void Assets::Index(const fs::path& root) {
    const fs::path folder = root / "Assets";
    // Collected for this root alone: two files of one name here end up in one list, which FindFile
    // rejects.
    decltype(_filesByName) filesByName;
    try {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const fs::path& file = entry.path();
            filesByName[file.filename().string()].push_back(file);
            _filesByPath.emplace("Assets/" + file.lexically_relative(folder).generic_string(),
                                 file);
        }
    } catch (const fs::filesystem_error& error) {
        throw DataError(fmt::format("{}: {}", folder.string(), error.code().message()));
    }
    // Merging skips names that are already present. If two roots both have `hero.svg`, the first
    // root's file is kept and there is no clash.
    _filesByName.merge(filesByName);
}

std::shared_ptr<Asset> Assets::Load(const std::string& name, const std::type_info& kind,
                                    detail::AssetLoader loader) {
    // The empty entry goes in before the loader runs. If A needs B and B needs A, the inner Load
    // finds A's entry still empty and throws instead of recursing without end. Map iterators
    // survive the insertions of nested loads.
    const auto [entry, isNew] = _loaded.try_emplace(Key(kind, name));
    if (!isNew) {
        if (!entry->second) throw DataError(fmt::format("The asset \"{}\" needs itself", name));
        return entry->second;
    }
    try {
        entry->second = loader(*this, name);
    } catch (...) {
        // Otherwise the empty entry would stay, and the next attempt would report that the asset
        // needs itself.
        _loaded.erase(entry);
        throw;
    }
    // Set only now, so Name() is still empty while the loader runs.
    entry->second->_name = name;
    return entry->second;
}

// An asset still loading has an empty pointer with a use count of 0, not 1, so its entry stays.
void Assets::UnloadUnused() {
    // Again and again, since an asset that goes may have been the last to hold another.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    while (std::erase_if(_loaded, isUnused) > 0) {
    }
}

std::optional<fs::path> Assets::FindFile(std::string_view name, std::string_view extension) const {
    const auto found = _filesByName.find(fmt::format("{}{}", name, extension));
    if (found == _filesByName.end()) return std::nullopt;
    const auto& files = found->second;
    // Raised on lookup and not while indexing, so a clash matters only to those who ask for that
    // name.
    if (files.size() > 1) {
        throw DataError(
            fmt::format("{} and {} share a name", files[0].string(), files[1].string()));
    }
    return files.front();
}

fs::path Assets::File(std::string_view name, std::string_view extension) const {
    auto file = FindFile(name, extension);
    if (!file) throw DataError(fmt::format("There is no asset \"{}{}\"", name, extension));
    return std::move(*file);
}

JsonView Assets::ReadJson(std::string_view name, std::string_view extension) const {
    const fs::path file = File(name, extension);
    return JsonView::Parse(ReadFile(file), file.string());
}

std::optional<fs::path> Assets::FindPath(std::string_view path) const {
    const auto found = _filesByPath.find(path);
    if (found == _filesByPath.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Assets::Names(std::string_view extension) const {
    std::vector<std::string> names;
    // A name that several files share is listed once and does not throw here.
    for (const auto& [fileName, files] : _filesByName) {
        if (files.front().extension() == extension) names.push_back(files.front().stem().string());
    }
    return names;
}

std::shared_ptr<Asset> detail::ReadAsset(const JsonView& json, const JsonContext& context,
                                         const std::type_info& kind, AssetLoader loader) {
    if (json.IsNull()) return nullptr;
    const std::string& name = json.AsString();
    if (!context.Library) json.Fail("an asset cannot be named here");
    try {
        return context.Library->Load(name, kind, loader);
    } catch (const DataError& error) {
        // Fails through the field, so the error is tied to the place that named the asset.
        json.Fail(error.what());
    }
}

} // namespace ovelin::engine
