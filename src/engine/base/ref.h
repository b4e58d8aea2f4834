// How everything in a scene is held. A scene owns its nodes and a node its components; everyone else keeps a
// `Ref<T>`, which turns false when its object is destroyed and throws if it is used after that.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

/// Names an entity without keeping it alive. A slot's generation only ever grows, so no handle comes back to life.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool alive() const { return generation != 0 && generations[index] == generation; }
    /// The entity, or null once it has gone.
    Entity* get() const { return alive() ? entities[index] : nullptr; }
    auto operator<=>(const Handle&) const = default;

private:
    friend class Entity;
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<Entity*> entities;
};

/// Whatever can be referred to, and can own tweens, tasks and subscriptions. Main thread only.
class Entity {
public:
    Entity();
    /// A copy is a new entity.
    Entity(const Entity&) : Entity() {}
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle handle() const { return _handle; }

private:
    Handle _handle;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& refType);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*> Ref(U* entity)
        : _object(entity), _handle(entity ? entity->handle() : Handle{}) {}

    template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*> Ref(U& entity) : Ref(&entity) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _object(other.get()), _handle(other.handle()) {}

    /// Refers to an interface of an entity.
    Ref(T* face, Handle entity) : _object(face), _handle(face ? entity : Handle{}) {}

    /// The object, or null if there is none or it is gone.
    T* get() const { return _handle.alive() ? _object : nullptr; }
    Handle handle() const { return _handle; }

    /// The same object as a `U`; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(get()), _handle};
    }

    explicit operator bool() const { return _handle.alive(); }
    T* operator->() const {
        if (!_handle.alive()) ThrowDeadRef(typeid(Ref));
        return _object;
    }
    T& operator*() const { return *operator->(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* _object = nullptr;
    Handle _handle;
};

/// An argument that takes an entity however it is held: `this`, a reference or a `Ref`.
struct AnyRef : Handle {
    AnyRef() = default;
    AnyRef(const Entity& entity) : Handle(entity.handle()) {}
    AnyRef(const Entity* entity) : Handle(entity->handle()) {}
    template <class T>
    AnyRef(const Ref<T>& ref) : Handle(ref.handle()) {}
};

}  // namespace engine
