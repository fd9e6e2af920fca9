#include "engine/platform/loaded_libraries.h"

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace ovelin::engine {

void KeepLibrariesLoaded() {
    // Only listed here, since the loader is locked meanwhile.
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);

    for (const std::string& library : libraries) {
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace ovelin::engine
