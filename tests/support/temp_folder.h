#pragma once

#include <filesystem>
#include <string_view>

namespace ovelin::test {

/// An empty folder of its own, removed with the object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file below the folder, making the folders on its way, and gives its full path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view content) const;

private:
    std::filesystem::path _path;
};

} // namespace ovelin::test
