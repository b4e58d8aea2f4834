/*
 * Reads the dishes of data/restaurant.json into a DishOnConveyorSO, each with its name, its data
 * and its cost. ReadDish checks an entry as it goes and throws on one that could not be eaten step
 * by step, so a menu that is returned has at least one step in every dish.
 */
#include "scenes/restaurant/menu.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "scenes/common/world.h"

namespace scenes {
namespace {

using nlohmann::json;

// Names in the JSON are relative to "dishes/".
Sprite Picture(const json& name) {
    return Sprite("dishes/" + name.get<std::string>());
}

std::vector<Sprite> Pictures(const json& names) {
    std::vector<Sprite> pictures;
    for (const json& name : names) pictures.push_back(Picture(name));
    // Callers may therefore use the first picture of a list without checking.
    if (pictures.empty()) throw std::runtime_error("a list of pictures is empty");
    return pictures;
}

DishData ReadDish(const json& entry) {
    DishData dish;
    dish.AnimationType = ParseAnimationType(entry.at("reaction").get<std::string>());
    dish.IsContinuous = entry.value("continuous", false);
    dish.FoodSprite = Picture(entry.at("name"));
    dish.FoodStepOffset = Units({entry.at("offset").at(0).get<float>(), entry.at("offset").at(1).get<float>()});
    // "plate" and "left" are optional. Without them the plate sprite stays at its default and the
    // list of status sprites stays empty.
    if (entry.contains("plate")) dish.plateSprite = Picture(entry.at("plate"));
    if (entry.contains("left")) dish.FoodStatusSprites = Pictures(entry.at("left"));
    for (const json& step : entry.at("steps")) dish.Steps.push_back({Pictures(step)});

    if (dish.Steps.empty()) throw std::runtime_error("it has no steps");
    // The pictures pair up with the steps by count: three steps need exactly three, or "left" must
    // be absent altogether.
    if (entry.contains("left") && dish.FoodStatusSprites.size() != dish.Steps.size()) {
        throw std::runtime_error("\"left\" needs one picture for each step");
    }
    return dish;
}

}  // namespace

std::shared_ptr<const DishOnConveyorSO> ReadMenu() {
    auto menu = std::make_shared<DishOnConveyorSO>();
    assets::ReadJson("data/restaurant.json", [&](const json& file) {
        assets::ReadEach(file, "dishes", [&](const json& entry) {
            menu->Dishes.push_back({{entry.at("name"), ReadDish(entry)}, entry.at("cost")});
        });
    });
    return menu;
}

}  // namespace scenes
