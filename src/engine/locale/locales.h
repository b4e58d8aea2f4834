// The languages that the game speaks, and their string tables.
//
// assets/locales/locales.json lists the languages. A table is assets/locales/<code>/<table>.json, one flat object,
// and the key of one of its entries is "table.entry". Tables are read when they are first needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Locale {
    std::string code;
    /// "English (en)".
    std::string name;
    std::string groupSeparator;
};

struct Locales {
    static const std::vector<Locale>& available();
    static const Locale& current();
    static int currentIndex();
    /// Every localised label follows at once. Throws if there is no such locale.
    static void Select(int index);

    /// The entry in the current locale. A missing one is a fault, and reads as its key.
    static std::string Lookup(std::string_view key);
    /// The keys of a table, in an order that is the same in every locale.
    static std::vector<std::string> Keys(std::string_view table);

    /// With the current locale's digit groups: "12,480".
    static std::string Number(std::int64_t value);
};

}  // namespace engine
