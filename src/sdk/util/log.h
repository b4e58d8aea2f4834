// The SDK's own console lines, each family in its colour. Only a build with VANTOR_LOG_DEBUG writes any.
#pragma once

#include <string_view>

#include "engine/base/console.h"
#include "sdk/util/singleton.h"

namespace sdk {

#ifdef VANTOR_LOG_DEBUG
// Callers test this with if constexpr, as Attempt does, so the logging call drops out at compile
// time; Write does not look at it.
inline constexpr bool kLogDebug = true;
#else
inline constexpr bool kLogDebug = false;
#endif

class VantorLog {
public:
    void Info(std::string_view message) const { Write(engine::console::Level::Info, message); }
    void Warning(std::string_view message) const { Write(engine::console::Level::Warning, message); }
    void Error(std::string_view message) const { Write(engine::console::Level::Error, message); }

protected:
    explicit VantorLog(std::string_view color) : _color(color) {}

private:
    void Write(engine::console::Level level, std::string_view message) const {
        engine::console::Write(level, fmt::format("<color={}> {} </color>", _color, message));
    }

    // A view and not a copy, so a derived logger must pass text that outlives it, as the string
    // literals below do.
    std::string_view _color;
};

// VSingleton makes the logger through make_unique, which needs this constructor to be public.
struct CoreLogger : VantorLog, VSingleton<CoreLogger> {
    CoreLogger() : VantorLog("#ecbd77") {}
};

struct AnalyticLogger : VantorLog, VSingleton<AnalyticLogger> {
    AnalyticLogger() : VantorLog("#35adcf") {}
};

}  // namespace sdk
