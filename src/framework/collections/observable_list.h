// A list that announces each change, once, when it has been made. A handler may subscribe, unsubscribe or change the
// list again. A bad index throws `std::out_of_range` before anything changes. Other threads may only subscribe and
// unsubscribe.
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "framework/collections/concurrent_event.h"
#include "framework/collections/observable_value.h"
#include "framework/extensions/i_list_extension.h"

namespace Framework {

template <class T>
class ObservableList {
public:
    using List = std::vector<T>;

    /// With the whole list, and the elements that the change concerned.
    ConcurrentEvent<const List&, const List&> OnListChanged;

    /// Shares the list with the caller, whose own changes to it go unannounced.
    explicit ObservableList(std::shared_ptr<List> initList = std::make_shared<List>()) : _list(std::move(initList)) {}

    void Add(T item) { Insert(Count(), std::move(item)); }
    void AddRange(List collection) { InsertRange(Count(), std::move(collection)); }
    void Insert(int index, T item) { InsertRange(index, List(1, item)); }
    void InsertRange(int index, List collection) {
        IListExtension::RequireRange(*_list, index, 0);
        _list->insert(_list->begin() + index, collection.begin(), collection.end());
        Notify(collection);
    }

    /// Announces the item whether or not it was there.
    void Remmove(T item) {
        EraseFirst(item);
        Notify(List(1, item));
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count) {
        IListExtension::RequireRange(*_list, index, count);
        const auto first = _list->begin() + index;
        const List removed(first, first + count);
        _list->erase(first, first + count);
        Notify(removed);
    }

    void RemoveAll(std::predicate<const T&> auto predicate) {
        List removed;
        for (const T& item : List(*_list)) {
            if (!predicate(item)) continue;
            EraseFirst(item);
            removed.push_back(item);
        }
        Notify(removed);
    }

    void Clear() { RemoveRange(0, Count()); }

    void Set(int index, T value) {
        if (!IsChange<T>(_list->at(index), value)) return;
        (*_list)[index] = value;
        Notify(List(1, value));
    }

    /// Announces the list that it held before.
    void ForceSetList(std::shared_ptr<List> list) { Notify(*std::exchange(_list, std::move(list))); }
    void SetListWithoutNotify(std::shared_ptr<List> list) { _list = std::move(list); }

    /// Follows later changes, until the list itself is replaced.
    const List& ReadOnlyList() const { return *_list; }
    decltype(auto) operator[](int index) const { return ReadOnlyList().at(index); }
    int Count() const { return static_cast<int>(_list->size()); }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    /// -1 if it is not there.
    int IndexOf(const T& item) const { return IListExtension::IndexOf(*_list, item); }
    void ForEach(std::invocable<const T&> auto action) const {
        for (int index = 0; index < Count(); ++index) action((*this)[index]);
    }

private:
    void EraseFirst(const T& item) {
        if (const int index = IndexOf(item); index >= 0) _list->erase(_list->begin() + index);
    }

    void Notify(const List& concerned) {
        // A handler may replace the list that the next one is about to be shown.
        const std::shared_ptr<const List> shown = _list;
        OnListChanged.Raise(*shown, concerned);
    }

    std::shared_ptr<List> _list;
};

}  // namespace Framework
