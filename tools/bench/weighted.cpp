#include "weighted.h"

#include <fmt/core.h>

#include "framework/collections/weighted_list.h"
#include "measure.h"

namespace bench {
namespace {

using List = Framework::WeightedList<int>;

List Uneven(int count) {
    std::vector<Framework::WeightedListItem<int>> items;
    for (int item = 0; item < count; ++item) items.push_back({item, engine::Random::Int(1, 1000)});
    return List(items);
}

double NanosecondsPerDraw(List& list, int draws) {
    // So that the draws cannot be optimised away.
    [[maybe_unused]] volatile int drawn = 0;
    const Stopwatch watch;
    for (int i = 0; i < draws; ++i) drawn = list.Next();
    return watch.ms() * 1e6 / draws;
}

}  // namespace

void RunWeighted(int draws) {
    constexpr int kRounds = 15;
    List few = Uneven(10), many = Uneven(10'000);
    // In turns, keeping the best of each: a busy machine only ever adds time.
    double ofFew = std::numeric_limits<double>::max(), ofMany = ofFew;
    for (int round = 0; round < kRounds; ++round) {
        ofFew = std::min(ofFew, NanosecondsPerDraw(few, draws));
        ofMany = std::min(ofMany, NanosecondsPerDraw(many, draws));
    }
    fmt::print(R"({{"draws": {}, "ns_per_draw_of_10": {:.1f}, "ns_per_draw_of_10000": {:.1f}, "ratio": {:.2f}}})"
               "\n",
               draws, ofFew, ofMany, ofMany / ofFew);
}

}  // namespace bench
