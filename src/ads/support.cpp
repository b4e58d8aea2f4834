#include "ads/support.h"

#include "platform/services.h"

namespace ads {

std::string UnitId(const std::string& format) {
#ifdef NDEBUG
    return platform::ServiceText(format + "_unit");
#else
    return platform::ServiceText(format + "_test_unit");
#endif
}

}  // namespace ads
