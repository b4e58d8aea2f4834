// Hints on how a tool should present a field. They change nothing in the game.
#pragma once

#include <string>
#include <vector>

namespace Framework {

template <class T>
struct Ranged {
    T min{};
    T max{};
};

using RangedFloat = Ranged<float>;
using RangedInt = Ranged<int>;

enum class EDrawOrder { BeforeInspector, AfterInspector };

/// A method offered as a button.
struct ButtonMethodAttribute {
    EDrawOrder drawOrder = EDrawOrder::AfterInspector;
};

/// A field whose value is chosen from a list.
struct DropdownAttribute {
    std::vector<std::string> dropdownValues;
};

/// A group that folds away: this field, or all from it on.
struct FoldoutAttribute {
    std::string name;
    bool foldEverything = false;
};

/// The limits of a `RangedFloat` or a `RangedInt`.
struct MinMaxRangeAttribute {
    float min = 0;
    float max = 0;
};

/// A rule above a field.
struct SeparatorAttribute {
    std::string title;
    bool withOffset = false;
    int colorIndex = 0;
};

}  // namespace Framework

/// A field that is shown but cannot be edited.
struct ReadOnlyAttribute {};
