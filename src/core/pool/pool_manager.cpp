/*
 * Both ways of spawning, by template or by kind, end in SpawnFrom, which draws a node from one of
 * two pools and tells its PoolElement, if it has one, where it came from. That mark is what later
 * makes DespawnSelf go through the manager instead of destroying the node. Taking back concerns
 * poolDestroy alone; nodes from poolDontDestroy are outside its bookkeeping.
 */
#include "core/pool/pool_manager.h"

#include <algorithm>
#include <map>

#include "engine/pool/node_pool.h"

namespace {

std::string_view NameOf(PoolType type) {
    using enum PoolType;
    // A new kind needs an entry here too, because `at` throws for a missing one and the error line
    // about a missing prefab would then throw itself.
    static const std::map<PoolType, std::string_view> names{
        {Piece, "Piece"},
        {BubbleTeaItemUI, "BubbleTeaItemUI"},
        {BurgerItemUI, "BurgerItemUI"},
        {QuestionItem, "QuestionItem"},
        {AnswerMask, "AnswerMask"},
        {Coin, "Coin"},
        {CategoryItem, "CategoryItem"},
        {OptionItem, "OptionItem"},
        {ItemGift, "ItemGift"},
        {Block, "Block"},
        {MoneyBlock, "MoneyBlock"},
        {GoldCollect, "GoldCollect"},
        {FireWork, "FireWork"},
        {CutWoodFx, "CutWoodFx"},
        {SortWoodFx, "SortWoodFx"},
    };
    return names.at(type);
}

}  // namespace

Template PoolAsset::GetPoolElement(PoolType type) const {
    // If a kind is listed twice, the first entry wins.
    const auto entry = std::ranges::find(poolDataList, type, &PoolData::poolType);
    if (entry != poolDataList.end()) return entry->prefab;
    console::Error("Missing Prefab of {}!!!", NameOf(type));
    return {};
}

Ref<Node> PoolManager::SpawnObject(const Template& prefab, Vec2 position, float rotation, Ref<Node> parent) {
    return SpawnFrom(*poolDestroy, prefab, position, rotation, parent ? *parent : scene::Root());
}

Ref<Node> PoolManager::SpawnObject(PoolType type, Vec2 position, float rotation, Ref<Node> parent) {
    const Template prefab = poolAsset.GetPoolElement(type);
    // A kind without an entry has been logged by the lookup, so it stops here rather than being
    // logged again by SpawnFrom.
    return prefab ? SpawnObject(prefab, position, rotation, parent) : nullptr;
}

Ref<PoolElement> PoolManager::SpawnPoolElement(PoolType type, Vec2 position, float rotation, Ref<Node> parent) {
    const Ref<Node> clone = SpawnObject(type, position, rotation, parent);
    return clone ? clone->Get<PoolElement>() : nullptr;
}

Ref<Node> PoolManager::SpawnDontDestroy(const Template& prefab) {
    return SpawnFrom(*poolDontDestroy, prefab, Vec2(0), 0, poolDontDestroy->node());
}

Ref<Node> PoolManager::SpawnFrom(NodePool& pool, const Template& prefab, Vec2 position, float rotation, Node& parent) {
    if (prefab) return AssignPool(pool.Spawn(prefab, position, rotation, parent), pool);
    console::Error("[error]Cant spawn, Missing prefab");
    return nullptr;
}

Node& PoolManager::AssignPool(Node& clone, NodePool& pool) {
    // This runs on every spawn, reused nodes included.
    if (const Ref<PoolElement> element = clone.Get<PoolElement>()) element->AssignSelf(pool);
    return clone;
}

void PoolManager::DespawnObject(Node& clone) {
    if (poolDestroy->HasSpawned(clone)) {
        poolDestroy->TakeBack(clone);
    } else {
        clone.SetActive(false);
    }
}

void PoolManager::DeSpawnAll() {
    poolDestroy->TakeAllBack();
}
