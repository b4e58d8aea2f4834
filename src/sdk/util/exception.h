// The SDK never throws into the game: what goes wrong inside it is swallowed, logged, or left as a state.
#pragma once

#include <stdexcept>

#include "sdk/util/log.h"

namespace sdk {

struct VSdkException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs work whose failure is nobody's concern. False if it threw.
template <class Work>
bool Attempt(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        if constexpr (kLogDebug) CoreLogger::Instance().Error(failure.what());
        return false;
    }
}

}  // namespace sdk
