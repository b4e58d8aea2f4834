// A scene's screens and popups, each under its exact type. Showing one does not hide the others.
#pragma once

#include <map>

#include "core/services/mono_singleton.h"
#include "core/ui/view_base.h"

/// Each operation answers the screen or popup, or nothing if the scene has none of that type.
class IUIManager {
public:
    /// The one of this component's scene.
    static IUIManager& Of(const Component& component);

    virtual ~IUIManager() = default;
    virtual void OnInit() = 0;
    virtual void OnRelease() = 0;

    template <class T>
    Ref<T> GetScreen() const {
        return FindScreen(FullTypeName(typeid(T))).template As<T>();
    }

    template <class T>
    Ref<T> GetPopup() const {
        return FindPopup(FullTypeName(typeid(T))).template As<T>();
    }

    template <class T>
    Ref<T> ShowScreen() {
        if (!GetScreen<T>()) console::Error("Invalid screen {}", FullTypeName(typeid(T)));
        return Tell(GetScreen<T>(), &ViewBase::OnShow);
    }

    template <class T>
    Ref<T> ShowPopup() {
        return Tell(GetPopup<T>(), &ViewBase::OnShow);
    }

    template <class T>
    Ref<T> HideScreen() {
        return Tell(GetScreen<T>(), &ViewBase::OnHide);
    }

    template <class T>
    Ref<T> HidePopup() {
        return Tell(GetPopup<T>(), &ViewBase::OnHide);
    }

private:
    virtual Ref<ViewBase> FindScreen(const std::string& name) const = 0;
    virtual Ref<ViewBase> FindPopup(const std::string& name) const = 0;

    template <class T>
    static Ref<T> Tell(Ref<T> view, void (ViewBase::*operation)()) {
        if (view) (*view.*operation)();
        return view;
    }
};

class UIManager : public MonoSingleton<UIManager>, public IUIManager {
public:
    // Set by the scene. They are set up in this order; the back key asks them in the opposite one.
    std::vector<Ref<ScreenBase>> _arrScreens;
    std::vector<Ref<PopupBase>> _arrPopups;

    void Initiate() override { OnInit(); }
    void OnInit() override;
    void OnRelease() override;
    void Tick() override;

private:
    Ref<ViewBase> FindScreen(const std::string& name) const override;
    Ref<ViewBase> FindPopup(const std::string& name) const override;

    std::map<std::string, Ref<ViewBase>> _dicScreens;
    std::map<std::string, Ref<ViewBase>> _dicPopups;
};
