// A component's node, changed in passing: each hands the component back, so that calls chain.
#pragma once

#include "framework/prelude.h"

namespace Framework::ObjectExtension {

template <class T>
T& SetActive(T& component, bool isActive) {
    component.node().SetActive(isActive);
    return component;
}

template <class T>
T& SetScale(T& component, Vec2 scale) {
    component.node().SetScale(scale);
    return component;
}

}  // namespace Framework::ObjectExtension
