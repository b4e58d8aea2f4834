// `bench scenes`: plays a script through the whole game, drawing every frame, and prints a line for each scene; then
// what starting the game costs beside a bare window, and how fast the script plays when nothing is drawn.
//
// A frame counts for the scene that it ends in, so a scene's figures include its building and its first picture.
// Allocations are counted in idle frames: those of the script's own `wait` lines, not of the pieces that it includes,
// when for half a second nothing has sounded or been logged, as a comment or a new banner does.
#pragma once

#include <filesystem>

namespace bench {

void RunScenes(const std::filesystem::path& script);

}  // namespace bench
