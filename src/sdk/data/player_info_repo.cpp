/*
 * Keeps the player's values as entries of the data pool under fixed keys, while the A/B test
 * values come from `VantorConfig`. The session number and the times of the first start are also
 * held in memory for the run. Purchases by currency and the game's properties are JSON maps, which
 * are changed through `EditMap` in one `Compute` call instead of a separate read and save.
 */
#include "sdk/data/player_info_repo.h"

#include <algorithm>

#include "sdk/config/vantor_config.h"
#include "sdk/data/data_pool.h"
#include "sdk/data/device_info_repo.h"
#include "sdk/util/guarded.h"

namespace sdk {

void to_json(Json& json, const InAppData& data) {
    json = {{"total", data.total}, {"max", data.max}, {"count", data.count}, {"isoCurrencyCode", data.isoCurrencyCode}};
}

void from_json(const Json& json, InAppData& data) {
    json.at("total").get_to(data.total);
    json.at("max").get_to(data.max);
    json.at("count").get_to(data.count);
    json.at("isoCurrencyCode").get_to(data.isoCurrencyCode);
}

namespace {

// These names are part of the stored data: under a changed key, the values saved by earlier runs
// are no longer found.
constexpr auto kAccountIdKey = "Analytic_SDK_Data_Account_ID_Key";
constexpr auto kMaxLevelKey = "Analytic_SDK_Data_Max_Level";
constexpr auto kSessionCountKey = "Session_Count";
constexpr auto kInstallVersionKey = "Analytic_SDK_Data_Install_Version";
constexpr auto kInAppCountKey = "Analytic_SDK_Data_In_App_Count";
constexpr auto kInAppLtvKey = "Analytic_SDK_Data_In_App_Ltv";
constexpr auto kAdLtvKey = "Analytic_SDK_Data_Ad_Ltv";
constexpr auto kPropertiesKey = "Analytic_SDK_Data_Self_Define_Properties";

VDataPool& pool() {
    return VDataPool::Instance();
}

// Each time is saved by the first run that finds none stored, and read back by later ones.
struct FirstLogIn : VSingleton<FirstLogIn> {
    const DateTime dateTime = pool().GetOrSet("FIRST_DATE", DateTime::Now());
    const std::int64_t millis = pool().GetOrSet("CREATE_DATE", VTime::CurrentTimeMillis());
};

engine::Static<Guarded<std::optional<int>>> sessionId;

// Maps are kept as JSON objects, which remember the order of their entries.
Json AsMap(const std::optional<Json>& stored) {
    return stored && stored->is_object() ? *stored : Json::object();
}

// Starts from an empty object if the entry is missing or of another kind, so `edit` can rely on
// getting an object.
void EditMap(const std::string& key, const std::function<void(Json&)>& edit) {
    pool().Compute<Json>(key, [&](const std::optional<Json>& old) {
        Json map = AsMap(old);
        edit(map);
        return map;
    });
}

/// No purchases, if the entry is missing or damaged.
InAppData ReadPurchases(const Json& entry) {
    InAppData purchases;
    // `from_json` throws if a field is missing. The assignment comes after the whole conversion,
    // so a failure halfway leaves `purchases` untouched.
    Attempt([&] { purchases = entry.get<InAppData>(); });
    return purchases;
}

}  // namespace

void VPlayerInfoRepo::Init() {
    FirstLogIn::Instance();
}

DateTime VPlayerInfoRepo::FirstLogInDateTime() {
    return FirstLogIn::Instance().dateTime;
}

std::int64_t VPlayerInfoRepo::FirstLogInMillis() {
    return FirstLogIn::Instance().millis;
}

std::string VPlayerInfoRepo::AccountID() {
    return pool().GetOrDefault(kAccountIdKey, VDeviceInfoRepo::DeviceId());
}

void VPlayerInfoRepo::SetAccountID(const std::string& id) {
    pool().Save(kAccountIdKey, id);
}

std::optional<std::string> VPlayerInfoRepo::AbTestingVariable() {
    return VantorConfig::RunningAbTesting();
}

std::string VPlayerInfoRepo::AbTestingValue() {
    return VantorConfig::AbTestingString();
}

int VPlayerInfoRepo::MaxPassedLevel() {
    return pool().GetOrSet(kMaxLevelKey, 0);
}

void VPlayerInfoRepo::SetMaxPassedLevel(int level) {
    // With 7 stored, 5 leaves 7 and 9 makes it 9. With nothing stored, a negative level gives 0.
    pool().Compute<int>(kMaxLevelKey, [&](std::optional<int> old) { return std::max(old.value_or(0), level); });
}

int VPlayerInfoRepo::SessionId() {
    // With 4 launches counted, the first read stores and returns 5, and later reads in this run
    // return 5 from memory. Testing and counting inside one `With` keeps two threads from counting
    // the run twice.
    return sessionId->With([](std::optional<int>& id) {
        if (!id) id = pool().Increase(kSessionCountKey, 1);
        return *id;
    });
}

void VPlayerInfoRepo::SetSessionId(int id) {
    // Both copies are set: this run goes on with `id`, and the next launch counts from it, so 10
    // is followed by 11.
    sessionId->Set(id);
    pool().Save(kSessionCountKey, id);
}

// The version that was running when this was first asked, unless one has been set.
std::string VPlayerInfoRepo::InstallVersion() {
    return pool().GetOrSet(kInstallVersionKey, VDeviceInfoRepo::AppVersion());
}

void VPlayerInfoRepo::SetInstallVersion(const std::string& version) {
    pool().Save(kInstallVersionKey, version);
}

int VPlayerInfoRepo::InApp::InAppCount() {
    return pool().GetOrDefault(kInAppCountKey, 0);
}

void VPlayerInfoRepo::InApp::SetInAppCount(int count) {
    pool().Save(kInAppCountKey, count);
}

void VPlayerInfoRepo::InApp::Update(Decimal amount, const std::string& isoCountryCode) {
    EditMap(kInAppLtvKey, [&](Json& byCurrency) {
        // For a new currency `[]` adds a null, which reads as no purchases. From total 7, max 5
        // and count 2, a purchase of 6 makes 13, 6 and 3. `InAppCount` is a separate entry and
        // does not change here.
        InAppData entry = ReadPurchases(byCurrency[isoCountryCode]);
        entry.isoCurrencyCode = isoCountryCode;
        entry.total += amount;
        entry.max = std::max(entry.max, amount);
        ++entry.count;
        byCurrency[isoCountryCode] = entry;
    });
}

InAppData VPlayerInfoRepo::InApp::InAppLtv() {
    InAppData most{.isoCurrencyCode = "unknown"};
    for (const Json& entry : AsMap(pool().GetOrSet(kInAppLtvKey, Json::object()))) {
        // Compares counts, as amounts in different currencies have no common measure. On a tie the
        // earlier entry stays, and without purchases the result keeps "unknown" and a count of 0.
        if (const InAppData purchases = ReadPurchases(entry); purchases.count > most.count) most = purchases;
    }
    return most;
}

std::string VPlayerInfoRepo::Ad::KeyOf(AdType type) {
    return fmt::format("Analytic_SDK_Data_{}_Ad_Count", NameOf(type));
}

int VPlayerInfoRepo::Ad::AdCountOf(AdType type) {
    return pool().GetOrSet(KeyOf(type), 0);
}

void VPlayerInfoRepo::Ad::SetAdCountOf(AdType type, int count) {
    pool().Save(KeyOf(type), count);
}

int VPlayerInfoRepo::Ad::IncrementAdCount(AdType type) {
    return pool().Increase(KeyOf(type), 1);
}

std::optional<double> VPlayerInfoRepo::Ad::AdLtv() {
    return pool().GetOrDefault(kAdLtvKey, std::optional<double>());
}

void VPlayerInfoRepo::Ad::SetAdLtv(std::optional<double> value) {
    pool().Save(kAdLtvKey, value);
}

Json VPlayerInfoRepo::SelfDefine::Properties() {
    return AsMap(pool().GetOrDefault(kPropertiesKey, Json()));
}

void VPlayerInfoRepo::SelfDefine::SetProperties(const Json& properties) {
    pool().Save(kPropertiesKey, properties);
}

void VPlayerInfoRepo::SelfDefine::AddProperty(const std::string& name, const Json& value) {
    EditMap(kPropertiesKey, [&](Json& stored) { stored[name] = value; });
}

void VPlayerInfoRepo::SelfDefine::AddProperties(const Json& properties) {
    // A name already stored gets the new value whole, with no merging of nested objects.
    // `properties` must be an object, since `update` throws for other kinds.
    EditMap(kPropertiesKey, [&](Json& stored) { stored.update(properties); });
}

void VPlayerInfoRepo::SelfDefine::RemoveProperties(const std::vector<std::string>& names) {
    EditMap(kPropertiesKey, [&](Json& stored) {
        for (const std::string& name : names) stored.erase(name);
    });
}

void VPlayerInfoRepo::SelfDefine::Clear() {
    pool().Delete(kPropertiesKey);
}

}  // namespace sdk
