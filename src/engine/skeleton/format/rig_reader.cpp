/*
 * Turns the merged JSON of a rig into a `RigData`. `RigSource` gathers the sections first; bones,
 * slots, skins and animations are then read from it, and names become indices. These indices fit
 * the results because each list is built in the order of its section's entries. Bones are merged
 * key by key over their versions, while pictures, slots and skins take the latest version whole.
 */
#include "engine/skeleton/format/rig_reader.h"

#include "engine/assets/math_codecs.h"
#include "engine/render/sprites/sprite.h"
#include "engine/skeleton/format/animation_reader.h"

namespace ovelin::engine {
namespace {

/// Leaves `value` alone when the object lacks the key.
template <class T>
void ReadIfGiven(const JsonView& object, std::string_view key, T& value) {
    if (const auto json = object.Find(key)) value = FromJson<T>(*json);
}

// Goes through each version, not just the last, so a mistake in a base file is reported even where
// a later file replaces it. A version without a parent keeps the one set before.
std::vector<BoneData> ReadBones(const RigSection& section) {
    std::vector<BoneData> bones;
    for (const auto& entry : section.Entries()) {
        BoneData bone{entry.Name, std::nullopt};
        for (const JsonView& json : entry.Versions) {
            RequireKnownKeys(json, {"parent", "position", "rotation", "scale"});
            const auto parent = json.Find("parent");
            if (!parent) continue;
            bone.Parent = section.IndexOf(*parent);
            // The bone is not in the list yet, so `bones.size()` is its own index: the third bone
            // may name 0 or 1, but neither itself nor a later one. `Rig::PlaceBones` relies on
            // this to place the bones in one pass.
            if (*bone.Parent >= bones.size()) parent->Fail("a parent must come before its child");
        }
        bones.push_back(std::move(bone));
    }
    return bones;
}

// Later versions win key by key: if the base gives a position and a rotation, and a skin only a
// rotation, the base's position stays.
BonePose ReadRestingPlace(const RigSection::Entry& bone) {
    BonePose place;
    for (const JsonView& json : bone.Versions) {
        ReadIfGiven(json, "position", place.Position);
        ReadIfGiven(json, "rotation", place.Rotation);
        ReadIfGiven(json, "scale", place.Scale);
    }
    return place;
}

// A string that starts with `#` is the colour itself; any other names an entry of `colors`. Within
// a skin, that section already holds the skin's replacements.
Color ReadTint(const JsonView& json, const RigSection& colors) {
    if (json.AsString().starts_with('#')) return FromJson<Color>(json);
    return FromJson<Color>(colors.Entries()[colors.IndexOf(json)].Latest());
}

RigPicture ReadPicture(const JsonView& json, const RigSection& colors, Assets& assets) {
    RigPicture picture;
    const JsonView sprite = json.IsObject() ? json.At("sprite") : json;
    picture.Image = FromJson<std::shared_ptr<Sprite>>(sprite, {.Library = &assets});
    // The short form is the sprite alone: it has no keys to check, and position, scale and tint
    // keep their defaults.
    if (!json.IsObject()) return picture;

    RequireKnownKeys(json, {"sprite", "position", "scale", "tint"});
    ReadIfGiven(json, "position", picture.Position);
    ReadIfGiven(json, "scale", picture.Scale);
    if (const auto tint = json.Find("tint")) picture.Tint = ReadTint(*tint, colors);
    return picture;
}

// Adds one element for each entry, even a bone that gives no place, so that a bone or picture
// index means the same entry in each skin.
RigSkin ReadLook(std::string name, const RigSource& source, Assets& assets) {
    RigSkin skin{std::move(name), {}, {}};
    for (const auto& bone : source.Bones.Entries()) skin.Bones.push_back(ReadRestingPlace(bone));
    for (const auto& picture : source.Pictures.Entries()) {
        skin.Pictures.push_back(ReadPicture(picture.Latest(), source.Colors, assets));
    }
    return skin;
}

/// A skin is the rig's own look with some entries replaced, hence the copy of the source.
RigSkin ReadSkin(const RigSection::Entry& skin, RigSource source, Assets& assets) {
    const JsonView& json = skin.Latest();
    RequireKnownKeys(json, {"colors", "bones", "pictures"});
    // Checked here because `ReadRestingPlace` looks up just the keys it wants. `parent` is
    // refused, as the skins share one hierarchy.
    if (const auto bones = json.Find("bones")) {
        for (const auto& [name, bone] : bones->Members()) {
            RequireKnownKeys(bone, {"position", "rotation", "scale"});
        }
    }
    // New colours also reach pictures that the skin does not list, since `ReadLook` looks up the
    // tints anew.
    source.Colors.Override(json.Find("colors"));
    source.Bones.Override(json.Find("bones"));
    source.Pictures.Override(json.Find("pictures"));
    return ReadLook(skin.Name, source, assets);
}

SlotData ReadSlot(const JsonView& json, const RigSection& bones) {
    // `show`, `color` and `alpha` are accepted here but read by `ReadSlotPose`, which checks no
    // keys itself.
    RequireKnownKeys(json, {"bone", "show", "color", "alpha", "cut"});
    SlotData slot{bones.IndexOf(json.At("bone")), std::nullopt};
    if (const auto cut = json.Find("cut")) {
        RequireKnownKeys(*cut, {"bone", "offset"});
        slot.Cut = SlotCut{bones.IndexOf(cut->At("bone"))};
        ReadIfGiven(*cut, "offset", slot.Cut->Offset);
    }
    return slot;
}

SlotPose ReadSlotPose(const JsonView& json, const RigSection& pictures) {
    SlotPose pose;
    if (const auto color = json.Find("color")) pose.Tint = ReadSlotTint(*color);
    ReadIfGiven(json, "alpha", pose.Alpha);
    if (const auto picture = json.Find("show")) {
        pose.Picture = static_cast<int>(pictures.IndexOf(*picture));
        pose.Presence = 1;
    }
    return pose;
}

} // namespace

std::shared_ptr<RigData> ReadRig(Assets& assets, const std::string& name) {
    const RigSource source = RigSource::Read(assets, name);
    auto rig = std::make_shared<RigData>();

    rig->Bones = ReadBones(source.Bones);
    // One default pose for each bone. Where a bone rests is kept in the skin, and
    // `Rig::PlaceBones` combines the two.
    rig->SetupPose.Bones.resize(rig->Bones.size());
    for (const auto& slot : source.Slots.Entries()) {
        rig->Slots.push_back(ReadSlot(slot.Latest(), source.Bones));
        rig->SetupPose.Slots.push_back(ReadSlotPose(slot.Latest(), source.Pictures));
    }

    for (const auto& skin : source.Skins.Entries()) {
        rig->Skins.push_back(ReadSkin(skin, source, assets));
    }
    if (rig->Skins.empty()) rig->Skins.push_back(ReadLook("", source, assets));
    // Skins were added in the order of their section, so its index fits `rig->Skins`. A default
    // named in a rig without skins fails in this lookup.
    if (source.DefaultSkin) rig->DefaultSkin = source.Skins.IndexOf(*source.DefaultSkin);

    rig->Animations = ReadAnimations(source);
    if (source.Mix) rig->DefaultMix = ReadSeconds(*source.Mix);
    return rig;
}

} // namespace ovelin::engine
