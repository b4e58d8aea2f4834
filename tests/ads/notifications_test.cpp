/*
 * Launches the game at chosen moments and compares the notifications that it schedules, and the
 * file in which it keeps them, with what is left of that month. `Launch` is a fresh start each
 * time, while preferences and the file carry over to the next one.
 */
#include "engine/storage/files.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using Times = std::vector<std::string>;

class NotificationsTest : public GameTest {
protected:
    /// Starts the game then, and answers the times that it schedules.
    Times Launch(const std::string& now) {
        driver.phone().Close();
        driver.phone().settings().now = *Calendar::Parse(now);
        // The first `events` discards what came before, so the second reads this launch alone.
        Play("events\nwait 0.5");
        Times times;
        const playtest::Answer answer = Play("events");
        for (const playtest::Answer& event : answer["events"]) {
            if (event["kind"] == "notification") times.push_back(event["name"]);
            permissionRequests += event["name"] == "notification_permission";
        }
        return times;
    }

    static std::filesystem::path File() { return DataFolder::path() / "notifications.json"; }
    static nlohmann::json Kept() { return nlohmann::json::parse(*ReadFile(File())); }

    int permissionRequests = 0;
};

TEST_F(NotificationsTest, TheRestOfTheMonthIsScheduledFromAnyDayAndHour) {
    // Weekdays have two times, 12:00 and 21:00, weekend days four. From Wednesday 15 September 16
    // days remain, four of them on weekends: 12 * 2 + 4 * 4 = 40. A time equal to the launch is
    // past: 31 December at 12:00 leaves one.
    const struct {
        const char* launch;
        const char* first;
        const char* last;
        std::size_t count;
    } cases[] = {
        {"2027-09-15T10:00:00", "2027-09-15T12:00:00", "2027-09-30T21:00:00", 12 * 2 + 4 * 4},     // Wednesday
        {"2027-10-23T16:00:00", "2027-10-23T19:00:00", "2027-10-31T22:00:00", 2 + 5 * 2 + 3 * 4},  // Saturday
        {"2027-11-29T21:30:00", "2027-11-30T12:00:00", "2027-11-30T21:00:00", 2},
        {"2027-12-31T12:00:00", "2027-12-31T21:00:00", "2027-12-31T21:00:00", 1},
        {"2028-01-30T15:10:00", "2028-01-30T19:00:00", "2028-01-31T21:00:00", 2 + 2},  // Sunday
    };
    for (const auto& each : cases) {
        const Times times = Launch(each.launch);
        // `front` and `back` need a non-empty list, so a wrong count ends the test here.
        ASSERT_EQ(times.size(), each.count) << each.launch;
        EXPECT_EQ(times.front(), each.first);
        EXPECT_EQ(times.back(), each.last);
    }
    EXPECT_EQ(permissionRequests, 1);
    Play("expect pref monthNoti 1\nexpect pref YeahNoti 2028");
}

TEST_F(NotificationsTest, LaterLaunchesKeepTheScheduleAndATappedOneClearsThoseOnDisplay) {
    Play("record DataUser {\"LocaleId\": 2}");
    Launch("2027-09-29T09:00:00");
    EXPECT_EQ(Kept()[0]["title"], "Snackcast");
    EXPECT_GT(static_cast<unsigned char>(Kept()[0]["body"].get<std::string>()[0]), 127) << "It is not in Japanese";

    EXPECT_EQ(Launch("2027-09-30T13:00:00"), Times{});
    // All four remain, though three are past: both of the 29th and the noon one of the 30th.
    // Opening from a notification then clears those three and leaves 21:00.
    EXPECT_EQ(Kept().size(), 4u);
    Play("services {\"opened_from_notification\": true}");
    Launch("2027-09-30T13:00:00");
    EXPECT_EQ(Kept().size(), 1u);

    WriteFile(File(), "[{\"title\": 4");
    // A file that can't be parsed counts as empty and is set aside; on this Sunday at 21:00 just
    // 22:00 is left.
    EXPECT_EQ(Launch("2027-10-31T21:00:00"), Times{"2027-10-31T22:00:00"});
    EXPECT_TRUE(ReadFile(File().string() + ".damaged"));
}

}  // namespace
