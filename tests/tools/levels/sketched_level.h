#pragma once

#include <string_view>

#include "levels/authoring/design/draft.h"
#include "support/project_root.h"

namespace ovelin::levels {

/// A sketch, open on a workbench of its own.
struct SketchedLevel {
    explicit SketchedLevel(std::string_view text)
        : Level(Bench, Sketch::Parse(text, "Test.sketch"), /*chapter=*/1) {}

    Workbench Bench{test::ProjectRoot()};
    Draft Level;
};

} // namespace ovelin::levels
