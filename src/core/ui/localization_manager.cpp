/*
 * Applies a language by its index and stores the result, waiting a frame in between.
 */
#include "core/ui/localization_manager.h"

#include <utility>

#include "core/save/data_user.h"
#include "engine/locale/locales.h"

namespace {

// With five locales, 4 stays 4, while 5 and -1 become 0.
int OrFirst(int index) {
    return index >= 0 && index < std::ssize(Locales::available()) ? index : 0;
}

}  // namespace

void LocalizationManager::Started() {
    ChangeLocale(DataUser::Current().GetLocaleId());
}

Routine LocalizationManager::ChangeLocale(int index) {
    // The flag marks a change under way, not a finished setup: it is cleared at the end so that
    // the next request gets through.
    if (std::exchange(_isInitialized, true)) co_return;
    co_await NextFrame();
    Locales::Select(OrFirst(index));
    DataUser::Current().SetLocaleId(Locales::currentIndex());
    _isInitialized = false;
}

std::string LocalizationManager::GetLocaleName(int index) {
    const std::string& full = Locales::available()[OrFirst(index)].name;
    // "English (en)" is cut to "English " and then trimmed; without a bracket the whole name is
    // kept.
    std::string name = full.substr(0, full.find('('));
    name.erase(name.find_last_not_of(" \t") + 1);
    return name.erase(0, name.find_first_not_of(" \t"));
}
