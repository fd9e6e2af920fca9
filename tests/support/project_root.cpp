#include "support/project_root.h"

namespace ovelin::test {

std::filesystem::path ProjectRoot() {
    return OVELIN_PROJECT_ROOT;
}

} // namespace ovelin::test
