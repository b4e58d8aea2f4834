// `bench sound`: the loudest moments of play, mixed as the game mixes them but into memory, and each music track on
// its own: how loud each is and how near its highest sample, and the curve between its samples, come to full scale.
#pragma once

namespace bench {

void RunSound();

}  // namespace bench
