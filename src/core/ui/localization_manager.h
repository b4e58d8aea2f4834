#pragma once

#include "core/services/mono_singleton.h"

/// Applies the player's language when a scene starts, and saves a new choice. A language is its index among the
/// available locales.
class LocalizationManager : public MonoSingleton<LocalizationManager> {
public:
    /// Takes a frame, and a request that comes meanwhile is dropped. An index with no locale selects the first.
    Routine ChangeLocale(int index);
    /// The language's own name, without its code.
    static std::string GetLocaleName(int index);

    void Started() override;

private:
    bool _isInitialized = false;
};
