// The one camera, which looks at the world's origin, and the three spaces that it joins:
//
//   world    units from the centre of the window, y up
//   canvas   the same in pixels of the 1080 x 1920 canvas, 192 to a unit
//   screen   the window's own pixels from its bottom left corner
//
// The whole canvas is always in view; a window of another shape shows more around it.
#pragma once

#include "engine/base/math.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 192;
inline constexpr Vec2 kCanvasSize{1080, 1920};

struct Camera {
    static Vec2 screenSize();
    static void SetScreenSize(Vec2 pixels);

    /// What the window shows, in world units.
    static Rect view();
    static float screenPixelsPerUnit();

    static Vec2 ScreenToWorld(Vec2 point);
    static Vec2 WorldToScreen(Vec2 point);
};

}  // namespace engine
