/*
 * Pins down the edge cases of the SDK's containers: what a callback's result does to a key, how
 * locks on one key and on the whole map get along, and how far a queue may outgrow its cap.
 */
#include <gtest/gtest.h>

#include <future>
#include <numeric>

#include "sdk/util/concurrent_dict.h"
#include "sdk/util/queue.h"
#include "server/await.h"

using namespace sdk;

namespace {

TEST(ConcurrentDict, CallbacksDecideWhatAKeyHolds) {
    VConcurrentDict<std::string, int> dict;
    using Outcome = std::pair<bool, std::optional<int>>;
    EXPECT_EQ(dict.ComputeIfPresent("a", [](int) { return 1; }), Outcome(false, std::nullopt));
    EXPECT_FALSE(dict.Replace("a", 1));
    // A callback that returns nothing still counts as run but stores nothing, so the key is still
    // absent for the next line, which stores 2.
    EXPECT_EQ(dict.ComputeIfAbsent("a", [] {}), Outcome(true, std::nullopt));
    EXPECT_EQ(dict.ComputeIfAbsent("a", [] { return 2; }), Outcome(true, 2));
    EXPECT_EQ(dict.GetOrSet("a", 3), 2);
    EXPECT_EQ(dict.ComputeIfPresent("a", [](int) {}), Outcome(true, 2));
    EXPECT_TRUE(dict.Contains("a", 2));

    // The callback writes the key whose lock it holds.
    dict.Compute("a", [&](auto) {
        // The lock has to be reentrant, or this call would wait for itself. The empty result
        // returned afterwards removes the key, and the 9 with it.
        dict.Add("a", 9);
        EXPECT_EQ(dict["a"], 9);
        return std::nullopt;
    });
    EXPECT_EQ(dict.GetOrDefault("a", -1), -1);
    EXPECT_FALSE(dict.Remove("a"));
}

TEST(LockMap, TheHolderOfAKeyReentersWhileTheWholeMapIsWaitedFor) {
    LockMap<int> locks;
    const auto freeForOthers = [&](int key) {
        // Asks from another thread, because the holder's own try would succeed.
        return std::async(std::launch::async, [&] { return locks.TryLock(key).has_value(); }).get();
    };
    std::atomic<bool> lockedAll = false;
    // Declared outside the block so that the held key is released before the join. Inside it, the
    // join would come first and wait forever.
    std::jthread whole;
    {
        const auto held = locks.Lock(1);
        EXPECT_FALSE(freeForOthers(1));
        EXPECT_TRUE(freeForOthers(2));

        whole = std::jthread([&] {
            const auto all = locks.LockAll();
            lockedAll = true;
        });
        // Key 2 was free, so its refusal shows that LockAll has begun and is now waiting for key
        // 1.
        Await([&] { return !freeForOthers(2); });
        EXPECT_TRUE(locks.TryLock(1));
        EXPECT_FALSE(lockedAll);
    }
    whole.join();
    EXPECT_TRUE(lockedAll);
    EXPECT_TRUE(freeForOthers(1));
}

TEST(LimitQueue, KeepsItsCapAndOneMore) {
    VLimitQueue<int> queue(100);
    for (int i = 0; i < 150; ++i) queue.Enqueue(i);
    std::vector<int> last(101);
    // After 150 entries the newest 101 remain, 49 to 149.
    std::iota(last.begin(), last.end(), 49);
    EXPECT_EQ(queue.Snapshot(), last);

    queue.EnqueueAll({1, 2, 3});
    // Adding several at once does not trim: 101 and 3 make 104. The single Enqueue that follows
    // brings the queue back to 101.
    EXPECT_EQ(queue.Snapshot().size(), 104u);
    queue.Enqueue(4);
    EXPECT_EQ(queue.Clear().size(), 101u);
    EXPECT_FALSE(queue.TryDequeue());
}

}  // namespace
