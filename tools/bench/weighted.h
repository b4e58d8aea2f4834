// `bench weighted`: what a draw from a `WeightedList` costs, with few items and with many.
#pragma once

namespace bench {

void RunWeighted(int draws);

}  // namespace bench
