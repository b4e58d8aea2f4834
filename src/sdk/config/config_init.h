// The start-up step that tells the configuration gateway about the player and takes its reply. It is tried once in a
// run, and start-up waits for it to end, well or badly.
#pragma once

#include "sdk/lifecycle/roles.h"

namespace sdk {

class VConfigInit final : public IVInit {
public:
    Steps Init() override;

private:
    static void UpdateFromWeb();
};

}  // namespace sdk
