#pragma once

#include "engine/scene/scene.h"

namespace scenes {

inline constexpr auto kFirst = "Loading";

inline void RegisterAll() {
    engine::scene::Register(kFirst, [](engine::Node&) {});
}

}  // namespace scenes
