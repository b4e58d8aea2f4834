// The things that a drink is made of. Each is named after its drawing, such as "tea/lid/frog".
#pragma once

#include "framework/prelude.h"

namespace scenes::tea {

struct CupShape {
    /// The inside of its right wall from the rim down to the floor, in pixels from the middle of its base.
    std::vector<Vec2> wall;
    float labelHeight = 0;
};

Template CupTemplate(const std::string& drawing, CupShape shape);
Template PearlTemplate(const std::string& drawing, bool floats);
Template ToppingTemplate(const std::string& drawing);
Template LidTemplate(const std::string& drawing);
Template StrawTemplate(const std::string& drawing);
Template LabelTemplate(const std::string& drawing);

/// Lets a lid and a straw pass through everything but the cup, so that they always reach their places.
void SeparatePartLayers();

}  // namespace scenes::tea
