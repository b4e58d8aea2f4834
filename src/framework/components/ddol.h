#pragma once

#include "framework/prelude.h"

/// Keeps its node across scene changes.
class DDOL : public Component {
public:
    void Created() override { node().KeepAcrossScenes(); }
};
