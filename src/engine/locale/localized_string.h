// A text that is given by its key and arguments, and so can be read in whichever locale is current:
//
//     label->SetText(LocalizedString("home.unlock_at", level));  // "Unlocks at level {0}"
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace engine {

class LocalizedString {
public:
    LocalizedString() = default;

    template <class... Args>
    explicit LocalizedString(std::string key, const Args&... arguments)
        : _key(std::move(key)), _arguments{fmt::format("{}", arguments)...} {}

    /// The same entry with other arguments.
    template <class... Args>
    LocalizedString With(const Args&... arguments) const {
        return LocalizedString(_key, arguments...);
    }

    bool empty() const { return _key.empty(); }
    bool operator==(const LocalizedString&) const = default;

    /// The entry with {0}, {1}... filled in. A place for which there is no argument is left empty.
    std::string Resolve() const;

private:
    std::string _key;
    std::vector<std::string> _arguments;
};

}  // namespace engine
