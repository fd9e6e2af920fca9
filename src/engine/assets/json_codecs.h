/*
 * Supplies the codecs for plain values, containers, records and enumerations. Vectors and
 * optionals pass their content on to its own codec, so they can be nested, and records do the same
 * for each field through a FieldList. The constraints choose the codec at compile time, so a type
 * should satisfy only one of them.
 */
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/fields.h"

namespace ovelin::engine {

// `bool` is an integral type too. This full specialisation is preferred over the constrained one
// below, which would write it as a number.
template <>
struct JsonCodec<bool> {
    static void Read(const JsonView& json, bool& value, const JsonContext&) {
        value = json.AsBool();
    }
    static void Write(JsonWriter& writer, bool value, const JsonContext&) { writer.Bool(value); }
};

template <std::integral T>
struct JsonCodec<T> {
    // `digits` leaves out the sign bit: a signed 64-bit type has 63 and passes, an unsigned one
    // has 64 and does not.
    static_assert(std::numeric_limits<T>::digits < 64, "Use a signed or narrower type");

    static void Read(const JsonView& json, T& value, const JsonContext&) {
        using Limits = std::numeric_limits<T>;
        // The limits of T go along with the request, 0 and 255 for an unsigned byte, because the
        // cast by itself would wrap silently.
        value = static_cast<T>(json.AsInteger(Limits::min(), Limits::max()));
    }
    static void Write(JsonWriter& writer, T value, const JsonContext&) { writer.Integer(value); }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Read(const JsonView& json, T& value, const JsonContext&) {
        if constexpr (std::same_as<T, float>) value = json.AsFloat();
        else value = json.AsDouble();
    }
    static void Write(JsonWriter& writer, T value, const JsonContext&) { writer.Number(value); }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const JsonView& json, std::string& value, const JsonContext&) {
        value = json.AsString();
    }
    static void Write(JsonWriter& writer, const std::string& value, const JsonContext&) {
        writer.String(value);
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const JsonView& json, std::vector<T>& values, const JsonContext& context) {
        // The array replaces the old items instead of adding to them. Each item starts from a
        // fresh T, so a field absent from a record gets its default and not the value of an
        // earlier item. A failure part way leaves the items read so far.
        values.clear();
        for (const JsonView& item : json.Items()) values.push_back(FromJson<T>(item, context));
    }
    static void Write(JsonWriter& writer, const std::vector<T>& values,
                      const JsonContext& context) {
        writer.BeginArray();
        for (const T& value : values) JsonCodec<T>::Write(writer, value, context);
        writer.EndArray();
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonView& json, std::optional<T>& value, const JsonContext& context) {
        // Null is the empty optional. Any other value is read into a new T, so unlike a plain
        // record field, an optional record does not keep old values for absent members.
        if (json.IsNull()) value.reset();
        else value = FromJson<T>(json, context);
    }
    static void Write(JsonWriter& writer, const std::optional<T>& value,
                      const JsonContext& context) {
        // Content that itself writes null, such as an empty asset pointer, reads back as an empty
        // optional.
        if (value) JsonCodec<T>::Write(writer, *value, context);
        else writer.Null();
    }
};

/// A class that lists its fields.
template <class T>
concept Record = requires(T& record, FieldList& fields) {
    record.Fields(fields);
};

template <Record T>
struct JsonCodec<T> {
    static void Read(const JsonView& json, T& record, const JsonContext& context) {
        // Goes into the existing record, whose absent fields therefore keep their values.
        FieldsOf(record).Read(json, context);
    }
    static void Write(JsonWriter& writer, const T& record, const JsonContext& context) {
        // One list serves both directions, and writing changes nothing through it.
        FieldsOf(const_cast<T&>(record)).Write(writer, context);
    }
    // The list holds pointers into `record` and must not outlive it. Both callers use it up within
    // one expression.
    static FieldList FieldsOf(T& record) {
        FieldList fields;
        record.Fields(fields);
        return fields;
    }
};

/// One enumerator with its name. An enumeration can be a field once its namespace has
///
///     inline EnumNames NamesOf(Side) { return {{Side::Left, "Left"}, {Side::Right, "Right"}}; }
struct EnumName {
    template <class Enum>
    EnumName(Enum value, std::string_view name) : Value(static_cast<int>(value)), Name(name) {}

    int Value;
    // A view, so the name must outlive the list; literals do.
    std::string_view Name;
};

using EnumNames = std::vector<EnumName>;

namespace detail {
int ReadEnum(const JsonView& json, const EnumNames& names);
void WriteEnum(JsonWriter& writer, int value, const EnumNames& names, const JsonContext& context);
} // namespace detail

// An enumeration without NamesOf matches no codec here, so using it as a field does not compile
// unless it has a codec of its own.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    NamesOf(value);
};

/// Reads a name or a number; either must be one of the enumerators.
template <NamedEnum T>
struct JsonCodec<T> {
    static void Read(const JsonView& json, T& value, const JsonContext&) {
        // The argument serves only to find the overload in the enumeration's namespace, so it does
        // not matter whether T{} is one of the enumerators.
        value = static_cast<T>(detail::ReadEnum(json, NamesOf(T{})));
    }
    static void Write(JsonWriter& writer, T value, const JsonContext& context) {
        detail::WriteEnum(writer, static_cast<int>(value), NamesOf(value), context);
    }
};

} // namespace ovelin::engine
