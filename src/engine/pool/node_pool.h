// Spawns instances of templates and takes them back. Idle ones wait, inactive, under the pool's own node until
// they are needed or the scene changes: the next scene brings templates of its own.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/template.h"

namespace engine {

class NodePool : public Component {
public:
    /// The clone is placed before it is enabled, and has the scale and the layers that its template gave it.
    Node& Spawn(const Template& original, Vec2 worldPosition, float worldRotation, Node& parent);
    /// At the origin of the current scene.
    Node& Spawn(const Template& original);

    /// This pool spawned it and has not taken it back.
    bool HasSpawned(const Node& clone) const;
    /// Deactivates a clone and puts it under the pool's node. Does nothing to any other node.
    void TakeBack(Node& clone);
    void TakeAllBack();

    void Created() override;
    void Tick() override;

private:
    struct Instance {
        Template original;
        Ref<Node> node;
        Vec2 scale;
        /// For each node of the clone; none where the template left it to the parent.
        std::vector<std::pair<Ref<Node>, std::optional<Layer>>> layers{};
        bool idle = false;

        void Restore() const;
    };

    void Remember(const Template& original, Node& clone);

    std::vector<Instance> _instances;
    Ref<Node> _scene;
};

}  // namespace engine
