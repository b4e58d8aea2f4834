#pragma once

#include <string>

#include "platform/facility.h"

namespace platform {

/// Short notices that the device shows over the game.
class Toasts {
public:
    virtual ~Toasts() = default;

    virtual void Show(const std::string& text) = 0;
};

inline Toasts& toasts() {
    return Get<Toasts>();
}

}  // namespace platform
