// First-in, first-out queues for many threads.
#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace sdk {

template <class T>
class VQueue {
public:
    void Enqueue(T item) {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    void EnqueueAll(const std::vector<T>& items) {
        const std::scoped_lock lock(_mutex);
        _items.insert(_items.end(), items.begin(), items.end());
    }

    std::optional<T> TryDequeue() {
        const std::scoped_lock lock(_mutex);
        if (_items.empty()) return std::nullopt;
        T head = std::move(_items.front());
        _items.pop_front();
        return head;
    }

    /// Takes out the first item that equals this one, if any does.
    void Remove(const T& item) {
        const std::scoped_lock lock(_mutex);
        if (const auto found = std::ranges::find(_items, item); found != _items.end()) _items.erase(found);
    }

    /// Empties the queue and returns what it held.
    std::vector<T> Clear() {
        const std::scoped_lock lock(_mutex);
        std::vector<T> items(_items.begin(), _items.end());
        _items.clear();
        return items;
    }

    std::vector<T> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return {_items.begin(), _items.end()};
    }

protected:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

/// Drops its oldest items to make room. It trims before it appends, so it holds `maxSize` and one more.
template <class T>
class VLimitQueue : public VQueue<T> {
public:
    explicit VLimitQueue(std::size_t maxSize) : _maxSize(maxSize) {}

    void Enqueue(T item) {
        const std::scoped_lock lock(this->_mutex);
        while (this->_items.size() > _maxSize) this->_items.pop_front();
        this->_items.push_back(std::move(item));
    }

private:
    std::size_t _maxSize;
};

}  // namespace sdk
