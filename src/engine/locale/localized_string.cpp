/*
 * Looks the entry up anew on each call and copies it in one pass, putting arguments in their
 * places.
 */
#include "engine/locale/localized_string.h"

#include "engine/locale/locales.h"

namespace engine {

std::string LocalizedString::Resolve() const {
    if (empty()) return {};
    const std::string entry = Locales::Lookup(_key);
    std::string text;
    for (std::string_view rest = entry; !rest.empty();) {
        // A place has a single digit, so "{10}" is copied as it stands.
        const bool isPlace = rest.size() >= 3 && rest[0] == '{' && rest[1] >= '0' && rest[1] <= '9' && rest[2] == '}';
        if (!isPlace) {
            text += rest[0];
        } else if (const std::size_t index = rest[1] - '0'; index < _arguments.size()) {
            text += _arguments[index];
        }
        rest.remove_prefix(isPlace ? 3 : 1);
    }
    return text;
}

}  // namespace engine
