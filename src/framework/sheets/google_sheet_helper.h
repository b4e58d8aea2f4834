// Tuning tables fetched from the spreadsheet service, whose address is "sheet_host" in the services file. A download
// blocks until it has ended, so this is for tools rather than for play.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::GoogleSheetHelper {

/// A JSON array with an object for each line after the first, which holds the keys. Every value is a string. Empty
/// cells, cells under no header and lines with nothing else are left out.
std::string ConvertTSVTextToJsonListObject(std::string_view tsv);

/// Shows a tab in the browser, or logs why it cannot.
void OpenSheet(std::string_view sheetId, std::string_view gridId);

/// Downloads a tab and hands its JSON to `read`, which may refuse it by throwing. Only then does it write the caches
/// whose paths are not empty. A failure is logged and answers false; a cache that cannot be written is only logged.
bool Download(std::string_view sheetId, std::string_view gridId, const std::function<void(const std::string&)>& read,
              const std::filesystem::path& tsvCachePath, const std::filesystem::path& jsonCachePath);

/// Calls back with the rows, each read by its `from_json`. After a failure nobody is called and no cache has changed.
template <class Row>
bool GetConfig(std::string_view sheetId, std::string_view gridId, const std::function<void(std::vector<Row>)>& callback,
               const std::filesystem::path& tsvCachePath = {}, const std::filesystem::path& jsonCachePath = {}) {
    std::vector<Row> rows;
    const auto read = [&rows](const std::string& json) { nlohmann::json::parse(json).get_to(rows); };
    if (!Download(sheetId, gridId, read, tsvCachePath, jsonCachePath)) return false;
    if (callback) callback(std::move(rows));
    return true;
}

}  // namespace Framework::GoogleSheetHelper
