#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json_view.h"
#include "engine/assets/json_writer.h"

namespace ovelin::engine {

class Assets;
class SceneObject;

/// How values are read and written, and what names in them refer to.
struct JsonContext {
    /// Where assets are looked up by name.
    Assets* Library = nullptr;
    /// The object from which paths to other scene objects start, and the top of its file.
    SceneObject* Owner = nullptr;
    SceneObject* Root = nullptr;
    /// For saves and messages: enumerations are numbers, and unknown keys are passed over.
    /// Authored files name their enumerators, and an unknown key in them is a mistake.
    bool IsStoredData = false;
};

/// Specialised with static `Read(json, value, context)` and `Write(writer, value, context)` for
/// every type that can be a field; see json_codecs.h.
template <class T>
struct JsonCodec;

/// The fields of a record or component, which lists them once for reading and writing:
///
///     void Fields(FieldList& fields) { fields.Add("Delay", Delay).Add("Target", Target); }
class FieldList {
public:
    /// `name` must be a literal.
    template <class T>
    FieldList& Add(std::string_view name, T& value) {
        _fields.push_back({name, &value, &ReadAs<T>, &WriteAs<T>});
        return *this;
    }

    /// Reads the members of an object. A field that is absent keeps its value.
    void Read(const JsonView& json, const JsonContext& context) const;
    void Write(JsonWriter& writer, const JsonContext& context) const;

private:
    struct Field {
        std::string_view Name;
        void* Value;
        void (*Read)(const JsonView&, void*, const JsonContext&);
        void (*Write)(JsonWriter&, const void*, const JsonContext&);
    };

    template <class T>
    static void ReadAs(const JsonView& json, void* value, const JsonContext& context) {
        JsonCodec<T>::Read(json, *static_cast<T*>(value), context);
    }

    template <class T>
    static void WriteAs(JsonWriter& writer, const void* value, const JsonContext& context) {
        JsonCodec<T>::Write(writer, *static_cast<const T*>(value), context);
    }

    std::vector<Field> _fields;
};

template <class T>
T FromJson(const JsonView& json, const JsonContext& context = {}) {
    T value{};
    JsonCodec<T>::Read(json, value, context);
    return value;
}

template <class T>
std::string ToJson(const T& value, const JsonContext& context = {}) {
    JsonWriter writer;
    JsonCodec<T>::Write(writer, value, context);
    return writer.Text();
}

} // namespace ovelin::engine
