#pragma once

#include "engine/task/task.h"
#include "platform/analytics.h"

/// Waits for the outside analytics service to be usable. The only road to remote values, consent and ads begins here.
class FirebaseManager : public engine::Component {
public:
    static inline engine::Ref<FirebaseManager> instance;

    platform::Analytics::Status dependencyStatus = platform::Analytics::Status::Unavailable;
    bool isInitialized = false;
    /// Seconds between two checks.
    float callRate = 1;
    /// The most checks, and how many have been started.
    float maxTime = 60;
    float time = 0;

    void Created() override;
    void Started() override { KeepChecking(); }

private:
    engine::Routine KeepChecking();
    void Checked(platform::Analytics::Status status);
};
