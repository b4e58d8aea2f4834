// Plays one clip at a time. Whether it is playing follows from the clip's length and the engine's unscaled clock,
// so the game behaves the same with a sound device and without one.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::string& clip() const { return _clip; }
    /// Stops, and takes an asset's path: "audio/sounds/click.ogg". An empty path is no clip; a missing or broken
    /// file throws. What is in "audio/music/" is streamed, and one such clip is heard at a time.
    void SetClip(std::string_view path);

    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }
    bool muted() const { return _muted; }
    /// A muted source goes on playing, unheard.
    void SetMuted(bool muted);

    /// From the clip's beginning. Does nothing without a clip, or unless the source is live.
    void Play(float delay = 0);
    void Stop();
    /// From `Play`, through the delay, to the clip's end.
    bool playing() const;

    void Animate() override;
    void Disabled() override { Stop(); }

private:
    void Begin();
    float gain() const { return _muted ? 0 : _volume; }

    std::string _clip;
    float _length = 0;
    float _volume = 1;
    bool _loop = false;
    bool _muted = false;
    std::optional<double> _beginsAt;
    double _endsAt = 0;
    AudioDevice::Voice _voice;
};

}  // namespace engine
