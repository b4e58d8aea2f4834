/*
 * Turns data/job.json into shared, constant assets: the items by type, the rounds of a shift and
 * the animations for the customer's moods. Each reader opens the file by itself and takes only its
 * own keys, so they can be called in any order. Data that breaks a rule throws from within the
 * callback, before the asset is returned.
 */
#include "scenes/job/job_catalogue.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace scenes {

using nlohmann::json;

std::shared_ptr<const JobAsset> ReadJobItems() {
    auto job = std::make_shared<JobAsset>();
    assets::ReadJson("data/job.json", [&](const json& file) {
        assets::ReadEach(file, "item_types", [&](const json& entry) {
            JobGame::JobItemDataType type{.Name = entry.at("name")};
            assets::ReadEach(entry, "items", [&](const json& item) {
                type.ItemDatas.push_back({item.at("id"), Sprite(item.at("picture").get<std::string>())});
            });
            // Checked before the move below, after which the type's list could no longer be relied
            // on.
            if (type.ItemDatas.empty()) throw std::invalid_argument("it has no items");
            job->ItemDataTypes.push_back(std::move(type));
        });
        if (job->ItemDataTypes.size() != JobGame::JobGameConfig::MaxAnswerItems) {
            throw std::invalid_argument("there must be one item type for each answer button");
        }
    });
    return job;
}

std::shared_ptr<const JobGame::RoundAsset> ReadJobRounds() {
    // The tutorial's order has three items, and the bubble has room for six.
    constexpr int kShortest = 3, kLongest = 6;
    auto shift = std::make_shared<JobGame::RoundAsset>();
    assets::ReadJson("data/job.json", [&](const json& file) {
        assets::ReadEach(file, "rounds", [&](const json& entry) {
            const int items = entry.at("items");
            // Both ends are allowed: 3 and 6 pass, while 2 and 7 are refused.
            if (items < kShortest || items > kLongest) {
                throw std::invalid_argument(fmt::format("an order has {} to {} items", kShortest, kLongest));
            }
            shift->RoundDatas.push_back({items, entry.at("bonus")});
        });
        if (shift->GetRoundCount() < 2) throw std::invalid_argument("a shift needs a round before the VIP's");
    });
    return shift;
}

std::shared_ptr<const JobGame::CustomerAsset> ReadCustomerMoods() {
    auto moods = std::make_shared<JobGame::CustomerAsset>();
    assets::ReadJson("data/job.json", [&](const json& file) {
        // get_to fills the existing member and takes the wanted type from it; a missing key
        // throws.
        file.at("happy_animations").get_to(moods->HappyAnimations);
        file.at("sad_animations").get_to(moods->SadAnimations);
    });
    return moods;
}

}  // namespace scenes
