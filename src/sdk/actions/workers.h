// The threads on which the SDK does whatever may block. Main thread only, but for `abandoned`.
#pragma once

#include <functional>

namespace sdk {

struct Workers {
    /// Starts the work on a thread of its own and swallows its failure. With no host set nothing can block, so the
    /// work is done here and now, and a run of the game does not depend on the timing of threads.
    static void Run(std::function<void()> work);

    /// Gives the work under way one second, then abandons its requests and joins every thread. None starts after.
    static void Finish();
    /// Tells a request to give up.
    static bool abandoned();
};

}  // namespace sdk
