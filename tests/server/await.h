// Waiting for what other threads do.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

/// Runs `step` until the condition holds. The limit only keeps a broken test from hanging.
inline void Await(
    const std::function<bool()>& condition, const std::function<void()>& step = [] {}) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("What the test waits for never came");
        step();
        std::this_thread::yield();
    }
}
