// Measures the engine and the game. Each command has a file of its own, and its last line of output is JSON.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "records.h"
#include "scenes.h"
#include "sound.h"
#include "sprites.h"
#include "weighted.h"

// Each command binds its arguments to local variables or hands over a function to call. The
// callbacks run inside `app.parse`, once the arguments have been read, so whatever a benchmark
// throws reaches the handlers below.
int main(int argc, char** argv) {
    CLI::App app("Measures the engine and the game.");
    app.require_subcommand(1);
    // Both ends are included. Zero must stay out, since the benchmarks divide by their counts of
    // frames, records and draws.
    const CLI::Range sensible(1, 1'000'000);

    bench::SpritesOptions options;
    CLI::App* sprites = app.add_subcommand("sprites", "Draw a crowd of moving, translucent sprites");
    sprites->add_option("N", options.count, "How many sprites")->required()->check(sensible);
    sprites->add_option("FRAMES", options.frames, "How many frames")->required()->check(sensible);
    sprites->add_flag("--bare", options.bare, "Draw the same quads in one hand-written GL call");
    sprites->callback([&] { bench::RunSprites(options); });

    // Keeps this value when N is left out, as only `sprites` marks its arguments as required.
    int recordCount = 10'000;
    CLI::App* records = app.add_subcommand("records", "Build and queue analytics records");
    records->add_option("N", recordCount, "How many records")->check(sensible);
    records->callback([&] { bench::RunRecords(recordCount); });

    int drawCount = 200'000;
    CLI::App* weighted = app.add_subcommand("weighted", "Draw from weighted lists of 10 and of 10,000 items");
    weighted->add_option("N", drawCount, "How many draws in a round")->check(sensible);
    weighted->callback([&] { bench::RunWeighted(drawCount); });

    std::filesystem::path script = TOUR_SCRIPT;
    CLI::App* scenes = app.add_subcommand("scenes", "Play every scene, and start the game beside a bare window");
    scenes->add_option("SCRIPT", script, "What to play in place of the tour")->check(CLI::ExistingFile);
    scenes->callback([&] { bench::RunScenes(script); });

    app.add_subcommand("sound", "Mix the loudest moments of play, and each track, into memory and measure them")
        ->callback(bench::RunSound);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help also arrives as an exception; `exit` prints the text and gives a code
        // of 0.
        return app.exit(help);
    } catch (const std::exception& error) {
        // Bad arguments land here too, since the library's errors derive from `std::exception`.
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
