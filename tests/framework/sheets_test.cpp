/*
 * Syncs a small menu sheet from a local test server and checks the conversion from TSV to JSON,
 * the rows in memory, both cache files and the callback. The fixture points the sheet host at that
 * server and prepares a good answer with one row. Tests then replace the answer or the ids and
 * check that a sync either updates everything or changes nothing.
 */
#include "engine/storage/files.h"
#include "framework/sheets/google_sheet_config_so.h"
#include "server/test_server.h"
#include "support/engine_test.h"

using namespace Framework;

namespace {

struct Dish {
    std::string name;
    bool operator==(const Dish&) const = default;
};
void from_json(const nlohmann::json& row, Dish& dish) {
    // Throws when a row has no name, which is how a single incomplete row makes a whole sync fail.
    row.at("name").get_to(dish.name);
}

struct SheetsTest : EngineTest {
    static constexpr auto kExport = "/d/Menu_1-a/export";

    SheetsTest() {
        // The restart loads a configuration whose sheet host is the test server, so it has to come
        // before any sync.
        Restart(nlohmann::json{{"sheet_host", server.host() + "/d/"}}.dump());
        menu._sheetId = "Menu_1-a";
        menu._gridId = "42";
        menu._tsvCachePath = folder.path() / "cache/menu.tsv";
        menu._jsonCachePath = folder.path() / "cache/menu.json";
        server.SetAnswer(kExport, {"name\r\ntea"});
    }

    void ExpectOnlyTea() const {
        EXPECT_EQ(menu._datas, std::vector<Dish>{{"tea"}});
        // The TSV cache keeps the answer byte for byte, carriage return included, while the JSON
        // cache holds the converted rows.
        EXPECT_EQ(ReadFile(menu._tsvCachePath), "name\r\ntea");
        EXPECT_EQ(ReadFile(menu._jsonCachePath), R"([{"name":"tea"}])");
    }

    TestServer server;
    Attributes::GoogleSheetConfigSO<Dish> menu;
};

TEST(SheetConversionTest, CellsAreKeyedByTheirHeaders) {
    // In the last case the row "3" has no second cell and gets only "b". The next row has an empty
    // first cell, which is left out, keeps the quotes around 4, and loses "stray" because no
    // header stands above it. The row of empty cells yields no object.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "[]"},
        {"b\ta\n", "[]"},
        {"b\ta\r\n1\t2\r3\n\t\"4\"\tstray\n\t\n", R"([{"b":"1","a":"2"},{"b":"3"},{"a":"\"4\""}])"},
    };
    for (const auto& [tsv, json] : cases) EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv), json);
}

TEST_F(SheetsTest, RowsReachTheAssetTheCachesAndTheCallback) {
    // The good answer is moved behind a redirect, so the sync passes only if it follows one.
    server.SetAnswer(kExport, {.body = "/file", .status = 307});
    server.SetAnswer("/file", {"name\r\ntea"});
    std::vector<Dish> heard;
    EXPECT_TRUE(menu.SyncRuntime([&](const std::vector<Dish>& rows) { heard = rows; }));
    ExpectOnlyTea();
    EXPECT_EQ(heard, menu._datas);
    EXPECT_EQ(server.Requests(kExport).at(0).target, "/d/Menu_1-a/export?gid=42&format=tsv");

    menu.OpenSheet();
    EXPECT_EQ(events.Take("url"), std::vector{server.host() + "/d/Menu_1-a/edit#gid=42"});
}

TEST_F(SheetsTest, AFailureIsReportedAndChangesNothing) {
    // A good sync comes first, so that there are rows and caches which a failure could damage.
    ASSERT_TRUE(menu.Sync());
    // In order: an error status with a readable body, a connection cut short, a redirect to
    // itself, a second row without a name, bytes that are not UTF-8, and an empty answer.
    const std::vector<TestServer::Answer> failures{
        {.body = "name\npizza", .status = 500},
        {.body = "name\npizza", .manner = TestServer::Manner::CloseHalfWay},
        {.body = kExport, .status = 302},
        {"name\tprice\npizza\t9\n\t3"},
        {"name\n\xFF"},
        {""},
    };
    for (const TestServer::Answer& answer : failures) {
        server.SetAnswer(kExport, answer);
        EXPECT_FALSE(menu.SyncRuntime([](const auto&) { ADD_FAILURE(); })) << answer.body;
        ExpectOnlyTea();
    }
    EXPECT_TRUE(log.Logged("Cannot sync the sheet"));
}

TEST_F(SheetsTest, AnIdCannotLeadTheAddressElsewhere) {
    // The first sheet id would resolve to the very path the server answers, and the grid id would
    // add a second format parameter. Both must be refused before a request is sent or a page
    // opened.
    for (const auto& [sheet, grid] : {std::pair{"other/../Menu_1-a", "42"}, {"Menu_1-a", "42&format=pdf"}}) {
        menu._sheetId = sheet;
        menu._gridId = grid;
        EXPECT_FALSE(menu.Sync());
        menu.OpenSheet();
    }
    EXPECT_TRUE(server.Requests(kExport).empty() && events.Take("url").empty());
}

}  // namespace
