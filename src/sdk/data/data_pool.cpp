#include "sdk/data/data_pool.h"

#include <map>

#include "engine/storage/files.h"

namespace sdk {

VDataPool::VDataPool() {
    const Text contents = _file.Load();
    if (!contents) return;
    const auto entries = JsonUtil::TryFromJson<std::map<std::string, Text>>(*contents);
    if (!entries) {
        engine::MoveAside(_file.GetFilePath());
        return;
    }
    for (const auto& [key, text] : *entries) {
        if (text) _cache.Add(key, *text);
    }
}

void VDataPool::Delete(const std::string& key) {
    Change(key, [](const Text&) { return std::nullopt; });
}

void VDataPool::SaveData() {
    // A write that failed is tried again, as a change would be.
    if (_unsaved.exchange(false) || engine::WriteFailed(_file.GetFilePath())) {
        _file.Save(JsonUtil::ToJson(_cache.Snapshot()));
    }
}

void VDataPool::Change(const std::string& key, const std::function<Text(const Text&)>& change) {
    bool changed = false;
    _cache.Compute(key, [&](const Text& old) {
        Text text = change(old);
        changed = text != old;
        return text;
    });
    // Only now, or a save on another thread could clear the mark and still miss the change.
    if (changed) _unsaved = true;
}

}  // namespace sdk
