#pragma once

#include "framework/prelude.h"

namespace scenes {

/// Over all else of its scene, while the device has no network. Every `Interface` has one.
void BuildOfflineNotice(Node& root);

}  // namespace scenes
