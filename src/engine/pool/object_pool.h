// Keeps things that are dear to make, so that they can be used again.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

/// `T` is a handle, such as a `Ref`.
template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T()> create;
        std::function<void(T&)> onTake{};
        std::function<void(T&)> onReturn{};
        /// For what is returned while `maxIdle` others are waiting already.
        std::function<void(T&)> onDestroy{};
        bool checkDoubleReturn = true;
        std::size_t capacity = 10;
        std::size_t maxIdle = 10000;
    };

    explicit ObjectPool(Options options) : _options(std::move(options)) { _idle.reserve(_options.capacity); }

    /// The item that was returned last, or a new one.
    T Take() {
        if (_idle.empty()) _idle.push_back(_options.create());
        T item = std::move(_idle.back());
        _idle.pop_back();
        if (_options.onTake) _options.onTake(item);
        return item;
    }

    void Return(T item) {
        if (_options.checkDoubleReturn && std::ranges::find(_idle, item) != _idle.end()) {
            throw std::logic_error("This object is back in its pool already");
        }
        if (_options.onReturn) _options.onReturn(item);
        if (_idle.size() < _options.maxIdle) {
            _idle.push_back(std::move(item));
        } else if (_options.onDestroy) {
            _options.onDestroy(item);
        }
    }

private:
    Options _options;
    std::vector<T> _idle;
};

}  // namespace engine
