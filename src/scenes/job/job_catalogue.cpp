#include "scenes/job/job_catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

using nlohmann::json;

std::shared_ptr<const JobAsset> scenes::ReadJobItems() {
    auto job = std::make_shared<JobAsset>();
    assets::ReadJson("data/job.json", [&](const json& file) {
        assets::ReadEach(file, "item_types", [&](const json& entry) {
            JobGame::JobItemDataType type{.Name = entry.at("name")};
            assets::ReadEach(entry, "items", [&](const json& item) {
                type.ItemDatas.push_back({item.at("id"), Sprite(item.at("picture").get<std::string>())});
            });
            if (type.ItemDatas.empty()) throw std::invalid_argument("it has no items");
            job->ItemDataTypes.push_back(std::move(type));
        });
    });
    return job;
}
