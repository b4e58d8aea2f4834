/*
 * Sets up a scene's screens and popups, finds them by type name and passes the back key on to
 * them. `OnInit` first registers the manager with the scene's services, then fills each dictionary
 * and initialises its views.
 */
#include "core/ui/ui_manager.h"

#include <algorithm>

#include "core/services/service_locator.h"
#include "engine/input/input.h"

namespace {

Ref<ViewBase> Find(const std::map<std::string, Ref<ViewBase>>& views, const std::string& name) {
    const auto view = views.find(name);
    return view == views.end() ? nullptr : view->second;
}

template <class Views>
bool OfferBack(const Views& views) {
    // The last view in the list is asked first, and the search ends at the first one that answers
    // true.
    return std::any_of(views.rbegin(), views.rend(), [](const auto& view) { return view->OnBack(); });
}

}  // namespace

IUIManager& IUIManager::Of(const Component& component) {
    return ServiceLocator::ForSceneOf(component).Get<IUIManager>();
}

void UIManager::OnInit() {
    ServiceLocator::ForSceneOf(*this).Register<IUIManager>(*this);
    for (const auto& screen : _arrScreens) {
        // The first screen of a type keeps the name. A duplicate is reported and still initialised
        // below, but cannot be looked up.
        if (!_dicScreens.try_emplace(screen->GetName(), screen).second) {
            console::Error("Invalid screen name {} of gameObject {}", screen->GetName(), screen->node().name());
        }
    }
    // A separate loop, so that a screen can already find the others during its own setup; popups
    // cannot be found until the next step.
    for (const auto& screen : _arrScreens) screen->OnInit(*this);
    for (const auto& popup : _arrPopups) _dicPopups.try_emplace(popup->GetName(), popup);
    for (const auto& popup : _arrPopups) popup->OnInit(*this);
}

void UIManager::OnRelease() {
    for (const auto& screen : _arrScreens) screen->OnRelease();
}

void UIManager::Tick() {
    if (Input::backPressed() && !OfferBack(_arrPopups)) OfferBack(_arrScreens);
}

Ref<ViewBase> UIManager::FindScreen(const std::string& name) const {
    return Find(_dicScreens, name);
}

Ref<ViewBase> UIManager::FindPopup(const std::string& name) const {
    return Find(_dicPopups, name);
}
