#pragma once

#include "core/services/mono_singleton.h"

namespace Framework {

/// Looks at the network once a second, and says when it has come or gone.
class InternetChecker : public MonoSingleton<InternetChecker> {
public:
    static inline Event<bool> OnStatusChanged;

    bool InternetStatus() const { return _internetStatus; }
    void SetInternetStatus(bool status);

    void Started() override { Poll(); }

private:
    Routine Poll();

    bool _internetStatus = false;
};

}  // namespace Framework
