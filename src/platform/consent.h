#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "platform/facility.h"

namespace platform {

/// The outside service that asks the player what ads may know about them. It answers later, on the main thread.
class Consent {
public:
    /// Gets the error, if there was one.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    /// Raised when the player has answered a form, once the answer is kept.
    engine::Event<> answered;

    virtual ~Consent() = default;

    /// Whether ads may be requested now: once the player has answered, either way, or where the platform allows them
    /// without asking. The player's answer, once given, outweighs the platform's, even a refusal of all ads. An answer
    /// from an earlier run counts.
    virtual bool adsAllowed() const = 0;
    /// The player's answer: whether ads may use what the device knows of them. Without an answer, they may not.
    virtual bool adsPersonalised() const = 0;
    /// Finds out what the player must be asked, as one who is of age and really is where the device is.
    virtual void Update(Done done) = 0;
    virtual void ShowFormIfRequired(Done dismissed) = 0;
    /// Forgets the player's answer.
    virtual void Reset() = 0;

    /// Whether the player must be offered a way to change their answer.
    virtual bool privacyOptionsRequired() const = 0;
    virtual void ShowPrivacyOptionsForm(Done dismissed) = 0;
};

inline Consent& consent() {
    return Get<Consent>();
}

}  // namespace platform
