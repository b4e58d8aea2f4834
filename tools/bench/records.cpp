/*
 * Measures the cost of making and sending analytics records inside a running engine. An empty
 * scene is started with the SDK's load hooks and stepped through sixty frames first, so the timed
 * loop does nothing but build and send.
 */
#include "records.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "measure.h"
#include "platform/desktop/desktop.h"
#include "platform/services.h"
#include "sdk/load_hooks.h"
#include "sdk/records/resource_log.h"

namespace bench {

using namespace engine;

void RunRecords(int count) {
    constexpr int kFramesPerSecond = 60;
    const TemporaryFolder folder;
    const DataFolder dataFolder(folder.path());
    Engine engine({});
    platform::desktop::InstallAll(platform::ReadServices());
    scene::Register("Empty", [](Node&) {});
    LoadHooks hooks;
    sdk::AddLoadHooks(hooks, {});
    engine.Start("Empty", hooks);
    // Until the SDK has started up and its header is full.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) engine.Step(1.0 / kFramesPerSecond);

    const Stopwatch watch;
    for (int i = 0; i < count; ++i) VResourceLog(FlowType::Sink, "donation", "coin", "viewer", i, 1).Send();
    // Seconds for one record. At 2 microseconds, sixty frames a second give 0.000002 * 60 * 100 =
    // 0.012 percent of a frame.
    const double seconds = watch.ms() / 1000 / count;

    fmt::print(R"({{"records": {}, "us_per_record": {:.1f}, "percent_of_frame": {:.3f}}})"
               "\n",
               count, seconds * 1e6, seconds * kFramesPerSecond * 100);
}

}  // namespace bench
