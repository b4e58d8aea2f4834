#include "sdk/records/ad_log.h"

VAdLog::VAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv)
    : type(type), adWhere(std::move(adWhere)), currentLevel(currentLevel), adLtv(adLtv) {}

VAdLog::VAdLog(AdType type, std::string adWhere, std::string adPrecision, std::string adCountry, double adRev,
               std::string adNetwork, std::string adMediation, int currentLevel, std::optional<double> adLtv)
    : VAdLog(type, std::move(adWhere), currentLevel, adLtv) {
    this->adPrecision = std::move(adPrecision);
    this->adCountry = std::move(adCountry);
    this->adNetwork = std::move(adNetwork);
    this->adMediation = std::move(adMediation);
    this->adRev = adRev > 0 ? adRev : 0;
}
