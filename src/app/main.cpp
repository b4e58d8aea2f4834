/*
 * Parses the command line, then plays until the window loop returns; a standard exception from
 * either becomes one line on stderr and status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/options.h"
#include "app/window_loop.h"

int main(int argc, char** argv) try {
    app::Options options;
    CLI::App commandLine("Cook it, eat it, stream it.", "snackcast");
    options.AddTo(commandLine);
    if (const std::optional<int> status = app::Parse(commandLine, argc, argv)) return *status;

    app::PlayInWindow(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
