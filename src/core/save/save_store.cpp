/*
 * Keeps texts under keys in the preference store, plain or as Base64, or in one file for each key.
 * Loading takes the same path for all of them: check that the key exists, decode through the
 * store's own `Read`, hand the text to the caller, and on an exception move it aside so that the
 * next load finds nothing.
 */
#include "core/save/save_store.h"

#include "engine/base/base64.h"
#include "engine/base/console.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/extensions/path_utils.h"
#include "platform/device.h"

using namespace engine;

namespace {

/// Its own inverse.
std::string Scramble(std::string bytes) {
    const std::string& key = platform::device().uniqueIdentifier;
    // The key repeats along the text: with a key of three bytes, byte 4 meets key byte 1. The test
    // for an empty key keeps the modulo from dividing by zero.
    for (std::size_t i = 0; i < bytes.size() && !key.empty(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

}  // namespace

bool SaveStore::Load(const std::string& key, const std::function<void(std::string_view)>& read) const {
    if (!Has(key)) return false;
    try {
        // Decoding and the caller's parsing share one `try`, so a failure in either leads to the
        // same rescue.
        read(Read(key));
        return true;
    } catch (const std::exception& error) {
        console::Alert("The saved \"{}\" is damaged, and starts afresh: {}", key, error.what());
        KeepAside(key);
        return false;
    }
}

bool PreferenceStore::Has(const std::string& key) const {
    return Preferences::Has(key);
}

void PreferenceStore::Write(const std::string& key, std::string_view text) const {
    Preferences::SetString(key, text);
}

std::string PreferenceStore::Read(const std::string& key) const {
    return Preferences::GetString(key);
}

void PreferenceStore::KeepAside(const std::string& key) const {
    std::string aside = key + ".damaged";
    // Earlier copies are not overwritten: `.damaged` is tried first, then `.damaged-2`,
    // `.damaged-3` and so on until a name is free.
    for (int copy = 2; Preferences::Has(aside); ++copy) aside = fmt::format("{}.damaged-{}", key, copy);
    // This copies the raw stored text, so an encoded record stays in Base64. The copy has to be
    // made before the key is removed.
    Preferences::SetString(aside, Preferences::GetString(key, fmt::format("{}", Preferences::GetFloat(key))));
    Preferences::Remove(key);
}

void EncodedPreferenceStore::Write(const std::string& key, std::string_view text) const {
    PreferenceStore::Write(key, EncodeBase64(text));
    Preferences::Flush();
}

std::string EncodedPreferenceStore::Read(const std::string& key) const {
    return DecodeBase64(PreferenceStore::Read(key));
}

std::filesystem::path FileStore::folder() {
    return Framework::PathUtils::GetDataPath() / Framework::PathUtils::SAVE_FOLDER_NAME;
}

bool FileStore::Has(const std::string& key) const {
    return FileExists(folder() / key);
}

void FileStore::Write(const std::string& key, std::string_view text) const {
    WriteFile(folder() / key, Scramble(std::string(text)));
}

std::string FileStore::Read(const std::string& key) const {
    return Scramble(ReadFile(folder() / key).value_or(""));
}

void FileStore::KeepAside(const std::string& key) const {
    MoveAside(folder() / key);
}
