/*
 * Picks the first entry whose minimum the screen's aspect exceeds, stores the sizes it gives and
 * passes them to the listeners. The lookup relies on the descending order made at creation.
 */
#include "framework/components/adaptive_resolution.h"

#include <algorithm>
#include <utility>

#include "engine/scene/camera.h"

namespace Framework {

void AdaptiveResolution::Created() {
    std::ranges::stable_sort(_adaptiveInfos, std::greater(), &AdaptiveInfo::minAspect);
    Adapt();
}

void AdaptiveResolution::Adapt() {
    const Vec2 screen = Camera::screenSize();
    const float curAspect = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    // The new aspect is stored before the comparison, so even a shape that matches no entry is
    // handled once.
    if (std::exchange(CurAspect, curAspect) == curAspect) return;
    // From a base of 16:9, an aspect of 2 gives 1.125, or 0.889 inverted: an orthographic size of
    // 10 becomes 11.25 or 8.89.
    AspectScale = _isInvert ? _baseAspect / curAspect : curAspect / _baseAspect;

    const AdaptiveInfo* info = GetAdaptiveInfo(curAspect);
    if (!info) return;
    CurOrthoSize = info->manualSetSize ? info->manualOrthoSize : _baseOrthoSize * AspectScale;
    CurPerspectiveSize = info->manualSetSize ? info->manualPerspectiveSize : _basePerspectiveSize * AspectScale;

    OnAdapt.Raise(CurOrthoSize, CurPerspectiveSize);
    OnAdaptOrthoSize.Raise(CurOrthoSize);
    OnAdaptPerspectiveSize.Raise(CurPerspectiveSize);
}

const AdaptiveResolution::AdaptiveInfo* AdaptiveResolution::GetAdaptiveInfo(float curAspect) const {
    for (const AdaptiveInfo& info : _adaptiveInfos) {
        if (info.minAspect < curAspect) return &info;
    }
    return nullptr;
}

}  // namespace Framework
