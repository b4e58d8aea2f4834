/*
 * Reads the bubble-tea catalogue into one item list for each step, in the order of the steps. Rows
 * that are drawn as parts go through a reader that checks their drawing at once and returns a
 * Template, which builds the part's nodes only later. The teas have no reader here, since they are
 * poured and not placed.
 */
#include "scenes/bubble_tea/catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "scenes/bubble_tea/part_templates.h"
#include "scenes/kitchen/catalogue_reader.h"

namespace scenes {
namespace {

using namespace BubbleTeaGame;
using nlohmann::json;

/// A part is only built when it is picked, which is too late to say which row was wrong.
std::string DrawingOf(const json& row, const char* piece = "") {
    // The piece is used for the check alone. A cup whose drawing is "x" is checked as "x_front",
    // but "x" is returned, because CupTemplate adds the suffixes itself.
    const std::string drawing = row.at("drawing");
    if (!Sprite::Exists(drawing + piece)) throw std::invalid_argument("there is no drawing " + drawing + piece);
    return drawing;
}

Template ReadCup(const json& row) {
    tea::CupShape shape{.wall = {}, .labelHeight = row.at("label_height")};
    for (const json& point : row.at("wall")) {
        shape.wall.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
    }
    return tea::CupTemplate(DrawingOf(row, "_front"), std::move(shape));
}

// A row that does not say whether it floats gives a pearl that sinks.
Template ReadPearl(const json& row) {
    return tea::PearlTemplate(DrawingOf(row), row.value("floats", false));
}

TemplateMaker FromDrawing(Template (*make)(const std::string&)) {
    return [make](const json& row) { return make(DrawingOf(row)); };
}

}  // namespace

std::shared_ptr<BubbleTeaAsset> ReadBubbleTeaCatalogue() {
    auto catalogue = std::make_shared<BubbleTeaAsset>();
    assets::ReadJson("data/bubble_tea.json", [&](const json& file) {
        // The shake offers nothing to pick, but its empty list keeps the seventh place, so that
        // straws and labels stay level with their steps.
        catalogue->ItemAssets = {
            ReadItemList<CupAsset>(file, "cups", "Cup", ReadCup),
            ReadItemList<BeverageAsset>(file, "first_teas", ItemAsset::kBeverage),
            ReadItemList<BeverageAsset>(file, "second_teas", ItemAsset::kBeverage),
            ReadItemList<BubbleAsset>(file, "pearls", "Bubble", ReadPearl),
            ReadItemList<ToppingAsset>(file, "toppings", "Topping", FromDrawing(tea::ToppingTemplate)),
            ReadItemList<LidAsset>(file, "lids", "Lid", FromDrawing(tea::LidTemplate)),
            std::make_shared<ItemAsset>(ItemAsset{.Name = "Shake", .DataList = {}}),
            ReadItemList<StrawAsset>(file, "straws", "Straw", FromDrawing(tea::StrawTemplate)),
            ReadItemList<LabelAsset>(file, "labels", "Label", FromDrawing(tea::LabelTemplate)),
        };
    });
    return catalogue;
}

}  // namespace scenes
