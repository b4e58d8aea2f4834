#pragma once

#include <memory>

#include "livestream/job/job_asset.h"

namespace scenes {

std::shared_ptr<const JobAsset> ReadJobItems();

}  // namespace scenes
