// An enum's members as tables, in the order of their declaration. The enum lists them in a function beside it:
//
//     constexpr auto Members(Size) { return std::array{EnumMember{Size::Small, "Small"}, ...}; }
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace Framework {

template <class Enum>
struct EnumMember {
    Enum value;
    const char* name;
};

namespace EnumHelper {

template <class Enum>
std::vector<std::pair<int, std::string_view>> ConvertToDictionaryKeyInt() {
    std::vector<std::pair<int, std::string_view>> names;
    for (const auto& [value, name] : Members(Enum{})) names.emplace_back(static_cast<int>(value), name);
    return names;
}

template <class Enum>
std::vector<std::pair<std::string_view, int>> ConvertToDictionaryKeyString() {
    std::vector<std::pair<std::string_view, int>> values;
    for (const auto& [value, name] : Members(Enum{})) values.emplace_back(name, static_cast<int>(value));
    return values;
}

template <class Enum>
std::vector<int> ConvertToListInt() {
    std::vector<int> values;
    for (const auto& member : Members(Enum{})) values.push_back(static_cast<int>(member.value));
    return values;
}

}  // namespace EnumHelper
}  // namespace Framework
