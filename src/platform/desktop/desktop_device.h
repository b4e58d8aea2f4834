/*
 * Offers the desktop's device facts, given a graphics name.
 */
#pragma once

#include "platform/device.h"

namespace platform::desktop {

Device ReadDeviceFacts(std::string graphicsName);

}  // namespace platform::desktop
