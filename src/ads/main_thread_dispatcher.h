#pragma once

#include "engine/base/console.h"
#include "engine/base/event.h"
#include "engine/base/static.h"
#include "engine/scene/component.h"
#include "sdk/util/queue.h"

/// Runs what any thread has handed it, in order, at the game's next frame.
class MainThreadDispatcher : public engine::Component {
public:
    static void Enqueue(engine::Action action) { _queue->Enqueue(std::move(action)); }

    void Tick() override {
        for (const engine::Action& action : _queue->Clear()) engine::console::Guarded(action);
    }

private:
    static inline engine::Static<sdk::VQueue<engine::Action>> _queue;
};
