/*
 * Makes a uniquely named folder under the system's temporary path, writes test files into it and
 * deletes the whole tree at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace ovelin::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "ovelin-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a mutable buffer, which then holds the real
    // path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TempFolder::Write(const fs::path& file, std::string_view content) const {
    fs::path path = _path / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace ovelin::test
