/*
 * Holds one service for each exact type. Registering does not replace an entry, so a caller that
 * wants to must unregister first, as `ServiceLocator::Register` does. A miss answers null, and
 * throwing is left to the callers.
 */
#include "core/services/service_manager.h"

#include <stdexcept>

#include "engine/base/console.h"
#include "engine/base/type_name.h"

ServiceManager& ServiceManager::Register(const std::type_info& type, Entity& service) {
    if (!services.try_emplace(type, service).second) {
        console::Error("ServiceManager.Register: Service of type {} already registered", FullTypeName(type));
    }
    return *this;
}

Ref<Entity> ServiceManager::Find(const std::type_info& type) const {
    const auto entry = services.find(type);
    return entry == services.end() ? nullptr : entry->second;
}

std::vector<Ref<Entity>> ServiceManager::RegisteredServices() const {
    // The order is that of the type indices, not of registration, and a service registered under
    // two types appears twice.
    std::vector<Ref<Entity>> all;
    for (const auto& [type, service] : services) all.push_back(service);
    return all;
}

void ServiceManager::ThrowNotRegistered(std::string_view asker, const std::type_info& type) {
    throw std::invalid_argument(fmt::format("{}: Service of type {} not registered", asker, FullTypeName(type)));
}
