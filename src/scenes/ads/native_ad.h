#pragma once

#include "framework/prelude.h"

namespace scenes {

/// What a native ad lies on, which its empty place must stay faint against.
enum class Ground { Dark, Light };

/// A native ad, 840 x 140. The result is the holder, for a view's `_nativeAds`; it starts inactive.
Node& NativeAd(Node& parent, Vec2 at, Ground ground = Ground::Dark);

}  // namespace scenes
