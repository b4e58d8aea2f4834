/*
 * Answers version() with APPLICATION_VERSION, which must convert to a C string.
 */
#include "platform/device.h"

namespace platform {

const char* Application::version() {
    return APPLICATION_VERSION;
}

}  // namespace platform
