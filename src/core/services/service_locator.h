// How components find each other. There is one global registry and at most one for each scene:
//
//     ServiceLocator::Global().Get<GameSession>();
//     ServiceLocator::ForSceneOf(*this).Get<IUIManager>();
//
// A lookup goes from a registry to those of its ancestors, to its scene's, to the global one.
#pragma once

#include "core/services/service_manager.h"

class ServiceLocator : public Component {
public:
    static constexpr auto k_globalServiceLocatorName = "ServiceLocator [Global]";

    /// Made when it is first needed.
    static ServiceLocator& Global();
    /// The global one if the scene has none.
    static ServiceLocator& ForSceneOf(const Component& component);
    static ServiceLocator& For(const Component& component);
    static void ResetStatics();

    /// Replaces what was registered as a `T`.
    template <class T, class Service>
    requires std::derived_from<Service, T> ServiceLocator& Register(Service& service) {
        services.Unregister<T>().template Register<T>(service);
        return *this;
    }

    template <class T>
    ServiceLocator& Unregister() {
        services.Unregister<T>();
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
        ThrowUnresolved(typeid(T));
    }

    template <class T>
    const ServiceLocator& Get(Ref<T>& service) const {
        service = TryGet<T>();
        if (!service) ServiceManager::ThrowNotRegistered("ServiceLocator.Get", typeid(T));
        return *this;
    }

    void ConfigureAsGlobal(bool dontDestroyOnLoad);
    void ConfigureForScene();

    void Destroyed() override;

private:
    Ref<Entity> Find(const std::type_info& type) const;
    [[noreturn]] static void ThrowUnresolved(const std::type_info& type);

    ServiceManager services;
};

/// Configures the registry on its node, once: when it is created or when the registry is first needed.
class Bootstrapper : public Component {
public:
    ServiceLocator& Container();
    void BootstrapOnDemand();

    void Created() override { BootstrapOnDemand(); }

private:
    virtual void Bootstrap() = 0;

    Ref<ServiceLocator> container;
    bool hasBeenBootstrapped = false;
};

class ServiceLocatorGlobal : public Bootstrapper {
public:
    bool dontDestroyOnLoad = true;

private:
    void Bootstrap() override { Container().ConfigureAsGlobal(dontDestroyOnLoad); }
};

/// Belongs on a node at the top of its scene.
class ServiceLocatorScene : public Bootstrapper {
private:
    void Bootstrap() override { Container().ConfigureForScene(); }
};
