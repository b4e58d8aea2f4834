// The SDK's only store: keys and the JSON texts of their values, read from one file at first use and written back
// whenever the game stops. Safe from any thread, and each change of a key is atomic.
//
// A text that is not a `T` counts as no value. A callback that returns no value removes the key.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "sdk/lifecycle/roles.h"
#include "sdk/util/concurrent_dict.h"
#include "sdk/util/file.h"
#include "sdk/util/json_util.h"
#include "sdk/util/singleton.h"

namespace sdk {

class VDataPool final : public VSingleton<VDataPool>, public ITerminalService {
public:
    static constexpr auto DataFile = "Sdk/Data";

    VDataPool();

    bool HasKey(const std::string& key) const { return _cache.Find(key).has_value(); }
    void Delete(const std::string& key);

    template <class T>
    void Save(const std::string& key, const T& value) {
        Change(key, [&](const Text&) { return JsonUtil::ToJson(value); });
    }

    template <class T>
    T GetOrDefault(const std::string& key, T defaultValue) const {
        return Read<T>(_cache.Find(key)).value_or(std::move(defaultValue));
    }

    template <class T>
    T GetOrSet(const std::string& key, T valueIfNotExist) {
        return *ComputeIfAbsent<T>(key, [&] { return std::move(valueIfNotExist); }).second;
    }

    /// `function` takes a `std::optional<T>`. Returns what it returned.
    template <class T, class Function>
    std::optional<T> Compute(const std::string& key, Function&& function) {
        std::optional<T> result;
        Change(key, [&](const Text& old) {
            result = function(Read<T>(old));
            return Write(result);
        });
        return result;
    }

    /// Returns whether the callback ran, and what the key holds now.
    template <class T, class Function>
    std::pair<bool, std::optional<T>> ComputeIfAbsent(const std::string& key, Function&& ifAbsent) {
        std::pair<bool, std::optional<T>> outcome;
        Change(key, [&](const Text& old) {
            outcome.second = Read<T>(old);
            if (outcome.second) return old;
            outcome = {true, ifAbsent()};
            return Write(outcome.second);
        });
        return outcome;
    }

    /// Returns whether the callback ran, and what the key holds now. A callback with no result only looks.
    template <class T, class Function>
    std::pair<bool, std::optional<T>> ComputeIfPresent(const std::string& key, Function&& ifPresent) {
        std::pair<bool, std::optional<T>> outcome;
        Change(key, [&](const Text& old) {
            const std::optional<T> value = Read<T>(old);
            if (!value) return old;
            if constexpr (std::is_void_v<decltype(ifPresent(*value))>) {
                ifPresent(*value);
                outcome = {true, value};
                return old;
            } else {
                outcome = {true, ifPresent(*value)};
                return Write(outcome.second);
            }
        });
        return outcome;
    }

    /// Adds to a counter, and returns the sum. One that would overflow stays as it is.
    template <class T>
    T Increase(const std::string& key, T amount, T start = 0) {
        return *Compute<T>(key, [&](std::optional<T> old) {
            T sum;
            return __builtin_add_overflow(old.value_or(start), amount, &sum) ? old.value_or(start) : sum;
        });
    }

    /// Writes the file, unless it is up to date.
    void SaveData();
    void OnPostStop() override { SaveData(); }

private:
    using Text = std::optional<std::string>;

    template <class T>
    static std::optional<T> Read(const Text& text) {
        return text ? JsonUtil::TryFromJson<T>(*text) : std::nullopt;
    }

    template <class T>
    static Text Write(const std::optional<T>& value) {
        return value ? Text(JsonUtil::ToJson(*value)) : std::nullopt;
    }

    void Change(const std::string& key, const std::function<Text(const Text&)>& change);

    VFile _file{DataFile};
    VConcurrentDict<std::string, std::string> _cache;
    std::atomic<bool> _unsaved = true;
};

}  // namespace sdk
