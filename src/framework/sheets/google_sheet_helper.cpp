/*
 * Fetches a spreadsheet tab as tab-separated text, turns it into JSON and hands that to a reader.
 * Address checks the ids and builds the URL for both the browser page and the download, and throws
 * when it cannot. OpenSheet and Download catch the standard exceptions thrown beneath them, so
 * callers get a log line instead, and from Download false as well.
 */
#include "framework/sheets/google_sheet_helper.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/base/console.h"
#include "engine/storage/files.h"
#include "platform/links.h"
#include "platform/services.h"
#include "sdk/actions/http_request.h"

namespace Framework::GoogleSheetHelper {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept, since a cell's place in its line decides its header. Empty text gives
    // no pieces at all.
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

/// Any other character could lead the address elsewhere.
bool IsId(std::string_view id) {
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    return id.find_first_not_of(kAllowed) == std::string_view::npos;
}

/// `page` leads up to the grid id.
std::string Address(std::string_view sheetId, std::string_view page, std::string_view gridId) {
    const std::string host = platform::services().value("sheet_host", "");
    if (host.empty()) throw std::runtime_error("No host is set");
    // An empty grid id passes, an empty sheet id does not.
    if (sheetId.empty() || !IsId(sheetId) || !IsId(gridId)) {
        throw std::invalid_argument("An id is made of letters, digits, '-' and '_'");
    }
    return sdk::Endpoint(host, fmt::format("/{}/{}{}", sheetId, page, gridId));
}

}  // namespace

std::string ConvertTSVTextToJsonListObject(std::string_view tsv) {
    using Json = nlohmann::ordered_json;
    // This makes an empty line of every "\r\n", which is left out like any other.
    std::string text(tsv);
    std::ranges::replace(text, '\r', '\n');
    const std::vector<std::string> lines = Split(text, '\n');
    if (lines.empty()) return "[]";

    const std::vector<std::string> headers = Split(lines.front(), '\t');
    Json rows = Json::array();
    for (const std::string& line : lines | std::views::drop(1)) {
        const std::vector<std::string> cells = Split(line, '\t');
        Json row;
        // Stops at the shorter of the two, so cells past the last header are dropped and a short
        // line just has fewer keys.
        for (std::size_t i = 0; i < std::min(cells.size(), headers.size()); ++i) {
            // With headers id, name and cost, the cells 7, nothing and 30 give
            // {"id":"7","cost":"30"}. Of two equal headers, the later filled cell wins.
            if (!cells[i].empty() && !headers[i].empty()) row[headers[i]] = cells[i];
        }
        // A row starts as null and becomes an object with its first key, so one without usable
        // cells is still empty here.
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows.dump();
}

void OpenSheet(std::string_view sheetId, std::string_view gridId) {
    try {
        platform::links().OpenUrl(Address(sheetId, "edit#gid=", gridId));
    } catch (const std::exception& error) {
        engine::console::Error("Cannot open the sheet: {}", error.what());
    }
}

bool Download(std::string_view sheetId, std::string_view gridId, const std::function<void(const std::string&)>& read,
              const std::filesystem::path& tsvCachePath, const std::filesystem::path& jsonCachePath) {
    try {
        const std::string tsv = sdk::HttpRequest::Fetch({.RequestType = "GET",
                                                         .URL = Address(sheetId, "export?gid=", gridId) + "&format=tsv",
                                                         .FollowRedirects = true});
        const std::string json = ConvertTSVTextToJsonListObject(tsv);
        // Has to come before the writes: when it throws, the old caches stay.
        read(json);
        if (!tsvCachePath.empty()) engine::WriteFile(tsvCachePath, tsv);
        if (!jsonCachePath.empty()) engine::WriteFile(jsonCachePath, json);
        return true;
    } catch (const std::exception& error) {
        engine::console::Error("Cannot sync the sheet: {}", error.what());
        return false;
    }
}

}  // namespace Framework::GoogleSheetHelper
