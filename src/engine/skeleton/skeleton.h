// A figure of sprites on bones, from assets/skeletons/<rig>.json. It plays one animation at a time and is drawn
// in the world or under a canvas.
//
//     auto& streamer = node.Add<Skeleton>("streamer");
//     streamer.SetAnimation("idle", true);
//
// Asking for a skin, an animation or a bone that the rig lacks throws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/rig.h"

namespace engine {

class Skeleton : public Renderer {
public:
    explicit Skeleton(std::string_view rig);
    explicit Skeleton(std::shared_ptr<const Rig> rig);

    /// Within `SetAnimation`.
    Event<> onStart;
    /// At the animation's end, and at the end of each loop. A handler may set another animation.
    Event<> onComplete;

    std::vector<std::string> skinNames() const;
    int skinCount() const { return static_cast<int>(_rig->skins.size()); }
    const std::string& skinName() const { return _skin->name; }
    /// Shows at once, in the present pose.
    void SetSkin(std::string_view name);
    void SetSkin(int index);

    std::vector<std::string> animationNames() const;
    /// In seconds; 0 if there is no such animation.
    float AnimationLength(std::string_view name) const;
    /// Empty while there is none. One that has ended stays, holding its last pose.
    std::string_view animationName() const;
    /// Starts from the beginning. The bones glide over from where they were.
    void SetAnimation(std::string_view name, bool loop);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Two speeds, which multiply. The track's is the one to pause with.
    void SetTrackTimeScale(float scale) { _trackTimeScale = scale; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// Shows the set-up pose until the animation is next applied, which it is in every frame.
    void SetToSetupPose();
    void ApplyAnimation();

    Vec2 BoneWorldPosition(std::string_view bone) const;
    /// What a slot shows; no sprite if it is empty.
    Sprite SlotSprite(std::string_view slot) const;

    void Animate() override;
    void Disabled() override { _shown = false; }
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Skeleton>(*this); }

private:
    void Paint(Painter& painter) override;
    /// True if that completes the animation, or a loop of it.
    bool Advance(float seconds);
    void PlaceBones();
    const Rig::Attachment* AttachmentOf(std::size_t slot) const;

    std::shared_ptr<const Rig> _rig;
    const Rig::Skin* _skin;
    const Rig::Animation* _animation = nullptr;
    float _time = 0;
    bool _loop = false;
    bool _ended = false;
    float _trackTimeScale = 1;
    float _timeScale = 1;

    Rig::Pose _pose;
    std::vector<Affine> _boneMatrices;
    /// Set once a pose has been through a frame: only then is there something to glide from.
    bool _shown = false;
    std::vector<Rig::Placement> _fadeFrom;
    float _fadeLeft = 0;
};

}  // namespace engine
