/*
 * Gives each entity a slot in the tables that handles look into, and reuses the slots of destroyed
 * ones.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Entity::Entity() {
    auto& generations = Handle::generations;
    if (freeSlots.empty()) {
        _handle.index = static_cast<std::uint32_t>(generations.size());
        // Starts at 1, as generation 0 marks an empty handle.
        generations.push_back(1);
        Handle::entities.push_back(nullptr);
        freeSlots.reserve(generations.capacity());  // So that destroying never allocates.
    } else {
        _handle.index = freeSlots.back();
        freeSlots.pop_back();
    }
    _handle.generation = generations[_handle.index];
    Handle::entities[_handle.index] = this;
}

Entity::~Entity() {
    // Outdates every handle to the slot: after {3, 1} dies, the next entity there is {3, 2}.
    ++Handle::generations[_handle.index];
    Handle::entities[_handle.index] = nullptr;
    freeSlots.push_back(_handle.index);
}

void ThrowDeadRef(const std::type_info& refType) {
    throw std::logic_error(FullTypeName(refType) + " is empty, or its object has been destroyed");
}

}  // namespace engine
