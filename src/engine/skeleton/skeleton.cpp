/*
 * Turns a clock into bone matrices and draws sprites by them. Each frame `Animate` moves the fade
 * and the clock on, `ApplyAnimation` rebuilds `_pose`, and `PlaceBones` works out `_boneMatrices`,
 * which `Paint` and `BoneWorldPosition` read. The skin and animation pointers lead into the rig,
 * which `_rig` keeps alive.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.12f;

template <class Named>
std::vector<std::string> NamesOf(const std::vector<Named>& list) {
    std::vector<std::string> names;
    for (const Named& each : list) names.push_back(each.name);
    return names;
}

// Counts the rotation back from the target: at share 1 the turn drops out and leaves exactly `to`,
// so nothing jumps when the blending stops.
Rig::Placement Blend(const Rig::Placement& from, const Rig::Placement& to, float share) {
    return {glm::mix(from.at, to.at, share), to.rotation + ShortestTurn(from.rotation - to.rotation) * (1 - share),
            glm::mix(from.scale, to.scale, share)};
}

}  // namespace

Skeleton::Skeleton(std::string_view rig) : Skeleton(Rig::Load(rig)) {}

// The rig must have at least one skin, for `front` has no answer on an empty list.
Skeleton::Skeleton(std::shared_ptr<const Rig> rig)
    : _rig(std::move(rig)),
      _skin(&_rig->skins.front()),
      _boneMatrices(_rig->bones.size()),
      _fadeFrom(_rig->bones.size()) {
    SetToSetupPose();
}

std::vector<std::string> Skeleton::skinNames() const {
    return NamesOf(_rig->skins);
}

void Skeleton::SetSkin(std::string_view name) {
    SetSkin(IndexOfNamed(_rig->skins, "skin", name));
}

// The slots keep their attachment indices, which from now on are looked up in the new skin. An
// index out of range throws.
void Skeleton::SetSkin(int index) {
    _skin = &_rig->skins.at(index);
}

std::vector<std::string> Skeleton::animationNames() const {
    return NamesOf(_rig->animations);
}

float Skeleton::AnimationLength(std::string_view name) const {
    const auto found = std::ranges::find(_rig->animations, name, &Rig::Animation::name);
    return found == _rig->animations.end() ? 0 : found->duration;
}

std::string_view Skeleton::animationName() const {
    return _animation ? _animation->name : std::string_view();
}

void Skeleton::SetAnimation(std::string_view name, bool loop) {
    const Rig::Animation& next = _rig->animations[IndexOfNamed(_rig->animations, "animation", name)];
    // Playing a finished one-off again is a fresh start, not a way back from its end.
    const bool replay = _ended && &next == _animation;
    _fadeLeft = _shown && _animation && !replay ? kFadeSeconds : 0;
    // In the middle of a glide this is the blended pose, so a new glide begins from there.
    _fadeFrom = _pose.bones;
    _animation = &next;
    _loop = loop;
    _time = 0;
    _ended = false;
    ApplyAnimation();
    onStart.Raise();
}

void Skeleton::SetToSetupPose() {
    _pose = _rig->setup;
    PlaceBones();
}

void Skeleton::ApplyAnimation() {
    if (!_animation) return;
    _pose = _rig->setup;
    _animation->Apply(_time, _pose);
    if (_fadeLeft > 0) {
        // With 0.03 of the 0.12 seconds left, 0.75 goes into the easing. Only bones glide; slots
        // switch at once.
        const float share = Evaluate(Ease::InOutSine, 1 - _fadeLeft / kFadeSeconds);
        for (std::size_t i = 0; i < _fadeFrom.size(); ++i) _pose.bones[i] = Blend(_fadeFrom[i], _pose.bones[i], share);
    }
    PlaceBones();
}

// A parent must come before its children in the rig, since a child multiplies by the matrix its
// parent got in this same pass.
void Skeleton::PlaceBones() {
    for (std::size_t i = 0; i < _boneMatrices.size(); ++i) {
        const int parent = _rig->bones[i].parent;
        const Affine local = _pose.bones[i].matrix();
        _boneMatrices[i] = parent == Rig::kNone ? local : _boneMatrices[parent] * local;
    }
}

void Skeleton::Animate() {
    if (!_animation) return;
    // The glide ignores both speeds, so that an animation that is set and paused comes to show its first pose.
    _fadeLeft = std::max(0.f, _fadeLeft - Time::unscaledDelta());
    const bool completed = Advance(Time::delta() * _timeScale * _trackTimeScale);
    ApplyAnimation();
    _shown = true;
    // Comes last, so that a handler that sets another animation fades from the pose just applied.
    if (completed) onComplete.Raise();
}

bool Skeleton::Advance(float seconds) {
    if (_ended || seconds <= 0) return false;
    const float duration = _animation->duration;
    _time += seconds;
    if (_time < duration) return false;
    // At 2.5 seconds a loop of 1 second goes on from 0.5 and reports one completion, not two. A
    // length of 0 must not reach `fmod`, which would give NaN.
    _time = _loop && duration > 0 ? std::fmod(_time, duration) : duration;
    _ended = !_loop;
    return true;
}

Vec2 Skeleton::BoneWorldPosition(std::string_view bone) const {
    const Vec2 pixels = _boneMatrices[IndexOfNamed(_rig->bones, "bone", bone)].origin;
    return node().worldMatrix() * (node().GetInParents<Canvas>() ? pixels : pixels / kPixelsPerUnit);
}

// A skin has its own list for each slot, and the pose's index must fit whichever skin is set.
const Rig::Attachment* Skeleton::AttachmentOf(std::size_t slot) const {
    const int index = _pose.slots[slot].attachment;
    return index == Rig::kNone ? nullptr : &_skin->attachments[slot][index];
}

Sprite Skeleton::SlotSprite(std::string_view slot) const {
    const Rig::Attachment* attachment = AttachmentOf(IndexOfNamed(_rig->slots, "slot", slot));
    return attachment ? attachment->sprite : Sprite();
}

void Skeleton::Paint(Painter& painter) {
    for (std::size_t slot = 0; slot < _rig->slots.size(); ++slot) {
        const Rig::Attachment* attachment = AttachmentOf(slot);
        if (!attachment || !attachment->sprite) continue;
        // The attachment is placed within its bone first, then moved with the bone.
        painter.Draw(attachment->sprite, color() * attachment->color * Color(1, 1, 1, _pose.slots[slot].alpha),
                     _boneMatrices[_rig->slots[slot].bone] * attachment->matrix);
    }
}

}  // namespace engine
