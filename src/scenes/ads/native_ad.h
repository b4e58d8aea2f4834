#pragma once

#include "framework/prelude.h"

namespace scenes {

/// What a native ad lies on, which its empty place must stay faint against.
enum class Ground { Dark, Light };

/// A native ad, 840 x 140. The result is the holder, for a view's `_nativeAds`; it starts inactive.
Node& NativeAd(Node& parent, Vec2 at, Ground ground = Ground::Dark);

/// Whether the holder of a native ad shows one, or the place of one that is on its way. While no ad will come, the
/// place is clear.
bool HoldsPlace(const Node& holder);

}  // namespace scenes
