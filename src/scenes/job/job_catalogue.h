/*
 * Declares the readers that load the job's items, rounds and customer moods as shared, constant
 * assets.
 */
#pragma once

#include <memory>

#include "livestream/job/job_asset.h"

namespace scenes {

std::shared_ptr<const JobAsset> ReadJobItems();
std::shared_ptr<const JobGame::RoundAsset> ReadJobRounds();
std::shared_ptr<const JobGame::CustomerAsset> ReadCustomerMoods();

}  // namespace scenes
