#include "ads/support.h"

#include "platform/services.h"

std::string ads::UnitId(const std::string& format) {
#ifdef NDEBUG
    return platform::ServiceText(format + "_unit");
#else
    return platform::ServiceText(format + "_test_unit");
#endif
}
