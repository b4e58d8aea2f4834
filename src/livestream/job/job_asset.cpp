/*
 * Looks up and draws from the lists that the assets hold. Items are returned as copies, while
 * types and animation names refer into the asset, so they last only as long as its lists stay
 * unchanged.
 */
#include "livestream/job/job_asset.h"

#include <algorithm>

#include "engine/base/random.h"

namespace JobGame {

const JobItemDataType* JobAsset::GetItemDataType(std::string_view name) const {
    const auto type = std::ranges::find(ItemDataTypes, name, &JobItemDataType::Name);
    return type == ItemDataTypes.end() ? nullptr : &*type;
}

std::vector<JobItemData> JobAsset::GetRandomItemData(std::size_t size) const {
    // Without this check the loop below would never end: four different types can't be drawn from
    // three.
    if (ItemDataTypes.size() < size) return {};
    std::vector<const JobItemDataType*> types;
    while (types.size() < size) {
        const JobItemDataType* type = &Random::Pick(ItemDataTypes);
        // The address tells types apart, and a repeated draw is simply made again.
        if (std::ranges::find(types, type) == types.end()) types.push_back(type);
    }
    std::vector<JobItemData> items;
    for (const JobItemDataType* type : types) items.push_back(Random::Pick(type->ItemDatas));
    return items;
}

std::vector<JobItemData> JobAsset::GetFirstListItemData() const {
    std::vector<JobItemData> items;
    for (const JobItemDataType& type : ItemDataTypes) items.push_back(type.ItemDatas.at(0));
    return items;
}

const std::string& CustomerAsset::GetRandomHappyAnimation() const {
    return Random::Pick(HappyAnimations);
}

const std::string& CustomerAsset::GetRandomSadAnimation() const {
    return Random::Pick(SadAnimations);
}

}  // namespace JobGame
