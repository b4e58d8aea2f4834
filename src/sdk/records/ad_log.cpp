#include "sdk/records/ad_log.h"

#include "sdk/data/player_info_repo.h"

using namespace sdk;

VAdLog::VAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv)
    : BaseVantorLog("VAdLog"),
      type(type),
      adWhere(std::move(adWhere)),
      currentLevel(currentLevel),
      typeCount(VPlayerInfoRepo::Ad::IncrementAdCount(type)),
      adLtv(adLtv) {
    if (adLtv) VPlayerInfoRepo::Ad::SetAdLtv(adLtv);
    if (type == AdType::Interstitial || type == AdType::Reward) ++adCount;
}

VAdLog::VAdLog(AdType type, std::string adWhere, std::string adPrecision, std::string adCountry, double adRev,
               std::string adNetwork, std::string adMediation, int currentLevel, std::optional<double> adLtv)
    : VAdLog(type, std::move(adWhere), currentLevel, adLtv) {
    this->adPrecision = std::move(adPrecision);
    this->adCountry = std::move(adCountry);
    this->adNetwork = std::move(adNetwork);
    this->adMediation = std::move(adMediation);
    this->adRev = adRev > 0 ? adRev : 0;
}

void VAdLog::WriteFields(FieldWriter& out) const {
    out.SortKey("type", NameOf(type));
    out.SortKey("adWhere", adWhere);
    out.Field("currentLevel", currentLevel);
    out.Field("adPrecision", adPrecision);
    out.Field("adCountry", adCountry);
    out.Field("adNetwork", adNetwork);
    out.Field("adMediation", adMediation);
    out.Field("adRev", adRev);
    out.Field("typeCount", typeCount);
    out.Field("adLtv", adLtv);
}
