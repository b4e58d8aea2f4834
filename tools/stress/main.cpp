/*
 * Picks the attempt that the subcommand names and hands it to RunSeries with the series read from
 * the command line. The trials' JSON goes to standard output and the tally to standard error, so
 * the two can be parted. The exit status is 0 if no trial failed and 1 if one did or something
 * threw, unless app::Parse ends the run first with its own.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "stress/attempts.h"

using namespace stress;

int main(int argc, char** argv) try {
    // Forked trials inherit this. A write beyond the file size limit that Starve sets then fails
    // with an error, where SIGXFSZ would kill the process.
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);

    Series series;
    int minutes = 30;
    std::string only;
    CLI::App commandLine("Tries to break Snackcast, and prints a line of JSON for each trial.", "stress");
    commandLine.require_subcommand(1)->fallthrough();
    commandLine.add_option("--first", series.first, "The first trial's number, which decides all that happens in it");
    const auto* count = commandLine.add_option("--trials", series.count, "How many: 10, or every kind of damage");
    // With 0, RunSeries would wait for a trial before starting one, and throw.
    commandLine.add_option("--jobs", series.jobs, "How many at once")->check(CLI::PositiveNumber);
    auto* monkey = commandLine.add_subcommand("monkey", "Careless play from many saves, with many kinds of service");
    monkey->add_option("--minutes", minutes, "Game time in each trial")->capture_default_str();
    const auto* kill = commandLine.add_subcommand("kill", "Kills at random moments, every other one during a save");
    const auto* disk = commandLine.add_subcommand("disk", "A full disk, and a read-only data folder");
    commandLine.add_subcommand("damage", "Each saved file cut short, with bits flipped, and with extreme values")
        ->add_option("--only", only, "Only where the file's name or the damage has this text in it");
    if (const std::optional<int> status = app::Parse(commandLine, argc, argv)) return *status;

    int failed = 0;
    if (*monkey) {
        failed = RunSeries(series, [minutes](Trial& trial) { LetMonkeyPlay(trial, minutes); });
    } else if (*kill || *disk) {
        failed = RunSeries(series, *kill ? Kill : Starve);
    } else {
        const Damages damages(only);
        // Asks whether the option was given, since a count of 10 may be the default or a wish.
        if (!*count) series.count = damages.size();
        failed = RunSeries(series, [&](Trial& trial) { damages.Inflict(trial); });
    }
    fmt::print(stderr, "{} of {} trials failed\n", failed, series.count);
    return failed == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
