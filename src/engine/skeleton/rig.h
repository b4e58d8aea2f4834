// What a skeleton file holds: bones, slots, skins and animations, in canvas pixels. All skeletons of one file
// share it.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"

namespace engine {

struct Rig {
    /// In place of an index: no parent, no attachment.
    static constexpr int kNone = -1;

    struct Placement {
        Vec2 at{0};
        float rotation = 0;
        Vec2 scale{1};

        Affine matrix() const { return Affine::From(at, rotation, scale); }
    };

    struct SlotState {
        /// An index into the slot's `attachmentNames`.
        int attachment = kNone;
        float alpha = 1;
    };

    struct Pose {
        std::vector<Placement> bones;
        std::vector<SlotState> slots;
    };

    struct Bone {
        std::string name;
        int parent = kNone;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        std::vector<std::string> attachmentNames{};
    };

    struct Attachment {
        Sprite sprite;
        Affine matrix;
        Color color = kWhite;
    };

    struct Skin {
        std::string name;
        /// By slot, then by attachment.
        std::vector<std::vector<Attachment>> attachments{};
    };

    template <class Value>
    struct Key {
        float time;
        Value value;
        /// The ease into this key.
        Ease ease;
    };

    /// The keys of one property of one bone or slot.
    template <class Value>
    struct Timeline {
        int target;
        std::vector<Key<Value>> keys{};
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline<Vec2>> moves{};
        std::vector<Timeline<float>> rotations{};
        std::vector<Timeline<Vec2>> scales{};
        std::vector<Timeline<int>> attachments{};
        std::vector<Timeline<float>> alphas{};

        /// Lays the animation at `time` over a set-up pose.
        void Apply(float time, Pose& pose) const;
    };

    /// Reads skeletons/<name>.json the first time it is asked for. Throws an `AssetError`.
    static std::shared_ptr<const Rig> Load(std::string_view name);
    static Rig Parse(const nlohmann::json& file);

    /// Parents come before their children.
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    Pose setup;
    /// Never empty.
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

/// Where a bone, slot, skin or animation is in its list. Throws if it is not there.
template <class Named>
int IndexOfNamed(const std::vector<Named>& list, std::string_view kind, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw std::out_of_range(fmt::format("There is no {} \"{}\"", kind, name));
    return static_cast<int>(found - list.begin());
}

}  // namespace engine
