// Linking this in replaces `operator new` with one that counts.
#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has allocated so far.
std::size_t Allocations();

}  // namespace bench
