// Services by their exact type: one that is registered under an interface is found only under that.
#pragma once

#include <map>
#include <typeindex>

#include "framework/prelude.h"

class ServiceManager {
public:
    /// If the type is taken, logs an error and keeps the first.
    template <class T>
    ServiceManager& Register(Entity& service) {
        return Register(typeid(T), service);
    }

    template <class T>
    ServiceManager& Unregister() {
        services.erase(typeid(T));
        return *this;
    }

    template <class T>
    Ref<T> TryGet() const {
        return Find(typeid(T)).template As<T>();
    }

    /// Throws if there is none.
    template <class T>
    T& Get() const {
        if (const Ref<T> service = TryGet<T>()) return *service;
        ThrowNotRegistered("ServiceManager.Get", typeid(T));
    }

    Ref<Entity> Find(const std::type_info& type) const;
    std::vector<Ref<Entity>> RegisteredServices() const;

    [[noreturn]] static void ThrowNotRegistered(std::string_view asker, const std::type_info& type);

private:
    ServiceManager& Register(const std::type_info& type, Entity& service);

    std::map<std::type_index, Ref<Entity>> services;
};
