// Scenes laid over the current one. Each hangs under its root, and goes with it at the next scene change.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine::scene {

/// By the order of registration; empty if there is no such scene.
std::string NameAt(int index);

/// Builds it at once and answers its root. Throws if there is no such scene.
Node& LoadAdditive(const std::string& name);

/// Makes `Name()` answer for this scene for as long as it is loaded.
void SetActive(Node& added);

/// Destroys what a scene holds at the end of the frame, and leaves the others. False if it is not loaded.
bool Unload(const std::string& name);

}  // namespace engine::scene
