/*
 * Finds texts by key, reading the list of locales and the tables from the assets on first use. A
 * key goes from `Lookup` to `Entry`, which splits it, and on to `CurrentTable`, which builds the
 * file's name from the locale's code. As tables are kept by that name, a change of locale needs no
 * clearing, and going back reads nothing again.
 */
#include "engine/locale/locales.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/console.h"
#include "engine/base/static.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::vector<Locale> available;
    int current = 0;
    /// By file.
    std::map<std::string, Table> tables;
};

Static<State> state;

std::vector<Locale> ReadLocales() {
    std::vector<Locale> locales;
    assets::ReadJson("locales/locales.json", [&](const nlohmann::json& file) {
        assets::ReadEach(file, "locales", [&](const nlohmann::json& entry) {
            locales.push_back({entry.at("code"), entry.at("name"), entry.at("groupSeparator")});
        });
        if (locales.empty()) throw std::runtime_error("it lists no locale");
    });
    return locales;
}

const Table& CurrentTable(std::string_view name) {
    const std::string file = fmt::format("locales/{}/{}.json", Locales::current().code, name);
    if (!state->tables.contains(file)) {
        assets::ReadJson(file, [&](const nlohmann::json& entries) { state->tables[file] = entries.get<Table>(); });
    }
    return state->tables[file];
}

const std::string& Entry(std::string_view key) {
    // Only the first point splits: "home.unlock.at" is the entry "unlock.at" of the table "home".
    // A key without a point ends in the same error as a missing entry.
    const std::size_t dot = key.find('.');
    if (dot != key.npos) {
        const Table& table = CurrentTable(key.substr(0, dot));
        if (const auto entry = table.find(key.substr(dot + 1)); entry != table.end()) return entry->second;
    }
    throw AssetError(fmt::format("The locale {} has no text \"{}\"", Locales::current().code, key));
}

}  // namespace

const std::vector<Locale>& Locales::available() {
    if (state->available.empty()) state->available = ReadLocales();
    return state->available;
}

const Locale& Locales::current() {
    // The index needs no check here: it is 0 at first, and later only what `Select` has accepted.
    return available()[state->current];
}

int Locales::currentIndex() {
    return state->current;
}

void Locales::Select(int index) {
    if (index < 0 || index >= std::ssize(available())) {
        throw std::out_of_range(fmt::format("There is no locale {}", index));
    }
    state->current = index;
}

std::string Locales::Lookup(std::string_view key) {
    // Holds the key beforehand, so that a lookup that throws leaves it as the result.
    std::string text(key);
    console::Guarded([&] { text = Entry(key); });
    return text;
}

std::vector<std::string> Locales::Keys(std::string_view table) {
    std::vector<std::string> keys;
    // A `Table` is a sorted map, so the order comes from the entries' names and not from the file.
    for (const auto& [entry, text] : CurrentTable(table)) keys.push_back(fmt::format("{}.{}", table, entry));
    return keys;
}

std::string Locales::Number(std::int64_t value) {
    std::string digits = std::to_string(value);
    const int first = value < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come. With a comma,
    // 1234567 is split at 4 and then at 1 into "1,234,567". Starting after the sign keeps -123
    // from becoming "-,123".
    for (auto at = std::ssize(digits) - 3; at > first; at -= 3) digits.insert(at, current().groupSeparator);
    return digits;
}

}  // namespace engine
