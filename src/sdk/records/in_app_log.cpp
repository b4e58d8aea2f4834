#include "sdk/records/in_app_log.h"

#include <algorithm>

#include "engine/base/console.h"
#include "sdk/data/player_info_repo.h"

using namespace sdk;

VInAppLog::VInAppLog(std::string productId, Decimal amount, std::string currency, std::string where,
                     std::string transactionId, std::string purchaseToken, int currentLevel)
    : BaseVantorLog("VInAppLog"),
      productId(std::move(productId)),
      where(std::move(where)),
      localizedPrice(std::max(amount, Decimal())),
      isoCurrencyCode(std::move(currency)),
      transactionId(std::move(transactionId)),
      purchaseToken(std::move(purchaseToken)),
      currentLevel(currentLevel) {
    using InApp = VPlayerInfoRepo::InApp;
    if (isoCurrencyCode.empty()) {
        engine::console::Error("Dwh Log invalid field: Null or empty currency code of InAppLog, considering it as USD");
        isoCurrencyCode = "USD";
    }

    InApp::Update(localizedPrice, isoCurrencyCode);
    const InAppData most = InApp::InAppLtv();
    inAppLtv = most.total;
    maxInApp = most.max;
    ltvIsoCurrencyCode = most.isoCurrencyCode;
    InApp::SetInAppCount(++inAppCount);
}

void VInAppLog::WriteFields(FieldWriter& out) const {
    out.SortKey("productId", productId);
    out.SortKey("where", where);
    out.Field("price", localizedPrice.ToPrice());
    out.Field("currencyCode", isoCurrencyCode);
    out.Field("localizedPrice", localizedPrice);
    out.Field("isoCurrencyCode", isoCurrencyCode);
    out.Field("transactionId", transactionId);
    out.Field("purchaseToken", purchaseToken);
    out.Field("currentLevel", currentLevel);
    out.Field("inAppLtv", inAppLtv);
    out.Field("maxInApp", maxInApp);
    out.Field("ltvIsoCurrencyCode", ltvIsoCurrencyCode);
}
