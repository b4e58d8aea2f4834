// Questions about a type, answered while compiling. A class marks the fields that make up its state:
//
//     static constexpr auto SerializedFields() { return std::tuple{Field{"speed", &Belt::speed}}; }
#pragma once

#include <concepts>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Framework {

template <class Owner, class T>
struct Field {
    const char* name;
    T Owner::*member;
};

namespace TypeExtensions {

template <class T>
concept HasSerializedFields = requires {
    T::SerializedFields();
};

/// A tuple of `Field`s; empty for a type that marks none.
template <class T>
constexpr auto GetSerializedFields() {
    if constexpr (HasSerializedFields<T>) {
        return T::SerializedFields();
    } else {
        return std::tuple();
    }
}

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// Whether a value of the type can be stored as scene data.
template <class T>
concept IsSerializable =
    !std::is_abstract_v<T> &&
    (HasSerializedFields<T> || std::derived_from<T, engine::Entity> || std::is_enum_v<T> || std::is_arithmetic_v<T> ||
     OneOf<T, std::string, engine::Vec2, engine::Color, engine::Rect, engine::Affine>);

/// A type counts as inheriting from itself.
template <class T, class Base>
concept InheritsFrom = std::is_base_of_v<Base, T>;

template <template <class...> class Generic, class... Args>
void AcceptInstanceOf(const Generic<Args...>*);

/// From any instance of a template: `InheritsFromGeneric<PoolManager, MonoSingleton>`.
template <class T, template <class...> class Generic>
concept InheritsFromGeneric = requires(const T* object) {
    AcceptInstanceOf<Generic>(object);
};

}  // namespace TypeExtensions
}  // namespace Framework
