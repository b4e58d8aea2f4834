// The ways in which the game is mistreated.
#pragma once

#include "stress/trial.h"

namespace stress {

/// Careless play with restarts. Every few minutes there must still be a way to the home screen.
void LetMonkeyPlay(Trial& trial, int minutes);

/// Kills the game in the middle of play. It must boot again, with all that it had saved.
void Kill(Trial& trial);

/// Plays on a full disk or in a read-only folder. The game must say so, be playable, and leave the old save whole.
void Starve(Trial& trial);

/// Every file of a well-used save, cut short, with bits flipped, and with each of its values made extreme.
class Damages {
public:
    /// Plays for that save. Keeps the damages whose file or description has the text `only` in it.
    explicit Damages(const std::string& only);

    std::size_t size() const { return _damages.size(); }
    /// The game must say what it cannot read, be playable, and keep the rest.
    void Inflict(Trial& trial) const;

private:
    struct Damage {
        std::filesystem::path file;
        std::string what;
        std::string bytes;
    };

    void AddDamagesOf(const std::filesystem::path& file);

    engine::TemporaryFolder _sound;
    std::vector<Damage> _damages;
};

}  // namespace stress
