// First-in, first-out queues for many threads.
#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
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
        _items.erase(_items.begin());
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
        return std::exchange(_items, {});
    }

    std::vector<T> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _items;
    }

protected:
    mutable std::mutex _mutex;
    /// The queues are short and one of them turns in every frame, for which a deque would keep allocating.
    std::vector<T> _items;
};

/// Drops its oldest items to make room. It trims before it appends, so it holds `maxSize` and one more.
template <class T>
class VLimitQueue : public VQueue<T> {
public:
    explicit VLimitQueue(std::size_t maxSize) : _maxSize(maxSize) {}

    void Enqueue(T item) {
        const std::scoped_lock lock(this->_mutex);
        while (this->_items.size() > _maxSize) this->_items.erase(this->_items.begin());
        this->_items.push_back(std::move(item));
    }

private:
    std::size_t _maxSize;
};

}  // namespace sdk
