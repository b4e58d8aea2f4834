/*
 * Checks a weighted list, an observable list and value, and a read-only dictionary view by what
 * they hand back. The weighted tests build a list through `Weighing`, change it and pass it to
 * `ExpectExactChances`, which works out the odds from the list's own tables, so that no luck is
 * involved. The observable tests subscribe handlers under an `Entity`, record what reaches them
 * and compare that with the expected calls. `MessageOf` turns an expected exception into text
 * where its wording matters.
 */
#include <array>
#include <climits>
#include <map>
#include <thread>

#include "framework/collections/observable_list.h"
#include "framework/collections/read_only_dictionary.h"
#include "framework/collections/weighted_list.h"
#include "support/engine_test.h"

using namespace Framework;
using engine::Entity;
using engine::Random;

namespace {

using Ints = std::vector<int>;
using Weighted = WeightedList<int>;

/// Its items are 0, 1, 2 and so on.
Weighted Weighing(const Ints& weights) {
    std::vector<WeightedListItem<int>> items;
    // The size is read before the item goes in, so each item equals its index, and a drawn item
    // can later serve as an index into a table of counts.
    for (const int weight : weights) items.push_back({static_cast<int>(items.size()), weight});
    return Weighted(items);
}

Ints WeightsOf(const Weighted& list) {
    Ints weights;
    for (int i = 0; i < list.Count(); ++i) weights.push_back(list.GetWeightAtIndex(i));
    return weights;
}

/// Of the count x total equally likely pairs of draws, each index must win weight x count.
void ExpectExactChances(const Weighted& list) {
    // With equal weights the tables are left unread, so this checks nothing for such a list.
    if (list.MinWeight() == list.MaxWeight()) return;
    // The sums are 64-bit, as a total near INT_MAX times the count would not fit an int.
    std::vector<std::int64_t> wins(list.Count()), deserved;
    for (int i = 0; i < list.Count(); ++i) {
        const int kept = list.probabilities()[i];
        ASSERT_TRUE(kept >= 0 && kept <= list.TotalWeight());
        // An index keeps as many draws as its probability says and leaves the rest to its alias.
        // Weights 1 and 3 make 2 x 4 pairs: if index 0 keeps 2 and leaves 2 to index 1, which
        // keeps its own 4, the wins are 2 and 6, which is 1 x 2 and 3 x 2.
        wins[i] += kept;
        wins.at(list.alias()[i]) += list.TotalWeight() - kept;
        deserved.push_back(std::int64_t{list.GetWeightAtIndex(i)} * list.Count());
    }
    ASSERT_EQ(wins, deserved);
}

template <class Error>
std::string MessageOf(const std::function<void()>& action) {
    try {
        // An exception of a type other than `Error` is not caught here and fails the test that
        // called.
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "nothing was thrown";
}

TEST(WeightedListTest, TheTablesGiveEveryItemExactlyItsShare) {
    Random::Seed(7);
    for (int round = 0; round < 300; ++round) {
        Ints weights(Random::Int(2, 60));
        // The small limit brings many equal weights and zeros. The large one leaves room for the
        // item inserted below: with 2 weights it is INT_MAX / 3 = 715827882, and three times that
        // still fits an int.
        const int limit = std::array{4, 1000, INT_MAX / static_cast<int>(weights.size() + 1)}[round % 3];
        for (int& weight : weights) weight = Random::Int(0, limit);
        Weighted list = Weighing(weights);
        ExpectExactChances(list);
        list.Insert(1, -1, Random::Int(1, limit));
        ExpectExactChances(list);
        list.SetWeight(-1, Random::Int(1, limit));
        list.Remove(0);
        ExpectExactChances(list);
    }
}

TEST(WeightedListTest, DrawsFollowTheWeights) {
    Random::Seed(7);
    const std::vector<std::pair<Ints, Ints>> percentages{
        {{1, 3}, {25, 75}}, {{0, 4, 1}, {0, 80, 20}}, {{5, 5}, {50, 50}}};
    for (const auto& [weights, expected] : percentages) {
        Weighted list = Weighing(weights);
        Ints drawn(weights.size());
        for (int i = 0; i < 10'000; ++i) ++drawn[list.Next()];
        // Of 10,000 draws one percent is 100, so 200 allows two points either way, about four
        // standard deviations for an even split. An item of weight 0 gets no allowance: a single
        // draw of it fails.
        for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i], expected[i] * 100, expected[i] ? 200 : 0);
    }
    EXPECT_EQ(WeightedList<std::string>().Next(), "");
    EXPECT_EQ(Weighted({{7, 2}, {9, 1}}).ToString(),
              "WeightedList<int>: TotalWeight:3, Min:1, Max:2, Count:2, {7:2, 9:1}");
}

TEST(WeightedListTest, AWeightBelowOneIsRaisedOrRefused) {
    Weighted list = Weighing({3, 10});
    list.BadWeightErrorHandling = WeightErrorHandlingType::ThrowExceptionOnAdd;
    using Bad = std::invalid_argument;
    EXPECT_EQ(MessageOf<Bad>([&] { list.Add(2, 0); }), "Weight cannot be non-positive");
    EXPECT_EQ(MessageOf<Bad>([&] { list.SetWeightOfAll(0); }), "Weight cannot be non-positive.");
    // 10 could bear the loss but 3 could not, so the whole subtraction is refused and both weights
    // stay.
    EXPECT_EQ(MessageOf<Bad>([&] { list.SubtractWeightFromAll(5); }),
              "Subtracting 5 from all items would set weight to non-positive for at least one element.");
    // Adding several items is not undone as a whole: 7 is in before -1 throws, and the item after
    // it never arrives.
    EXPECT_THROW(list.Add({{2, 7}, {3, -1}, {4, 1}}), Bad);
    EXPECT_EQ(WeightsOf(list), (Ints{3, 10, 7}));
    ExpectExactChances(list);

    list.BadWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;
    // From 3, 10 and 7 this leaves -2, 5 and 2, and the -2 is raised to 1.
    list.SubtractWeightFromAll(5);
    list.Add(3, 0);
    EXPECT_EQ(WeightsOf(list), (Ints{1, 5, 2, 1}));
}

TEST(WeightedListTest, OverflowsAndBadIndicesChangeNothing) {
    constexpr int kMost = INT_MAX / 2;
    Weighted list = Weighing({kMost, 1});
    // The total would still fit an int here, but the largest weight times the count would not:
    // 1073741823 x 3. The next line meets the same bound with 1073741824 x 2.
    EXPECT_THROW(list.Add(2, 1), std::overflow_error);
    EXPECT_THROW(list.SetWeight(1, kMost + 1), std::overflow_error);
    EXPECT_THROW(list.SetWeightOfAll(INT_MAX), std::overflow_error);
    EXPECT_THROW(list.AddWeightToAll(1), std::overflow_error);
    EXPECT_THROW(list.SubtractWeightFromAll(INT_MIN), std::overflow_error);
    EXPECT_THROW(Weighing({INT_MAX, 1}), std::overflow_error);
    EXPECT_THROW(list.Remove(5), std::out_of_range);
    EXPECT_THROW(list.SetWeight(5, 1), std::out_of_range);
    EXPECT_THROW(list.Insert(3, 2, 1), std::out_of_range);
    EXPECT_EQ(list.Items(), (Ints{0, 1}));
    EXPECT_EQ(WeightsOf(list), (Ints{kMost, 1}));
    ExpectExactChances(list);
}

TEST(ObservableTest, AListAnnouncesEachChangeOnceWithWhatItConcerned) {
    using List = ObservableList<int>;
    using Heard = std::vector<std::pair<Ints, Ints>>;
    // Each case starts from 1, 2, 3, 2 and expects pairs of the list after the change and the
    // items concerned. Adding the list to itself must append just the four items it began with.
    // Removing the absent 9 is still announced, while setting an equal value or failing on a bad
    // index is not.
    const std::vector<std::pair<std::function<void(List&)>, Heard>> cases{
        {[](List& list) { list.Add(5); }, {{{1, 2, 3, 2, 5}, {5}}}},
        {[](List& list) { list.AddRange(list.ReadOnlyList()); }, {{{1, 2, 3, 2, 1, 2, 3, 2}, {1, 2, 3, 2}}}},
        {[](List& list) { list.Insert(1, 5); }, {{{1, 5, 2, 3, 2}, {5}}}},
        {[](List& list) { list.Remmove(2); }, {{{1, 3, 2}, {2}}}},
        {[](List& list) { list.Remmove(9); }, {{{1, 2, 3, 2}, {9}}}},
        {[](List& list) { list.RemoveRange(1, 2); }, {{{1, 2}, {2, 3}}}},
        {[](List& list) { list.RemoveAll([](int item) { return item == 2; }); }, {{{1, 3}, {2, 2}}}},
        {[](List& list) { list.Clear(); }, {{{}, {1, 2, 3, 2}}}},
        {[](List& list) { list.Set(0, 6); }, {{{6, 2, 3, 2}, {6}}}},
        {[](List& list) { list.Set(0, 1); }, {}},
        {[](List& list) { list.ForceSetList(std::make_shared<Ints>(1, 8)); }, {{{8}, {1, 2, 3, 2}}}},
        {[](List& list) { EXPECT_THROW(list.RemoveRange(3, 2), std::out_of_range); }, {}},
        {[](List& list) { EXPECT_THROW(list.Insert(-1, 5), std::out_of_range); }, {}},
    };
    const Entity owner;
    for (const auto& [change, expected] : cases) {
        List list(std::make_shared<Ints>(Ints{1, 2, 3, 2}));
        Heard heard;
        list.OnListChanged.Subscribe(owner, [&](const Ints& all, const Ints& some) { heard.emplace_back(all, some); });
        change(list);
        EXPECT_EQ(heard, expected);
    }
}

TEST(ObservableTest, AValueAnnouncesChangesAndEveryNull) {
    const Entity owner;
    ObservableValue<std::optional<int>> value;
    std::vector<std::optional<int>> heard;
    value.OnValueChanged.Subscribe(owner, [&](std::optional<int> now) { heard.push_back(now); });
    // The value is already null, yet this is announced. Of the later calls the second 0 is silent,
    // and so is the set to 4 after the quiet one; `ForceSet` announces the same 4 regardless.
    value.SetValue(std::nullopt);
    value.SetValue(0);
    value.SetValue(0);
    value.SetWithoutNotify(4);
    value.SetValue(4);
    value.ForceSet(4);
    EXPECT_EQ(heard, (std::vector<std::optional<int>>{std::nullopt, 0, 4}));
}

TEST(ObservableTest, AHandlerMayChangeTheHandlersAndTheList) {
    const Entity first, dropped, last, late;
    ObservableList<std::string> list;
    std::string heard;
    const auto hear = [&](std::string who) {
        return [&heard, who](const auto& all, const auto&) { heard += who + ":" + all.front() + " "; };
    };
    // The first handler changes both the subscriptions and the list in mid-announcement. `dropped`
    // is skipped at once, `late` waits for the next change, and `last` must still be shown the old
    // list with tea in it, since `front` on the new, empty one would be undefined.
    list.OnListChanged.Subscribe(first, [&](const auto&, const auto&) {
        list.OnListChanged.Unsubscribe(first);
        list.OnListChanged.Unsubscribe(dropped);
        list.OnListChanged.Subscribe(late, hear("late"));
        list.SetListWithoutNotify(std::make_shared<std::vector<std::string>>());
    });
    list.OnListChanged.Subscribe(dropped, hear("dropped"));
    list.OnListChanged.Subscribe(last, hear("last"));
    list.Add("tea");
    list.Add("pizza");
    EXPECT_EQ(heard, "last:tea last:pizza late:pizza ");
}

TEST(ObservableTest, OtherThreadsMaySubscribeWhileItChanges) {
    const Entity staying, passing;
    ObservableValue<int> value;
    int heard = 0;
    const auto subscribe = [&] {
        for (int i = 0; i < 200; ++i) {
            value.OnValueChanged.Subscribe(staying, [&](int now) { heard += now; });
            value.OnValueChanged.Subscribe(passing, [&](int now) { heard -= now; });
            // This drops what either thread has subscribed for `passing`. Each thread ends on it,
            // so none of those handlers is left at the end.
            value.OnValueChanged.Unsubscribe(passing);
        }
    };
    {
        const std::jthread one(subscribe), other(subscribe);
        // Announcing 0 runs the handlers without moving `heard`, and as they run on this thread,
        // it needs no lock. `SetValue` would keep silent about an unchanged 0.
        for (int i = 0; i < 200; ++i) value.ForceSet(0);
    }
    // The threads were joined at the end of the block, so their 2 x 200 staying handlers are in
    // place and each adds 1.
    value.SetValue(1);
    EXPECT_EQ(heard, 400);
}

TEST(ReadOnlyDictionaryTest, ShowsTheOwnersChangesAndRefusesItsOwn) {
    std::map<std::string, int> prices{{"tea", 3}};
    ReadOnlyDictionary view(prices);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { view.Add("pizza", 9); }), "This dictionary is read-only");
    EXPECT_FALSE(view.TryGetValue("pizza"));
    // The view was made before this change and must show it, so it may not hold a copy of the map.
    prices["pizza"] = 8;
    EXPECT_TRUE(view.Contains({"pizza", 8}) && !view.Contains({"pizza", 9}));
    EXPECT_TRUE(std::ranges::equal(view.Values(), Ints{8, 3}));

    std::vector<std::pair<std::string, int>> copy(3);
    // Two entries from index 2 would need four places, and there are three. From index 1 they just
    // fit, with tea last by key order.
    EXPECT_THROW(view.CopyTo(copy, 2), std::out_of_range);
    view.CopyTo(copy, 1);
    EXPECT_EQ(copy.back().first, "tea");
}

}  // namespace
