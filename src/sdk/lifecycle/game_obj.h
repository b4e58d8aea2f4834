// The SDK's foothold in the scene: the object "Vantor", which lives for the whole run. It boils the engine's focus,
// pause and quit callbacks down to one stop and one continue for each spell in the background. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/static.h"
#include "engine/scene/node.h"
#include "sdk/lifecycle/roles.h"

namespace sdk {

class VGameObj : public engine::Component {
public:
    static inline engine::Static<bool> ApplicationRunning;
    static inline engine::Event<> OnUpdate, OnGameStop, OnGameContinue;
    /// After the last stop, when no worker is left: the last chance to put something into the data pool.
    static inline engine::Event<> OnGameEnd;

    static VGameObj& Instance();

    template <class T>
    T& AddIfNotExist() {
        const engine::Ref<T> existing = node().Get<T>();
        return existing ? *existing : node().Add<T>();
    }

    /// Advances the sequence now, and then once a frame.
    engine::Routine Run(std::unique_ptr<Sequence> sequence);

    void Created() override;
    void Tick() override;
    void AppFocused(bool focused) override;
    void AppPaused(bool paused) override;
    void AppQuit() override;
    void Destroyed() override;

private:
    void CheckStop();
    void CheckContinue();
    void RunTerminalServices();
    void End();

    static inline engine::Ref<VGameObj> _instance;

    bool _gameStop = false;
    std::optional<std::vector<std::shared_ptr<IPioneerService>>> _pioneerServices;
    std::optional<std::vector<std::shared_ptr<ITerminalService>>> _terminalServices;
};

/// A component of which the SDK's object carries one, added when it is first asked for.
template <class T>
class VMonoSingleton : public engine::Component {
public:
    static T& Instance() { return VGameObj::Instance().AddIfNotExist<T>(); }
};

}  // namespace sdk
