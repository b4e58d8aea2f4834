#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

namespace Framework {

/// Works out the camera sizes that suit the screen's shape, when it is created. Applying them is up to its listeners.
class AdaptiveResolution : public Component {
public:
    /// A class of screens: those whose long side is more than `minAspect` times the short one.
    struct AdaptiveInfo {
        std::string name;
        float minAspect = 0;
        bool manualSetSize = false;
        float manualOrthoSize = 10;
        float manualPerspectiveSize = 60;
    };

    /// With the orthographic size and the perspective size.
    static inline Event<float, float> OnAdapt;

    // Set by the scene.
    float _baseAspect = 16.f / 9;
    float _baseOrthoSize = 10;
    float _basePerspectiveSize = 60;
    bool _isInvert = false;
    std::vector<AdaptiveInfo> _adaptiveInfos{{"IphoneX", 2.0f}, {"Iphone8", 1.7f}, {"Ipad", 1.3f}};
    Event<float> OnAdaptOrthoSize;
    Event<float> OnAdaptPerspectiveSize;

    float CurAspect = 0;
    float AspectScale = 0;
    float CurOrthoSize = 0;
    float CurPerspectiveSize = 0;

    /// Does nothing unless the shape has changed. A screen of no class keeps the sizes and raises nothing.
    void Adapt();
    /// Null if the screen is squarer than every class.
    const AdaptiveInfo* GetAdaptiveInfo(float curAspect) const;

    void Created() override;
};

}  // namespace Framework
