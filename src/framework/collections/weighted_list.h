// Items with weights, from which `Next` draws one with the chance weight / total, in constant time:
//
//     WeightedList<Prize> prizes({{Prize::Coin, 9}, {Prize::Gem, 1}});
//     const Prize won = prizes.Next();
//
// It is Vose's alias method in whole numbers, so the chances are exact. Every change rebuilds the tables: add many
// items in one call. The total, and each weight times the count, must fit an int; a change that would break this
// throws `std::overflow_error`. A bad index, or an item that is not there, throws `std::out_of_range`.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/type_name.h"
#include "framework/extensions/i_list_extension.h"

namespace Framework {

/// What becomes of a weight below 1.
enum class WeightErrorHandlingType { SetWeightToOne, ThrowExceptionOnAdd };

template <class T>
struct WeightedListItem {
    T _item;
    int _weight;
};

template <class T, std::uniform_random_bit_generator Generator = std::mt19937_64>
class WeightedList {
public:
    WeightErrorHandlingType BadWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;

    /// Without a generator it seeds one from the engine's, so that a run still replays.
    explicit WeightedList(std::optional<Generator> rand = {})
        : _rand(rand ? std::move(*rand) : Generator(engine::Random::Bits())) {}

    /// The only way to a weight of 0. Such an item is never drawn, unless all are like it.
    explicit WeightedList(const std::vector<WeightedListItem<T>>& listItems, std::optional<Generator> rand = {})
        : WeightedList(std::move(rand)) {
        for (const auto& [item, weight] : listItems) {
            if (weight < 0) throw std::invalid_argument("Weight cannot be negative");
            Place(Count(), item, weight);
        }
        Recalculate();
    }

    /// `T{}` from an empty list.
    T Next() {
        if (_list.empty()) return T{};
        const int index = Below(Count());
        if (_areAllProbabilitiesIdentical) return _list[index];
        return _list[Below(_totalWeight) < _probabilities[index] ? index : _alias[index]];
    }

    // A change that is refused leaves the list as it was.

    void Add(T item, int weight) { Insert(Count(), std::move(item), weight); }

    /// Keeps the items that come before one that is refused.
    void Add(const std::vector<WeightedListItem<T>>& listItems) {
        try {
            for (const auto& [item, weight] : listItems) Place(Count(), item, FixWeight(weight));
        } catch (...) {
            Recalculate();
            throw;
        }
        Recalculate();
    }

    void Insert(int index, T item, int weight) {
        IListExtension::RequireRange(_list, index, 0);
        Place(index, std::move(item), FixWeight(weight));
        Recalculate();
    }

    void Remove(const T& item) { RemoveAt(IndexOf(item)); }
    void RemoveAt(int index) {
        IListExtension::RequireRange(_list, index, 1);
        _list.erase(_list.begin() + index);
        _weights.erase(_weights.begin() + index);
        Recalculate();
    }

    void Clear() {
        _list.clear();
        _weights.clear();
        Recalculate();
    }

    void SetWeight(const T& item, int newWeight) { SetWeightAtIndex(IndexOf(item), newWeight); }
    void SetWeightAtIndex(int index, int newWeight) {
        std::vector<int> weights = _weights;
        weights.at(index) = FixWeight(newWeight);
        SetWeights(std::move(weights));
    }

    void SetWeightOfAll(int weight) {
        if (Refuses(weight)) throw std::invalid_argument("Weight cannot be non-positive.");
        SetWeights(std::vector(_weights.size(), FixWeight(weight)));
    }

    void AddWeightToAll(int weight) { ShiftWeights(weight); }
    void SubtractWeightFromAll(int weight) { ShiftWeights(-std::int64_t{weight}); }

    int GetWeightOf(const T& item) const { return GetWeightAtIndex(IndexOf(item)); }
    int GetWeightAtIndex(int index) const { return _weights.at(index); }
    int TotalWeight() const { return _totalWeight; }
    int MinWeight() const { return _minWeight; }
    int MaxWeight() const { return _maxWeight; }

    int Count() const { return static_cast<int>(_list.size()); }
    const std::vector<T>& Items() const { return _list; }
    decltype(auto) operator[](int index) const { return _list.at(index); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Of its first occurrence; -1 if there is none.
    int IndexOf(const T& item) const { return IListExtension::IndexOf(_list, item); }

    /// A draw that lands on an index keeps it `probabilities()[index]` times out of `TotalWeight()`, and otherwise
    /// goes to `alias()[index]`. While all weights are equal the tables hold zeros and are not consulted.
    const std::vector<int>& probabilities() const { return _probabilities; }
    const std::vector<int>& alias() const { return _alias; }

    std::string ToString() const {
        const std::string_view type = engine::ShortTypeName(typeid(T));
        std::string items;
        for (int i = 0; i < Count(); ++i) items += fmt::format("{}{}:{}", i > 0 ? ", " : "", _list[i], _weights[i]);
        return fmt::format("WeightedList<{}>: TotalWeight:{}, Min:{}, Max:{}, Count:{}, {{{}}}",
                           type.substr(0, type.find('<')), _totalWeight, _minWeight, _maxWeight, Count(), items);
    }

private:
    static void RequireFit(std::int64_t amount) {
        if (amount > std::numeric_limits<int>::max()) throw std::overflow_error("The weights are too large");
    }

    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(_rand); }

    bool Refuses(std::int64_t weight) const {
        return weight < 1 && BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd;
    }

    int FixWeight(std::int64_t weight) const {
        if (Refuses(weight)) throw std::invalid_argument("Weight cannot be non-positive");
        RequireFit(weight);
        return static_cast<int>(std::max<std::int64_t>(weight, 1));
    }

    // The total is at most the largest weight times the count, so that product is the only limit to watch.

    /// Leaves the tables to the caller.
    void Place(int index, T item, int weight) {
        const int largest = std::max(_maxWeight, weight);
        RequireFit(std::int64_t{largest} * (Count() + 1));
        _list.insert(_list.begin() + index, std::move(item));
        _weights.insert(_weights.begin() + index, weight);
        _maxWeight = largest;
    }

    void SetWeights(std::vector<int> weights) {
        for (const int weight : weights) RequireFit(std::int64_t{weight} * Count());
        _weights = std::move(weights);
        Recalculate();
    }

    void ShiftWeights(std::int64_t change) {
        if (Refuses(_minWeight + change)) {
            throw std::invalid_argument(fmt::format(
                "Subtracting {} from all items would set weight to non-positive for at least one element.", -change));
        }
        std::vector<int> weights = _weights;
        for (int& weight : weights) weight = FixWeight(weight + change);
        SetWeights(std::move(weights));
    }

    void Recalculate() {
        _totalWeight = std::reduce(_weights.begin(), _weights.end());
        _minWeight = _weights.empty() ? 0 : std::ranges::min(_weights);
        _maxWeight = _weights.empty() ? 0 : std::ranges::max(_weights);
        _areAllProbabilitiesIdentical = _minWeight == _maxWeight;
        _probabilities.assign(_list.size(), 0);
        _alias.assign(_list.size(), 0);
        if (!_areAllProbabilitiesIdentical) PairUp();
    }

    /// Scaled by the count, the weights fill exactly one column of height `_totalWeight` for each index. Every
    /// column that falls short is topped up from one that has too much.
    void PairUp() {
        std::vector<int> scaled(_list.size()), small, large;
        const auto file = [&](int index) { (scaled[index] < _totalWeight ? small : large).push_back(index); };
        for (int index = 0; index < Count(); ++index) {
            scaled[index] = _weights[index] * Count();
            file(index);
        }
        while (!small.empty() && !large.empty()) {
            const int lacking = small.back(), giving = large.back();
            small.pop_back();
            large.pop_back();
            _probabilities[lacking] = scaled[lacking];
            _alias[lacking] = giving;
            scaled[giving] -= _totalWeight - scaled[lacking];
            file(giving);
        }
        for (const int full : large) _probabilities[full] = _totalWeight;
    }

    std::vector<T> _list;
    std::vector<int> _weights;
    std::vector<int> _probabilities;
    std::vector<int> _alias;
    Generator _rand;
    int _totalWeight = 0;
    bool _areAllProbabilitiesIdentical = true;
    int _minWeight = 0;
    int _maxWeight = 0;
};

}  // namespace Framework
