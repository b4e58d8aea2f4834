/*
 * Earns banner revenue, pauses the game and reads what reached the test server. Revenue adds up
 * per country while the game runs, a pause sends the sums, and earnings after that start from
 * nothing again.
 */
#include "sdk/services/banner_log_statistic.h"

#include "sdk/sdk_test.h"

namespace {

using BannerLogStatisticTest = OnlineTest;

TEST_F(BannerLogStatisticTest, EachSumIsSentOnceWhenTheGameStops) {
    Boot(server.services());
    const auto earn = [](const char* country, double revenue) {
        BannerLogStatistic::Instance().Log("in_game", "exact", country, revenue, "snacknet", "mediation");
    };
    // The server keeps what it has received, so the count is the total so far, not the number of
    // new records. The game is resumed before returning, so that the next call is a stop again.
    const auto stopAndAwait = [this](std::size_t count) {
        engine->SetPaused(true);
        std::vector<sdk::Json> banners;
        Await([&] {
            banners = server.Records();
            std::erase_if(banners, [](const sdk::Json& record) { return !record.contains("adRev"); });
            // At least the count, so a surplus record is returned too and shows up in the size
            // check at the end.
            return banners.size() >= count;
        });
        engine->SetPaused(false);
        return banners;
    };

    earn("ES", 0.25);
    earn("JP", 2);
    earn("ES", 0.5);
    stopAndAwait(2);
    // Follows the first stop, so it goes out as 4 and not as 6, and ES, which earned nothing more,
    // is not sent again.
    earn("JP", 4);
    const std::vector<sdk::Json> banners = stopAndAwait(3);
    ASSERT_EQ(banners.size(), 3u);
    ExpectHas(banners[0], R"({"adWhere$": "in_game", "adPrecision": "exact", "adCountry": "ES", "adRev": 0.75,
                              "adNetwork": "snacknet", "adMediation": "mediation"})");
    ExpectHas(banners[1], R"({"adCountry": "JP", "adRev": 2})");
    ExpectHas(banners[2], R"({"adCountry": "JP", "adRev": 4})");
}

}  // namespace
