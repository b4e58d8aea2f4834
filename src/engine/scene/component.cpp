#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/scene/lifecycle.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) Lifecycle::Sync(*this);
}

void Component::Destroy() {
    Lifecycle::Doom(*this);
}

std::unique_ptr<Component> Component::Duplicate() const {
    throw std::logic_error(FullTypeName(typeid(*this)) + " cannot be cloned");
}

}  // namespace engine
