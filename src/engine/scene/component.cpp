/*
 * Passes changes of a component's state on to `Lifecycle`, which runs the callbacks.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Without a node there is no activity to compare with; the flag alone is kept.
    if (_node) Lifecycle::Sync(*this);
}

bool Component::IsInside(const Node& ancestor) const {
    return _node && _node->IsInside(ancestor);
}

void Component::Destroy() {
    Lifecycle::Doom(*this);
}

std::unique_ptr<Component> Component::Duplicate() const {
    // `typeid` of the object names the derived class that lacks the override.
    throw std::logic_error(FullTypeName(typeid(*this)) + " cannot be cloned");
}

}  // namespace engine
