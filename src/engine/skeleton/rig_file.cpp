// Reads a skeleton file. An error names the way to the entry that is at fault.
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/skeleton/rig.h"

namespace engine {
namespace {

using nlohmann::json;

/// Hands each member of an object that may be absent to `read`, with its name.
void ReadMembers(const json& parent, const std::string& key,
                 const std::function<void(const std::string&, const json&)>& read) {
    // An absent object reads as an empty one.
    if (!parent.contains(key)) return;
    for (const auto& [name, member] : parent.at(key).items()) {
        try {
            read(name, member);
        } catch (const std::exception& error) {
            // Each level puts its own step in front, so nested calls spell out the way:
            // "animations.walk: bones.arm: There is no bone ...".
            throw AssetError(fmt::format("{}.{}: {}", key, name, error.what()));
        }
    }
}

void ReadItems(const json& parent, const std::string& key, const std::function<void(const json&)>& read) {
    if (parent.contains(key)) assets::ReadEach(parent, key, read);
}

// `first` skips what stands before the pair: in the key [0.5, 10, 20], a `first` of 1 gives (10,
// 20). A list that is too short throws.
Vec2 ReadPair(const json& list, std::size_t first = 0) {
    return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

Rig::Placement ReadPlacement(const json& entry) {
    // What is left out has no effect: no offset, no turn, a scale of 1.
    return {.at = entry.contains("at") ? ReadPair(entry["at"]) : Vec2(0),
            .rotation = entry.value("rotation", 0.f),
            .scale = entry.contains("scale") ? ReadPair(entry["scale"]) : Vec2(1)};
}

Rig::Attachment ReadAttachment(const json& entry) {
    // A bare string is short for a sprite with the default matrix and colour.
    if (entry.is_string()) return {Sprite(entry.get<std::string>()), {}};
    return {Sprite(entry.at("sprite").get<std::string>()), ReadPlacement(entry).matrix(),
            ParseColor(entry.value("color", "#FFFFFF"))};
}

Ease ReadEase(const json& key, std::size_t index) {
    // The ease may be left off the end of a key.
    if (index >= key.size()) return Ease::InOutSine;
    if (const auto ease = ParseEase(key[index].get<std::string>())) return *ease;
    throw AssetError(fmt::format("There is no ease {}", key[index].dump()));
}

/// Keys are [time, value..., ease]; `readValue` takes a whole key.
template <class Value, class ReadValue>
void ReadTimeline(const json& parent, const std::string& property, int target,
                  std::vector<Rig::Timeline<Value>>& timelines, ReadValue readValue) {
    // The ease follows the time and the value, and a pair takes up two places: [time, x, y, ease]
    // against [time, value, ease].
    constexpr std::size_t kEaseIndex = std::is_same_v<Value, Vec2> ? 3 : 2;
    Rig::Timeline<Value> timeline{target};
    ReadItems(parent, property, [&](const json& key) {
        const float time = key.at(0);
        // `Sample` searches the keys by halves, so they must be sorted. Two keys may share a time,
        // which makes a jump: from that time on, the later of them counts.
        if (!timeline.keys.empty() && time < timeline.keys.back().time) throw AssetError("The key is out of order");
        timeline.keys.push_back({time, readValue(key), ReadEase(key, kEaseIndex)});
    });
    // An empty timeline is dropped here, because `Sample` and `LastKeyTime` read a key without
    // checking that there is one.
    if (!timeline.keys.empty()) timelines.push_back(std::move(timeline));
}

template <class... Timelines>
float LastKeyTime(const Timelines&... lists) {
    float last = 0;
    const auto include = [&last](const auto& timelines) {
        // Keys are in order, so the last one is also the latest. With no timelines at all the
        // result is 0.
        for (const auto& timeline : timelines) last = std::max(last, timeline.keys.back().time);
    };
    (include(lists), ...);
    return last;
}

// Builds a rig from its file in one pass, turning names into indexes as it goes. Whatever is
// referred to must be read first: bones, then slots, then animations, then skins. `Read` moves the
// rig out at the end, so a reader serves only once.
class RigReader {
public:
    explicit RigReader(const json& file) : _file(file) {}

    Rig Read() {
        ReadItems(_file, "bones", [this](const json& entry) { ReadBone(entry); });
        ReadItems(_file, "slots", [this](const json& entry) { ReadSlot(entry); });
        ReadMembers(_file, "animations", [this](auto& name, const json& entry) { ReadAnimation(name, entry); });

        // Skins come last: by now every attachment that can be shown has its index.
        Rig::Skin shared{"default"};
        // One row for each slot, with a place for each of its attachment names. `Dress` writes
        // into these by index and never enlarges them.
        for (const Rig::Slot& slot : _rig.slots) shared.attachments.emplace_back(slot.attachmentNames.size());
        Dress(shared, _file, "attachments");
        ReadItems(_file, "skins", [&](const json& entry) { ReadSkin(shared, entry); });
        // A file without skins gets the shared attachments as its only skin, so the list is never
        // empty.
        if (_rig.skins.empty()) _rig.skins.push_back(std::move(shared));
        return std::move(_rig);
    }

private:
    // An unknown name throws; inside `ReadMembers` the error also gets the way to the entry.
    int BoneIndex(const std::string& name) const { return IndexOfNamed(_rig.bones, "bone", name); }
    int SlotIndex(const std::string& name) const { return IndexOfNamed(_rig.slots, "slot", name); }

    // Gives a name its index within the slot, adding it when first met: "open", "closed", "open"
    // give 0, 1, 0. Names are only ever appended, so indexes already stored in poses and keys stay
    // right.
    int AttachmentIndex(int slot, const json& name) {
        // A null stands for showing nothing.
        if (name.is_null()) return Rig::kNone;
        auto& names = _rig.slots[slot].attachmentNames;
        const auto index = std::ranges::find(names, name.get<std::string>()) - names.begin();
        if (index == std::ssize(names)) names.push_back(name);
        return static_cast<int>(index);
    }

    void ReadBone(const json& entry) {
        // Only bones read so far can be found, so a bone that names itself or a later one as its
        // parent throws. This is what keeps parents before their children.
        const int parent = entry.contains("parent") ? BoneIndex(entry["parent"]) : Rig::kNone;
        _rig.bones.push_back({entry.at("name"), parent});
        // Grows in step with `bones`, so one index serves both.
        _rig.setup.bones.push_back(ReadPlacement(entry));
    }

    void ReadSlot(const json& entry) {
        // Taken before the push, so it is the index of the slot about to be added.
        const int slot = static_cast<int>(_rig.slots.size());
        _rig.slots.push_back({entry.at("name"), BoneIndex(entry.at("bone"))});
        // The slot must already be in the list, since `AttachmentIndex` adds to its names. An
        // absent attachment is passed on as null and becomes `kNone`.
        _rig.setup.slots.push_back(
            {AttachmentIndex(slot, entry.value("attachment", json())), entry.value("alpha", 1.f)});
    }

    void ReadAnimation(const std::string& name, const json& entry) {
        // Place 0 of a key is its time, so values are read from place 1.
        const auto number = [](const json& key) { return key.at(1).get<float>(); };
        const auto pair = [](const json& key) { return ReadPair(key, 1); };
        Rig::Animation& animation = _rig.animations.emplace_back(Rig::Animation{name});
        ReadMembers(entry, "bones", [&](const std::string& boneName, const json& timelines) {
            const int bone = BoneIndex(boneName);
            ReadTimeline(timelines, "move", bone, animation.moves, pair);
            ReadTimeline(timelines, "rotate", bone, animation.rotations, number);
            ReadTimeline(timelines, "scale", bone, animation.scales, pair);
        });
        ReadMembers(entry, "slots", [&](const std::string& slotName, const json& timelines) {
            const int slot = SlotIndex(slotName);
            ReadTimeline(timelines, "alpha", slot, animation.alphas, number);
            ReadTimeline(timelines, "attachment", slot, animation.attachments,
                         [&](const json& key) { return AttachmentIndex(slot, key.at(1)); });
        });
        // A duration in the file wins. Otherwise it is the latest key of any timeline: with moves
        // ending at 1.2 and alphas at 1.5, it is 1.5.
        animation.duration = entry.value("duration", LastKeyTime(animation.moves, animation.rotations, animation.scales,
                                                                 animation.alphas, animation.attachments));
    }

    // `skin` is a copy of the shared one, so what one skin changes does not reach the next.
    void ReadSkin(Rig::Skin skin, const json& entry) {
        skin.name = entry.at("name");
        ReadItems(entry, "parts", [&](const json& part) {
            // Checked here because `ReadMembers` passes over an absent key in silence, and a
            // misspelt part would go unnoticed.
            if (!_file.at("parts").contains(part.get<std::string>())) {
                throw AssetError(fmt::format("There is no part {}", part.dump()));
            }
            Dress(skin, _file["parts"], part);
        });
        // Parts are laid on in their listed order, each over the one before, and the skin's own
        // attachments come last and win.
        Dress(skin, entry, "attachments");
        _rig.skins.push_back(std::move(skin));
    }

    /// Lays a table of attachments, by slot and by name, over what the skin has.
    void Dress(Rig::Skin& skin, const json& parent, const std::string& table) {
        ReadMembers(parent, table, [&](const std::string& slotName, const json& attachments) {
            const int slot = SlotIndex(slotName);
            const auto& names = _rig.slots[slot].attachmentNames;
            // Goes by the names that the slot can show: other names in the table are ignored, and
            // a name the table lacks keeps what the skin already had.
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (attachments.contains(names[i])) skin.attachments[slot][i] = ReadAttachment(attachments[names[i]]);
            }
        });
    }

    // Only a reference, so the file must outlive the reader; in `Parse` the reader is gone before
    // the call returns.
    const json& _file;
    Rig _rig;
};

}  // namespace

Rig Rig::Parse(const json& file) {
    return RigReader(file).Read();
}

}  // namespace engine
