/*
 * Reuses an idle clone of the wanted template, or instantiates and records one if none waits. The
 * record keeps the scale and layers from the first spawn, and `Restore` puts them back on each
 * reuse. `Tick` drops records whose node is gone, and destroys idle clones after the scene root
 * has changed.
 */
#include "engine/pool/node_pool.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

Node& NodePool::Spawn(const Template& original, Vec2 worldPosition, float worldRotation, Node& parent) {
    const auto place = [&](Node& clone) { clone.SetWorldPosition(worldPosition).SetWorldRotation(worldRotation); };
    const auto spare = std::ranges::find_if(
        _instances, [&](const Instance& each) { return each.idle && each.node && each.original == original; });
    if (spare == _instances.end()) {
        return original.Instantiate(parent, [&](Node& clone) {
            Remember(original, clone);
            place(clone);
        });
    }

    spare->idle = false;
    // The parent comes first, because `Restore` reads its layer and `place` works in world terms.
    Node& clone = spare->node->SetParent(parent, Node::Keep::Local);
    spare->Restore();
    place(clone);
    return clone.SetActive(true);
}

Node& NodePool::Spawn(const Template& original) {
    return Spawn(original, Vec2(0), 0, scene::Root());
}

void NodePool::Remember(const Template& original, Node& clone) {
    Instance& instance = _instances.emplace_back(Instance{original, clone, clone.scale()});
    const auto noteLayers = [&](const auto& self, Node& part) -> void {
        // A part on its parent's layer is noted as none, so a reused clone takes the layer of its
        // new parent.
        const bool inherited = part.layer() == part.parent()->layer();
        instance.layers.emplace_back(part, inherited ? std::nullopt : std::optional(part.layer()));
        for (const auto& child : part.children()) self(self, *child);
    };
    noteLayers(noteLayers, clone);
}

void NodePool::Instance::Restore() const {
    node->SetScale(scale);
    for (const auto& [part, layer] : layers) {
        // Parents were noted before their children, so the layer read here is already restored.
        if (part) part->SetLayer(layer.value_or(part->parent()->layer()));
    }
}

bool NodePool::HasSpawned(const Node& clone) const {
    return std::ranges::any_of(_instances,
                               [&](const Instance& each) { return !each.idle && each.node.get() == &clone; });
}

void NodePool::TakeBack(Node& clone) {
    const auto instance = std::ranges::find(_instances, Ref<Node>(clone), &Instance::node);
    if (instance == _instances.end() || instance->idle) return;
    // Its last callbacks may spawn, so it is offered again only after them.
    const auto index = instance - _instances.begin();
    // An index stays good if those callbacks make `_instances` grow; an iterator would not.
    clone.SetActive(false).SetParent(node(), Node::Keep::Local);
    _instances[index].idle = true;
}

void NodePool::TakeAllBack() {
    // The count is fixed first, so clones appended by callbacks during the loop are left out.
    for (std::size_t i = 0, count = _instances.size(); i < count; ++i) {
        if (Node* clone = _instances[i].node.get()) TakeBack(*clone);
    }
}

void NodePool::Created() {
    _scene = scene::Root();
}

void NodePool::Tick() {
    // The reference is empty once the old root has been destroyed.
    const bool sceneChanged = !_scene;
    _scene = scene::Root();
    std::erase_if(_instances, [sceneChanged](const Instance& each) {
        const bool stale = sceneChanged && each.idle && each.node;
        if (stale) each.node->Destroy();
        return stale || !each.node;
    });
}

}  // namespace engine
