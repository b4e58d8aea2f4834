#pragma once

#include <stdexcept>
#include <tuple>
#include <typeinfo>

#include "framework/extensions/type_extensions.h"
#include "framework/prelude.h"

namespace Framework::ComponentExtension {

/// Copies the marked fields into the destination's component of exactly this type, or adds a copy if it has none.
template <TypeExtensions::HasSerializedFields T>
T& CopyComponent(const T& original, Node& destination) {
    if (typeid(original) != typeid(T)) throw std::invalid_argument("A component cannot be copied as one of its bases");
    for (const auto& each : destination.components()) {
        Component& component = *each;
        if (typeid(component) != typeid(T)) continue;
        auto& copy = static_cast<T&>(component);
        std::apply([&](auto... field) { ((copy.*field.member = original.*field.member), ...); }, T::SerializedFields());
        return copy;
    }
    return destination.Add<T>(original);
}

}  // namespace Framework::ComponentExtension
