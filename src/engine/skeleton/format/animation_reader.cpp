/*
 * Turns the animations of a rig source from JSON into timelines. A member of an animation either
 * holds keys for named bones or slots, or uses gestures, whose members are read by the same path
 * with a delay added. All keys for one property of one target end up in a single timeline, in
 * order of time. Bad input is reported through `Fail` on the value concerned; the code after those
 * calls relies on its not returning.
 */
#include "engine/skeleton/format/animation_reader.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "engine/assets/math_codecs.h"

namespace ovelin::engine {
namespace {

/// A gesture's time and its key's may add up to a hair over the length that they make on paper.
constexpr float TimeTolerance = 1e-4f;

// How one property is written. `Targets` selects the section in which its bones or slots are
// looked up. The limits count the values alone, without the time before them or the ease after
// them, and `Shape` is the form quoted in the error.
struct PropertyFormat {
    std::string_view Name;
    KeyedProperty Property;
    RigSection RigSource::*Targets;
    std::size_t MinValues;
    std::size_t MaxValues;
    std::string_view Shape;
};

constexpr PropertyFormat Properties[] = {
    {"position", KeyedProperty::Position, &RigSource::Bones, 2, 2, "[time, x, y]"},
    {"rotation", KeyedProperty::Rotation, &RigSource::Bones, 1, 1, "[time, degrees]"},
    {"scale", KeyedProperty::Scale, &RigSource::Bones, 1, 2, "[time, scale] or [time, x, y]"},
    {"color", KeyedProperty::Color, &RigSource::Slots, 1, 1, "[time, colour]"},
    {"alpha", KeyedProperty::Alpha, &RigSource::Slots, 1, 1, "[time, alpha]"},
    {"show", KeyedProperty::Picture, &RigSource::Slots, 1, 1, "[time, picture]"},
};

struct EaseName {
    std::string_view Name;
    KeyEase Ease;
};

constexpr EaseName Eases[] = {
    {"smooth", KeyEase::Smooth}, {"linear", KeyEase::Linear}, {"in", KeyEase::In},
    {"out", KeyEase::Out},       {"back", KeyEase::Back},     {"spring", KeyEase::Spring},
    {"step", KeyEase::Step},
};

KeyEase ReadEase(const JsonView& json) {
    const auto* found = std::ranges::find(Eases, json.AsString(), &EaseName::Name);
    if (found == std::end(Eases))
        json.Fail(fmt::format(R"(there is no ease "{}")", json.AsString()));
    return found->Ease;
}

/// Gathers the keys of one animation and of the gestures that it uses.
class AnimationReader {
public:
    explicit AnimationReader(const RigSource& source) : _source(source) {}

    // Moves the result out at the end, so a reader serves for one animation only.
    RigAnimation Read(const RigSection::Entry& entry) {
        const JsonView& json = entry.Latest();
        const JsonView length = json.At("length");
        _animation = {entry.Name, length.AsFloat(), std::nullopt, {}};
        // `Playback` takes a loop's time modulo this length, so 0 must not get through.
        if (_animation.Duration <= 0) length.Fail("expected a length above 0");

        for (const auto& [key, value] : json.Members()) {
            if (key == "mix") _animation.Mix = ReadSeconds(value);
            else if (key != "length") AddMember(key, value, 0);
        }
        // Checked once everything is merged, since the delay of a gesture can push its keys past
        // the end. The last key is the latest, and no timeline is without keys.
        for (const Timeline& timeline : _animation.Timelines) {
            const float last = timeline.Keys.back().Time;
            if (last > _animation.Duration + TimeTolerance) {
                length.Fail(fmt::format("there is a key after the end, at {:g}", last));
            }
        }
        return std::move(_animation);
    }

private:
    // `delay` is the start of the enclosing gesture within the animation, and 0 at the top.
    void AddMember(std::string_view key, const JsonView& value, float delay) {
        if (key != "with") {
            AddTimelines(key, value, delay);
            return;
        }
        for (const JsonView& use : value.Items()) AddGesture(use, delay);
    }

    void AddGesture(const JsonView& use, float delay) {
        const std::vector<JsonView> items = use.Items();
        if (items.size() != 2) use.Fail("expected [time, gesture]");
        // Delays add up through nested gestures: one at 0.25 within another at 0.5 starts at 0.75.
        const float start = delay + ReadSeconds(items[0]);
        const std::size_t gesture = _source.Gestures.IndexOf(items[1]);
        // Looks only at the gestures now being read. Using one twice in a row is fine, but a
        // gesture that leads back to itself would recurse without end.
        if (std::ranges::count(_openGestures, gesture) > 0) use.Fail("the gesture uses itself");

        _openGestures.push_back(gesture);
        for (const auto& [key, value] : _source.Gestures.Entries()[gesture].Latest().Members()) {
            AddMember(key, value, start);
        }
        _openGestures.pop_back();
    }

    void AddTimelines(std::string_view name, const JsonView& json, float delay) {
        // The last dot divides the name, so a target may contain dots: "arm.left.rotation" is the
        // rotation of "arm.left". Without a dot, the whole name is searched for and then rejected
        // below.
        const std::size_t dot = name.rfind('.');
        const auto* format =
            std::ranges::find(Properties, name.substr(dot + 1), &PropertyFormat::Name);
        if (dot == std::string_view::npos || format == std::end(Properties)) {
            json.Fail(R"(expected a timeline's name, such as "body.scale")");
        }

        // Read once, without the delay, and then merged into the timeline of each target.
        const std::vector<TimelineKey> keys = ReadKeys(json, *format);
        // Goes through the targets between commas. In "body,head.scale" the dot is at 9: the first
        // round takes 0 to 4, the second 5 to 9, and `begin` is then 10, which ends the loop.
        for (std::size_t begin = 0; begin <= dot;) {
            const std::size_t end = std::min(name.find(',', begin), dot);
            const std::size_t target =
                (_source.*format->Targets).IndexOf(name.substr(begin, end - begin), json);
            Merge(keys, delay, TimelineOf(format->Property, static_cast<int>(target)));
            begin = end + 1;
        }
    }

    std::vector<TimelineKey> ReadKeys(const JsonView& json, const PropertyFormat& format) const {
        std::vector<TimelineKey> keys;
        for (const JsonView& item : json.Items()) {
            const TimelineKey key = ReadKey(item, format);
            // Within one list two keys may not share a time; that can come about only when lists
            // are merged.
            if (!keys.empty() && key.Time <= keys.back().Time)
                item.Fail("keys must be in order of time");
            keys.push_back(key);
        }
        if (keys.empty()) json.Fail("expected at least one key");
        return keys;
    }

    TimelineKey ReadKey(const JsonView& json, const PropertyFormat& format) const {
        std::vector<JsonView> items = json.Items();
        TimelineKey key;
        if (format.Property == KeyedProperty::Picture) {
            // A picture's value is an index, and anything between two indices would be some other
            // picture. An ease written here is not taken off, so it fails the count below.
            key.Ease = KeyEase::Step;
        } else if (items.size() > 2 && items.back().IsString()) {
            key.Ease = ReadEase(items.back());
            items.pop_back();
        }
        // The time is still among the items, hence the shift by one: a scale, with 1 to 2 values,
        // needs 2 or 3 items.
        if (items.size() <= format.MinValues || items.size() > format.MaxValues + 1) {
            json.Fail(fmt::format("expected {}", format.Shape));
        }
        key.Time = ReadSeconds(items.front());
        key.Value = ReadValue(std::span(items).subspan(1), format.Property);
        return key;
    }

    // `values` must not be empty, which the count in `ReadKey` ensures.
    Vec3 ReadValue(std::span<const JsonView> values, KeyedProperty property) const {
        const JsonView& first = values.front();
        if (property == KeyedProperty::Color) return ReadSlotTint(first);
        // A lone value is both first and last, so a scale of [0, 2] becomes (2, 2). For a rotation
        // or an alpha only x is used later.
        if (property != KeyedProperty::Picture)
            return {first.AsFloat(), values.back().AsFloat(), 0};
        // The index travels as a float and is turned back into an int by `Timeline::Blend`.
        return Vec3(first.IsNull() ? NoPicture
                                   : static_cast<float>(_source.Pictures.IndexOf(first)));
    }

    // Keeps one timeline for each property of a target. `Blend` adds its share to the pose, so two
    // of them for the same property would both be added. The reference holds only until another
    // timeline is appended.
    Timeline& TimelineOf(KeyedProperty property, int target) {
        for (Timeline& timeline : _animation.Timelines) {
            if (timeline.Property == property && timeline.Target == target) return timeline;
        }
        return _animation.Timelines.emplace_back(Timeline{property, target, {}});
    }

    static void Merge(const std::vector<TimelineKey>& keys, float delay, Timeline& timeline) {
        for (TimelineKey key : keys) {
            key.Time += delay;
            // A key goes after those already at its time, so it takes effect from that moment.
            // Keys at 0 and 1, joined by the same keys delayed by 1, give 0, 1, 1, 2, with a jump
            // at 1.
            const auto later =
                std::ranges::upper_bound(timeline.Keys, key.Time, {}, &TimelineKey::Time);
            timeline.Keys.insert(later, key);
        }
    }

    const RigSource& _source;
    RigAnimation _animation;
    // A stack of the gestures being read, outermost first.
    std::vector<std::size_t> _openGestures;
};

} // namespace

std::vector<RigAnimationPtr> ReadAnimations(const RigSource& source) {
    std::vector<RigAnimationPtr> animations;
    for (const auto& entry : source.Animations.Entries()) {
        // Each animation gets a reader of its own, and the result keeps the order of the entries.
        animations.push_back(std::make_shared<RigAnimation>(AnimationReader(source).Read(entry)));
    }
    return animations;
}

Vec3 ReadSlotTint(const JsonView& json) {
    const auto color = FromJson<Color>(json);
    // Only the colour is taken, as a slot's alpha is a property with its own timeline.
    return {color.R, color.G, color.B};
}

} // namespace ovelin::engine
