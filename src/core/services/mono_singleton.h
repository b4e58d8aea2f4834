// A component of which the game has one at a time. `Base` lets twin singletons share their code.
#pragma once

#include "engine/base/console.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "framework/prelude.h"

template <class T, class Base = Component>
class MonoSingleton : public Base {
public:
    using Base::Base;

    /// The recorded one, else the first in the scene, else a new one. One that is found here before its own
    /// creation is set up twice, so a scene puts a singleton ahead of those who ask for it.
    static T& Instance() {
        if (m_Instance) return *m_Instance;
        m_Instance = scene::FindFirst<T>();
        if (!m_Instance) {
            const std::string& name = FullTypeName(typeid(T));
            console::Warning("No instance of {}, a temporary one is created.", name);
            m_Instance = scene::Root().AddChild("Temp Instance of " + name).template Add<T>();
        }
        static_cast<MonoSingleton&>(*m_Instance).Initiate();
        return *m_Instance;
    }

    virtual void Initiate() {}

    void Created() override {
        m_Instance = static_cast<T*>(this);
        Initiate();
    }
    void AppQuit() override { m_Instance = nullptr; }

private:
    static inline Ref<T> m_Instance;
};
