/*
 * Follows the SDK's stored data through stops, restarts and damage, and the facades that read from
 * it: dates, device id, launch count, level and attribution. Values gather in a pool in memory and
 * reach the file at a stop, a quit or an explicit save. A second Boot within a test therefore
 * stands for the next run of the game on the same folder.
 */
#include "engine/storage/files.h"
#include "platform/advertising.h"
#include "platform/desktop/desktop_attribution.h"
#include "platform/device.h"
#include "sdk/attribution/advertising_id.h"
#include "sdk/attribution/attribution_glue.h"
#include "sdk/data/facades.h"
#include "sdk/sdk_test.h"
#include "support/failing_disk.h"

using namespace engine;
using namespace sdk;

namespace {

struct SdkData : SdkTest {
    const std::filesystem::path file = folder.path() / "data/Sdk/Data.txt";

    // Throws when there is no file yet, so something must have been written first. Each value is
    // itself JSON held as text: the number 3 reads back as "3", and a date keeps its inner quotes.
    Json Saved() const { return Json::parse(ReadFile(file).value()); }
};

TEST_F(SdkData, ThePoolIsWrittenAtAStopAndAgainAtAQuitWhileStopped) {
    Boot();
    pool().Save("early", 3);
    // Saving alone changes only the memory.
    EXPECT_FALSE(ReadFile(file));
    engine->SetFocused(false);
    EXPECT_EQ(Saved().at("early"), "3");
    EXPECT_TRUE(Saved().at("FIRST_DATE").get<std::string>().starts_with("\"2027-03-10 09:00:00"));

    // Comes after the stop has been written, so only the quit that the next Boot brings about can
    // carry it into the file.
    pool().Save("late", "words");
    Boot();
    EXPECT_EQ(pool().GetOrDefault("early", 0), 3);
    EXPECT_EQ(pool().GetOrDefault<std::string>("late", ""), "words");
}

TEST_F(SdkData, ThePoolsFoldersOutliveAPowerCut) {
    const std::filesystem::path top = canonical(folder.path());
    // In place before Boot, so that it sees the folders being made.
    FailingDisk disk;
    Boot();
    engine->SetFocused(false);
    AwaitWrites();
    // A new folder outlasts a power cut only once its parent is synced as well, which is why the
    // list starts at the top.
    EXPECT_TRUE(disk.Synced({top, top / "data", top / "data/Sdk"}));
}

TEST_F(SdkData, ADamagedFileGivesAnEmptyPoolAndIsKeptAside) {
    // A file cut short, a list, a value that is not text, stray bytes, nothing at all, and nesting
    // deep enough to exhaust a recursive parser. The length is passed for the bytes because the
    // second one would end a plain string.
    for (const std::string& damage : {std::string(R"({"n": "1", "m)"), std::string("[]"), std::string(R"({"n": 1})"),
                                      std::string("\xFF\0", 2), std::string(), std::string(100'000, '[')}) {
        // Ends the run before, so that the file can be replaced without its pool in the way.
        Restart();
        WriteFile(file, damage);
        Boot();
        EXPECT_FALSE(pool().HasKey("n"));
        engine->SetPaused(true);
        EXPECT_TRUE(Saved().is_object());
    }
    // The first damaged file is the one kept; the later ones did not overwrite it.
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), R"({"n": "1", "m)");
}

TEST_F(SdkData, ADamagedValueCountsAsNone) {
    // The file as a whole is sound, but each entry is wrong for its reader: not a number, null, a
    // first day far in the future, or JSON of the wrong shape.
    WriteFile(file, R"({"n": "abc", "gone": null, "FIRST_DATE": "\"9999-01-01 00:00:00+00:00\"",
        "VDeviceInfoRepo_Device_Id": "7", "VANTOR_CONFIG_VER_2_": "[]", "Request_Queue": "[1, {}]",
        "Analytic_SDK_Data_In_App_Ltv": "{\"USD\": 3}", "Analytic_SDK_Data_Self_Define_Properties": "5",
        "vantor_analytics_appsflyer_conversion_data": "\"{\""})");
    Boot();
    Frames(5);
    EXPECT_FALSE(pool().HasKey("gone"));
    EXPECT_EQ(pool().GetOrDefault("n", 4), 4);
    EXPECT_EQ(pool().GetOrSet("n", 5), 5);
    // The 5 stored by the line before is found, so the damaged text has been replaced.
    EXPECT_EQ(pool().GetOrSet("n", 6), 5);
    // The stored queue adds nothing: the one request is from this run, and it carries today's date
    // as the install day instead of the year 9999.
    ASSERT_EQ(Queued().size(), 1u);
    ExpectHas(Queued()[0], R"({"installDay$": "2027-03-10"})");
}

TEST_F(SdkData, ACounterAtItsLimitStaysThere) {
    constexpr int kLimit = std::numeric_limits<int>::max();
    pool().Save("n", kLimit);
    // One more would overflow the int, so the counter stays where it is.
    EXPECT_EQ(pool().Increase("n", 1), kLimit);
}

TEST_F(SdkData, ThreadsLoseNoIncrement) {
    const auto count = [] {
        for (int i = 0; i < 1000; ++i) pool().Increase("n", 1);
    };
    std::jthread first(count), second(count);
    // Saves while both threads are counting, to show that writing the pool loses nothing either.
    // The save after the joins holds 2 times 1000.
    pool().SaveData();
    first.join();
    second.join();
    pool().SaveData();
    EXPECT_EQ(Saved().at("n"), "2000");
}

TEST_F(SdkData, DatesKeepTheirInstantWhateverTheirOffset) {
    const auto east = JsonUtil::FromJson<DateTime>(R"("2027-03-10 01:30:00+05:30")");
    // 01:30 at an offset of +05:30 is 20:00 on the day before in UTC.
    EXPECT_EQ(Json(DateTime{east.instant, true}), "2027-03-09 20:00:00+00:00");
    EXPECT_EQ(Json(east).get<DateTime>().instant, east.instant);
}

TEST_F(SdkData, TheDeviceIdIsTheFirstValidOneAndThenStays) {
    struct FixedAdvertising : platform::Advertising {
        explicit FixedAdvertising(std::optional<std::string> id) : id(std::move(id)) {}
        std::optional<std::string> Id() const override { return id; }
        std::optional<std::string> id;
    };
    // Each call is a new run on a device with these ids. Nothing is saved between the first four,
    // so each of them chooses afresh.
    const auto idOn = [&](const std::string& secureId, std::optional<std::string> advertisingId) {
        Restart();
        platform::Install<platform::Device>(
            platform::Device{.secureId = secureId, .model = "a", .type = "b", .graphicsName = "c"});
        platform::Install<platform::Advertising, FixedAdvertising>(advertisingId);
        return VDeviceInfo::DeviceId();
    };
    // The SHA-1 digest of "abc", which is the model, type and graphics name joined together. It is
    // the last resort when neither id will do: "UNKNOWN", an empty id, "123" and "abc" are all
    // turned down, while "0000" is taken.
    const std::string digestOfAbc = "a9993e364706816aba3e25717850c26c9cd0d89d";
    EXPECT_EQ(idOn("Secure", "0000"), "Secure");
    EXPECT_EQ(idOn("UNKNOWN", "0000"), "0000");
    EXPECT_EQ(idOn("", "abc"), digestOfAbc);
    EXPECT_EQ(idOn("123", std::nullopt), digestOfAbc);
    pool().SaveData();
    // Now that the id has been saved, it wins over a valid secure id.
    EXPECT_EQ(idOn("Secure", "0000"), digestOfAbc);
}

TEST_F(SdkData, ALaunchCountsOnceAndTheLevelOnlyRises) {
    for (const int launch : {1, 2}) {
        Boot();
        EXPECT_EQ(PlayerParams::SessionId(), launch);
        EXPECT_EQ(PlayerParams::SessionId(), launch);
        // The second launch offers 3, which is below the stored 5 and changes nothing.
        PlayerParams::SetMaxPassedLevel(launch == 1 ? 5 : 3);
        EXPECT_EQ(PlayerParams::MaxPassedLevel(), 5);
    }
}

TEST_F(SdkData, AttributionOutlastsTheRunAndTheServices) {
    Boot(R"({"conversion_data": {"media_source": "friends", "is_first_launch": "true", "adgroup": 12}})");
    const auto advertisingId = platform::advertising().Id();
    EXPECT_EQ(dynamic_cast<platform::desktop::DesktopAttribution&>(platform::attribution()).customerUserId(),
              VDeviceInfo::DeviceId());
    Wait(1);
    // The second answer is laid over the first: the media source changes, the ad group that it
    // does not mention stays "12", and "perhaps", which is no boolean, leaves the first launch at
    // true.
    scene::FindFirst<VantorAppsFlyerAndAdjust>()->OnConversionDataSuccess(
        R"({"media_source": "radio", "is_first_launch": "perhaps", "is_retargeting": true})");
    EXPECT_EQ(VantorAppsFlyerAndAdjust::Values().appsflyerAdgroup, "12");
    EXPECT_TRUE(VantorAppsFlyerAndAdjust::Values().appsflyerIsFirstLaunch);

    // Neither service answers in this run, so the values below come from the store.
    Boot(R"({"attribution": false, "advertising_id": false})");
    Wait(1);
    EXPECT_TRUE(log.Logged("------onConversionDataFail : "));
    EXPECT_EQ(VantorAppsFlyerAndAdjust::Values().appsflyerMediaSource, "radio");
    EXPECT_EQ(VantorAdvertisingId::Cached(), advertisingId.value());
    const Json properties = VPlayerInfoRepo::SelfDefine::Properties();
    EXPECT_EQ(properties.size(), 16u);
    ExpectHas(properties, R"({"appsflyerId": null, "appsflyerMediaSource": "radio", "appsflyerIsRetargeting": true})");
}

}  // namespace
