// Which classes take which role, in the order in which they were registered. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "sdk/lifecycle/game_obj.h"
#include "sdk/util/singleton.h"

namespace sdk {

class VGenerics {
public:
    template <class Role, std::derived_from<Role>... Types>
    static void Register() {
        (_makers<Role>->push_back(GetInstance<Types>), ...);
    }

    /// A component is put on the SDK's object, a singleton is itself, and anything else is made anew.
    template <class T>
    static std::shared_ptr<T> GetInstance() {
        const auto borrow = [](T& instance) { return std::shared_ptr<T>(std::shared_ptr<T>(), &instance); };
        if constexpr (std::derived_from<T, engine::Component>) {
            return borrow(VGameObj::Instance().AddIfNotExist<T>());
        } else if constexpr (std::derived_from<T, VSingleton<T>>) {
            return borrow(T::Instance());
        } else {
            return std::make_shared<T>();
        }
    }

    /// One of each class in the role. A class that throws while it is made is left out.
    template <class Role>
    static std::vector<std::shared_ptr<Role>> GetInstances() {
        std::vector<std::shared_ptr<Role>> instances;
        for (const auto& make : *_makers<Role>) Attempt([&] { instances.push_back(make()); });
        return instances;
    }

private:
    template <class Role>
    static inline engine::Static<std::vector<std::function<std::shared_ptr<Role>()>>> _makers;
};

}  // namespace sdk
