#pragma once

#include "core/save/game_data.h"
#include "framework/sheets/google_sheet_helper.h"

namespace Framework::Attributes {

/// A table whose rows are kept in one tab of a spreadsheet.
template <class Row>
struct GoogleSheetConfigSO : GameAsset {
    std::string _sheetId;
    std::string _gridId;
    std::filesystem::path _tsvCachePath;
    std::filesystem::path _jsonCachePath;
    std::vector<Row> _datas;

    void OpenSheet() const { GoogleSheetHelper::OpenSheet(_sheetId, _gridId); }

    /// False if it failed, which leaves the rows and the caches as they were.
    bool Sync() { return SyncRuntime({}); }
    bool SyncRuntime(const std::function<void(const std::vector<Row>&)>& callback) {
        const auto take = [&](std::vector<Row> rows) {
            _datas = std::move(rows);
            if (callback) callback(_datas);
        };
        return GoogleSheetHelper::GetConfig<Row>(_sheetId, _gridId, take, _tsvCachePath, _jsonCachePath);
    }
};

}  // namespace Framework::Attributes
