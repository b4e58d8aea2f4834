// Copies a subtree as it stands. Each component in it must override `Duplicate`, and `Relink` if it refers to
// other parts of the subtree.
#pragma once

#include <map>

#include "engine/scene/node.h"

namespace engine {

Node& Clone(const Node& original, Node& parent);

/// Which copy was made of which original.
class CloneMap {
public:
    void Add(const Entity& original, Entity& copy) { _copies[original.handle()] = &copy; }

    /// Points each reference at the copy of its object. One that leads out of the subtree stays as it is.
    template <class... T>
    void Relink(Ref<T>&... refs) const {
        (RelinkOne(refs), ...);
    }

private:
    template <class T>
    void RelinkOne(Ref<T>& ref) const {
        if (const auto copy = _copies.find(ref.handle()); copy != _copies.end()) {
            ref = Ref<Entity>(copy->second).As<T>();
        }
    }

    std::map<Handle, Entity*> _copies;
};

}  // namespace engine
