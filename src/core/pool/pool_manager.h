// Things that come and go often are spawned here, from a template or by their kind, and taken back for reuse.
#pragma once

#include "core/pool/pool_element.h"
#include "core/services/mono_singleton.h"

enum class PoolType {
    Piece,
    BubbleTeaItemUI,
    BurgerItemUI,
    QuestionItem,
    AnswerMask,
    Coin,
    CategoryItem,
    OptionItem,
    ItemGift,
    Block = 50,
    MoneyBlock,
    GoldCollect = 100,
    FireWork,
    CutWoodFx,
    SortWoodFx,
};

struct PoolData {
    PoolType poolType;
    Template prefab;
};

struct PoolAsset {
    std::vector<PoolData> poolDataList;

    /// Logs an error and answers an empty template if there is none.
    Template GetPoolElement(PoolType type) const;
};

/// A spawn without a template logs an error and answers nothing. Positions and rotations are the world's.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    // Set by the scene.
    PoolAsset poolAsset;
    Ref<NodePool> poolDestroy;
    Ref<NodePool> poolDontDestroy;

    Ref<Node> SpawnObject(const Template& prefab, Vec2 position = {}, float rotation = 0, Ref<Node> parent = {});
    Ref<Node> SpawnObject(PoolType type, Vec2 position = {}, float rotation = 0, Ref<Node> parent = {});
    Ref<PoolElement> SpawnPoolElement(PoolType type, Vec2 position = {}, float rotation = 0, Ref<Node> parent = {});
    Ref<Node> SpawnDontDestroy(const Template& prefab);

    /// The usual spawn: at the origin, unturned, under `parent`, and known to carry a `T`.
    template <class T, class Source>
    T& Spawn(const Source& source, Ref<Node> parent) {
        return *SpawnObject(source, Vec2(0), 0, parent)->template Get<T>();
    }

    /// What the pool did not spawn, or has already taken back, is only deactivated.
    void DespawnObject(Node& clone);
    void DeSpawnAll();

    void Initiate() override { node().KeepAcrossScenes(); }

private:
    static Ref<Node> SpawnFrom(NodePool& pool, const Template& prefab, Vec2 position, float rotation, Node& parent);
    static Node& AssignPool(Node& clone, NodePool& pool);
};
