/*
 * Loads each rig once by name, and lays its animations over poses. A timeline carries the index of
 * its bone or slot; `Apply` samples it at the given time and changes that entry of the pose.
 */
#include "engine/skeleton/rig.h"

#include <map>

#include "engine/base/assets.h"
#include "engine/base/static.h"

namespace engine {
namespace {

Static<std::map<std::string, std::shared_ptr<const Rig>, std::less<>>> loaded;

template <class Value>
auto FirstKeyAfter(const Rig::Timeline<Value>& timeline, float time) {
    // The first key strictly later than `time`: with keys at 0, 1 and 2, time 1 gives the key at
    // 2. The keys must be in order of time.
    return std::ranges::upper_bound(timeline.keys, time, {}, &Rig::Key<Value>::time);
}

template <class Value>
Value Sample(const Rig::Timeline<Value>& timeline, float time) {
    const auto next = FirstKeyAfter(timeline, time);
    // Before the first key its value holds, and after the last key that one's. There must be at
    // least one key.
    if (next == timeline.keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == timeline.keys.end()) return last->value;
    // Here `last->time <= time < next->time`, so the divisor is never zero. From 10 at time 1 to
    // 20 at time 3, time 2 is halfway: 15 with a linear ease.
    return glm::mix(last->value, next->value, Evaluate(next->ease, (time - last->time) / (next->time - last->time)));
}

}  // namespace

void Rig::Animation::Apply(float time, Pose& pose) const {
    // Moves and turns add to the pose and scales multiply it, so it must start from the set-up
    // pose each time, or they pile up.
    for (const auto& timeline : moves) pose.bones[timeline.target].at += Sample(timeline, time);
    for (const auto& timeline : rotations) pose.bones[timeline.target].rotation += Sample(timeline, time);
    for (const auto& timeline : scales) pose.bones[timeline.target].scale *= Sample(timeline, time);
    for (const auto& timeline : alphas) {
        pose.slots[timeline.target].alpha = std::clamp(Sample(timeline, time), 0.f, 1.f);
    }
    for (const auto& timeline : attachments) {
        const auto next = FirstKeyAfter(timeline, time);
        // Attachments switch without blending, and before the first key the slot keeps the one it
        // had.
        if (next != timeline.keys.begin()) pose.slots[timeline.target].attachment = (next - 1)->value;
    }
}

std::shared_ptr<const Rig> Rig::Load(std::string_view name) {
    if (const auto known = loaded->find(name); known != loaded->end()) return known->second;
    std::shared_ptr<const Rig> rig;
    assets::ReadJson(fmt::format("skeletons/{}.json", name),
                     [&rig](const nlohmann::json& file) { rig = std::make_shared<const Rig>(Parse(file)); });
    // Reached only if the read did not throw, so a failed name is tried again next time.
    loaded->emplace(name, rig);
    return rig;
}

}  // namespace engine
