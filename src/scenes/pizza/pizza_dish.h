#pragma once

#include "cooking/pizza/pizza_handler.h"

namespace scenes {

/// A ball of dough, with spots for all that goes on it.
Pizza::PizzaHandler& AddPizza(Node& parent);

}  // namespace scenes
