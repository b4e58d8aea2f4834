// Numbers and strings by key, kept in the data folder's `prefs.json`. A change goes to the disk at the end of its
// frame, or sooner with `Flush`. Main thread only.
//
// Reading a key that is absent, or holds another type, gives the fallback.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Preferences {
    static bool Has(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    /// Bytes that are not UTF-8 are saved as replacement characters.
    static void SetString(std::string_view key, std::string_view value);

    static void Remove(std::string_view key);
    static void Clear();

    /// Hands what has changed to the writer thread (see files.h). What fails is tried again at the next flush.
    static void Flush();

    /// For the frame loop: flushes if something has changed since the last attempt.
    static void FlushChanges();
};

}  // namespace engine
