#pragma once

#include <memory>

#include "livestream/restaurant/dish_data.h"

namespace scenes {

/// The restaurant's dishes, which the stream's gift is drawn from as well.
std::shared_ptr<const DishOnConveyorSO> ReadMenu();

}  // namespace scenes
