// What the SDK knows of the player, kept in the data pool. Safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/records/ad_type.h"
#include "sdk/util/decimal.h"
#include "sdk/util/json.h"
#include "sdk/util/vtime.h"

namespace sdk {

/// The purchases made in one currency.
struct InAppData {
    Decimal total;
    Decimal max;
    int count = 0;
    std::string isoCurrencyCode;
};

struct VPlayerInfoRepo {
    /// Notes the time of the first start, if this is it.
    static void Init();
    static DateTime FirstLogInDateTime();
    static Date FirstLoginDate() { return FirstLogInDateTime().LocalDate(); }
    static std::int64_t FirstLogInMillis();

    /// The device's id, until one is set.
    static std::string AccountID();
    static void SetAccountID(const std::string& id);
    static std::optional<std::string> AbTestingVariable();
    static std::string AbTestingValue();
    static int MaxPassedLevel();
    /// Only ever raises it.
    static void SetMaxPassedLevel(int level);
    /// Counts launches: the first read in a run counts that run.
    static int SessionId();
    static void SetSessionId(int id);
    static std::string InstallVersion();
    static void SetInstallVersion(const std::string& version);

    struct InApp {
        static int InAppCount();
        static void SetInAppCount(int count);
        static void Update(Decimal amount, const std::string& isoCountryCode);
        /// The currency with the most purchases.
        static InAppData InAppLtv();
    };

    struct Ad {
        static std::string KeyOf(AdType type);
        static int AdCountOf(AdType type);
        static void SetAdCountOf(AdType type, int count);
        static int IncrementAdCount(AdType type);
        static std::optional<double> AdLtv();
        static void SetAdLtv(std::optional<double> value);
    };

    /// Properties of the game's own choosing, as a JSON object. They go with every A/B request.
    struct SelfDefine {
        static Json Properties();
        static void SetProperties(const Json& properties);
        static void AddProperty(const std::string& name, const Json& value);
        static void AddProperties(const Json& properties);
        static void RemoveProperty(const std::string& name) { RemoveProperties({name}); }
        static void RemoveProperties(const std::vector<std::string>& names);
        static void Clear();
    };
};

}  // namespace sdk
