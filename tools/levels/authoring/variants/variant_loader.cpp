/*
 * Turns the editors on the sockets of the loaded scenes into one run of bytes, and builds them
 * again from it. `CreateVariantData` and `LoadVariant` mirror each other: socket id, class name
 * and state go out and come back in the same order, with no count in front, so a change to one
 * side needs the same change to the other. The id is the only link from a record to its socket,
 * and the class name picks the `EditorClass` that creates the editor.
 */
#include "levels/authoring/variants/variant_loader.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "board/editors/socket_editors.h"
#include "board/sockets/socket_view.h"
#include "engine/core/error.h"

namespace ovelin::levels {
namespace {

using board::SocketView;

constexpr int IdBits = 32;
constexpr int ByteBits = 8;
constexpr int GroupBits = 7;
// The top bit of a length byte, set while more groups follow.
constexpr std::uint8_t MoreGroups = 1 << GroupBits;

void WriteId(std::vector<std::uint8_t>& data, int id) {
    for (int shift = 0; shift < IdBits; shift += ByteBits)
        data.push_back(static_cast<std::uint8_t>(id >> shift));
}

void WriteText(std::vector<std::uint8_t>& data, std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 goes out as 172 and 2: its low seven bits, 44, with the flag of 128, then
    // 300 >> 7. A length below 128 takes one byte.
    for (; length >= MoreGroups; length >>= GroupBits)
        data.push_back(static_cast<std::uint8_t>(length | MoreGroups));
    data.push_back(static_cast<std::uint8_t>(length));
    data.insert(data.end(), text.begin(), text.end());
}

class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> data) : _rest(data) {}

    bool IsAtEnd() const { return _rest.empty(); }

    int ReadId() {
        // Gathered unsigned, so that the top byte of a negative id can be shifted into place
        // before the cast back.
        std::uint32_t id = 0;
        for (int shift = 0; shift < IdBits; shift += ByteBits)
            id |= std::uint32_t{Take(1).front()} << shift;
        return static_cast<int>(id);
    }

    std::string ReadText() {
        std::size_t length = 0;
        // The shifts 0 to 28 allow five groups, so a length whose fifth byte still has the flag
        // ends in the error below.
        for (int shift = 0; shift < IdBits; shift += GroupBits) {
            const std::size_t group = Take(1).front();
            length |= (group % MoreGroups) << shift;
            if (group >= MoreGroups) continue;
            const auto bytes = Take(length);
            return {bytes.begin(), bytes.end()};
        }
        throw DataError("The variant has a text of an impossible length");
    }

private:
    std::span<const std::uint8_t> Take(std::size_t count) {
        // Checked before the slicing, since `subspan` and `first` are undefined past the end.
        if (count > _rest.size()) throw DataError("The variant ends within a record");
        return std::exchange(_rest, _rest.subspan(count)).first(count);
    }

    std::span<const std::uint8_t> _rest;
};

SceneObject& FindSocket(const std::vector<SocketView*>& views, int id) {
    // No match and several are both refused, as either leaves open where the editor belongs.
    if (const auto count = std::ranges::count(views, id, &SocketView::ViewSocketId); count != 1)
        throw DataError(fmt::format("The variant's socket {} fits {} sockets", id, count));
    return (*std::ranges::find(views, id, &SocketView::ViewSocketId))->Object();
}

const EditorClass& FindClass(const std::string& fullName) {
    const auto classes = EditorClass::All();
    const auto found = std::ranges::find(classes, fullName, &EditorClass::FullName);
    if (found == classes.end())
        throw DataError(fmt::format("The variant has the unknown editor \"{}\"", fullName));
    return *found;
}

} // namespace

void VariantLoader::CheckIds() const {
    std::set<int> ids;
    for (const SocketView* view : _scenes.FindComponents<SocketView>()) {
        if (!ids.insert(view->ViewSocketId).second) throw DataError("ViewId сокетов не уникальны");
    }
}

std::vector<std::uint8_t> VariantLoader::CreateVariantData() const {
    CheckIds();

    std::vector<std::uint8_t> data;
    for (const SocketView* view : _scenes.FindComponents<SocketView>()) {
        for (const EditorClass& type : GetSocketEditorsTypes()) {
            for (Component* editor : view->Object().GetComponents<Component>()) {
                // Compares the exact class, so an editor of a derived class is not written under
                // the name of its base as well.
                if (typeid(*editor) != *type.Type) continue;
                WriteId(data, view->ViewSocketId);
                WriteText(data, type.FullName());
                WriteText(data, WriteState(*editor));
            }
        }
    }
    return data;
}

void VariantLoader::LoadVariant(std::span<const std::uint8_t> data) const {
    const std::vector<SocketView*> views = _scenes.FindComponents<SocketView>();

    // Each record becomes a detached editor before the scene is touched, so an error in the last
    // one still leaves the present editors in place. Empty data gives no records, and so just
    // clears the sockets.
    std::vector<std::pair<SceneObject*, std::shared_ptr<Component>>> records;
    for (RecordReader reader(data); !reader.IsAtEnd();) {
        SceneObject& socket = FindSocket(views, reader.ReadId());
        const std::shared_ptr<Component> editor = FindClass(reader.ReadText()).Create();
        ReadState(*editor, reader.ReadText());
        records.emplace_back(&socket, editor);
    }

    for (const SocketView* view : views) {
        for (auto* editor : view->Object().GetComponents<board::ISocketEditor>())
            dynamic_cast<Component&>(*editor).DestroyNow();
    }
    for (const auto& [socket, editor] : records) socket->Attach(editor);
}

} // namespace ovelin::levels
