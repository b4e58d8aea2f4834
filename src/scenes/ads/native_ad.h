#pragma once

#include "framework/prelude.h"

namespace scenes {

/// A native ad, 840 x 140. The result is the holder, for a view's `_nativeAds`; it starts inactive.
Node& NativeAd(Node& parent, Vec2 at);

}  // namespace scenes
