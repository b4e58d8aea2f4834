// The roles that a class can take in the SDK's life. `VGenerics` knows which classes take them.
#pragma once

#include "sdk/lifecycle/sequence.h"

namespace sdk {

/// A start-up step. The next one begins when this one has run to its end.
struct IVInit {
    virtual ~IVInit() = default;
    virtual Steps Init() = 0;
};

/// Gets ready before anyone hears that the game continues.
struct IPioneerService {
    virtual ~IPioneerService() = default;
    virtual void OnPreContinue() = 0;
};

/// Finishes up after everyone has heard that the game stops.
struct ITerminalService {
    virtual ~ITerminalService() = default;
    virtual void OnPostStop() = 0;
};

}  // namespace sdk
