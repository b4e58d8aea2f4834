/*
 * Publishes the stored id first, then replaces and stores it if the platform gives one, all before
 * the first yield.
 */
#include "sdk/attribution/advertising_id.h"

#include "platform/advertising.h"
#include "sdk/data/data_pool.h"
#include "sdk/data/player_info_repo.h"

namespace sdk {

Steps VantorAdvertisingId::Init() {
    // Without a stored id this stores an empty text, so from here on Cached() holds a text and not
    // nothing.
    _cached->Set(VDataPool::Instance().GetOrSet(VANTOR_ADVERTISING_ID, std::string()));
    if (const auto id = platform::advertising().Id()) {
        _cached->Set(id);
        VDataPool::Instance().Save(VANTOR_ADVERTISING_ID, *id);
        VPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", *id);
    }
    co_yield nullptr;
}

}  // namespace sdk
