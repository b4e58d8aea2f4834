// The places where a saved text can be kept under a key.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class SaveStore {
public:
    virtual ~SaveStore() = default;

    virtual bool Has(const std::string& key) const = 0;
    virtual void Write(const std::string& key, std::string_view text) const = 0;

    /// Hands the stored text to `read`, and answers whether that went well. A text that cannot be decoded, or that
    /// `read` throws at, is kept aside under another name: afterwards there is none under `key`.
    bool Load(const std::string& key, const std::function<void(std::string_view)>& read) const;

private:
    virtual std::string Read(const std::string& key) const = 0;
    virtual void KeepAside(const std::string& key) const = 0;
};

/// In the preference store, as it is.
class PreferenceStore : public SaveStore {
public:
    bool Has(const std::string& key) const override;
    void Write(const std::string& key, std::string_view text) const override;

protected:
    std::string Read(const std::string& key) const override;

private:
    void KeepAside(const std::string& key) const override;
};

/// In the preference store as Base64, flushed at once.
class EncodedPreferenceStore : public PreferenceStore {
public:
    void Write(const std::string& key, std::string_view text) const override;

private:
    std::string Read(const std::string& key) const override;
};

/// A file for each key, scrambled with the device's identifier.
class FileStore : public SaveStore {
public:
    static std::filesystem::path folder();

    bool Has(const std::string& key) const override;
    void Write(const std::string& key, std::string_view text) const override;

private:
    std::string Read(const std::string& key) const override;
    void KeepAside(const std::string& key) const override;
};
