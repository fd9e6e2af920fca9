#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json_view.h"

namespace ovelin::engine {

class Assets;

/// The entries of one section of a rig, such as its bones, gathered from all the files it extends.
class RigSection {
public:
    struct Entry {
        std::string Name;
        /// What each file says of it, the base first.
        std::vector<JsonView> Versions;

        const JsonView& Latest() const { return Versions.back(); }
    };

    /// `kind` is what errors call an entry.
    explicit RigSection(std::string_view kind) : _kind(kind) {}

    const std::vector<Entry>& Entries() const { return _entries; }

    /// Takes in the members of an object; an absent one adds nothing.
    void Extend(const std::optional<JsonView>& object);
    /// The same, but every member must be an entry already.
    void Override(const std::optional<JsonView>& object);

    /// An unknown name is an error at `place`.
    std::size_t IndexOf(std::string_view name, const JsonView& place) const;
    std::size_t IndexOf(const JsonView& name) const { return IndexOf(name.AsString(), name); }

private:
    std::string_view _kind;
    std::vector<Entry> _entries;
};

/// The JSON of a rig laid over that of the rigs it extends, not yet checked for sense.
struct RigSource {
    static RigSource Read(const Assets& assets, const std::string& name);

    std::optional<JsonView> Mix;
    std::optional<JsonView> DefaultSkin;
    RigSection Colors{"colour"};
    RigSection Bones{"bone"};
    RigSection Pictures{"picture"};
    RigSection Slots{"slot"};
    RigSection Skins{"skin"};
    RigSection Gestures{"gesture"};
    RigSection Animations{"animation"};
};

/// Fails at the first member of `object` that has none of these names.
void RequireKnownKeys(const JsonView& object, std::initializer_list<std::string_view> keys);

/// A number that is not negative.
float ReadSeconds(const JsonView& json);

} // namespace ovelin::engine
