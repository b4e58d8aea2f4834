/*
 * Keeps all values in one JSON object in memory, read at first use and written out whole by
 * `Flush`. Each flush also hands over the text before it as the previous file, which the store
 * falls back on when the main one is absent or damaged. `_changed` is cleared by each attempt to
 * flush, `_unsaved` only once the text has gone to the writer.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/static.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class Store {
public:
    Store() {
        // Values taken from the previous file count as unsaved, so the next flush puts the main
        // file back.
        if (!Read(_file)) _unsaved = _changed = Read(_previousFile);
    }

    const json* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &*found;
    }

    void Set(std::string_view key, json value) {
        // The library holds 1 and 1.0 equal, but `GetInt` takes only the first, so a change of
        // type counts as a change.
        if (const json* old = Find(key); old && old->type() == value.type() && *old == value) return;
        _values[key] = std::move(value);
        _unsaved = _changed = true;
    }

    void Remove(std::string_view key) {
        if (_values.erase(key) > 0) _unsaved = _changed = true;
    }

    void Clear() {
        _values.clear();
        _unsaved = _changed = true;
    }

    bool changed() const { return _changed; }

    // Writes nothing while a damaged file could not be moved aside, as that would replace it.
    void Flush() {
        _changed = false;
        // A write that failed is tried again, as a change would be.
        if (_damagedFileInTheWay || (!_unsaved && !WriteFailed(_file) && !WriteFailed(_previousFile))) return;
        std::string text = _values.dump(1, '\t', false, json::error_handler_t::replace) + '\n';
        WriteFile(_file, text);
        // After texts A and B the main file gets B and this one A. The first flush of a new store
        // has no earlier text, so both get the same.
        WriteFile(_previousFile, _lastGood.value_or(text));
        _lastGood = std::move(text);
        _unsaved = false;
    }

private:
    bool Read(const fs::path& path) {
        if (!FileExists(path)) return false;
        std::optional<std::string> text = ReadFile(path);
        json values = json::parse(text.value_or(""), nullptr, false);
        // A text that does not parse gives a discarded value, which fails the object test, so it
        // is moved aside just as a file with nested values is.
        if (!values.is_object() || !std::ranges::all_of(values, &json::is_primitive)) {
            if (!MoveAside(path)) _damagedFileInTheWay = true;
            return false;
        }
        _values = std::move(values);
        _lastGood = std::move(text);
        return true;
    }

    const fs::path _file = DataFolder::path() / "prefs.json";
    const fs::path _previousFile = DataFolder::path() / "prefs.previous.json";
    json _values = json::object();
    std::optional<std::string> _lastGood;
    bool _changed = false;
    bool _unsaved = false;
    bool _damagedFileInTheWay = false;
};

Static<std::unique_ptr<Store>> opened;

Store& store() {
    if (!*opened) *opened = std::make_unique<Store>();
    return **opened;
}

/// The stored number, if it is one that a `T` can hold.
template <class T>
T GetNumber(std::string_view key, T fallback) {
    const json* value = store().Find(key);
    if (!value || !(std::is_integral_v<T> ? value->is_number_integer() : value->is_number())) return fallback;
    // A double holds every 32-bit `int` exactly. For `int`, a stored 3000000000 is above
    // 2147483647 and gives the fallback.
    const double number = value->get<double>();
    const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    return fits ? static_cast<T>(number) : fallback;
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return store().Find(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return GetNumber(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return GetNumber(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const json* value = store().Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    store().Set(key, std::isfinite(value) ? value : 0.f);  // JSON has no word for the others.
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store().Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    store().Remove(key);
}

void Preferences::Clear() {
    store().Clear();
}

void Preferences::Flush() {
    // With no store opened there is nothing to save, and none is opened for it.
    if (*opened) store().Flush();
}

void Preferences::FlushChanges() {
    if (*opened && store().changed()) store().Flush();
}

}  // namespace engine
