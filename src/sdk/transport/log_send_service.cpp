#include "sdk/transport/log_send_service.h"

#include "platform/services.h"
#include "sdk/actions/action.h"
#include "sdk/data/data_pool.h"
#include "sdk/lifecycle/game_obj.h"

namespace sdk {
namespace {

constexpr auto kKey = "Request_Queue";
constexpr auto kFlushInterval = std::chrono::seconds(15);

using SavedList = Json::array_t;

}  // namespace

void LogSendService::Init() {
    const auto follow = [](engine::Event<>& event, void (LogSendService::*handler)()) {
        event.Subscribe(VGameObj::Instance(), [handler] {
            if (LogSendService* service = Existing()) (service->*handler)();
        });
    };
    follow(VGameObj::OnGameStop, &LogSendService::SaveRequest);
    follow(VGameObj::OnGameEnd, &LogSendService::SaveRequest);
    follow(VGameObj::OnGameContinue, &LogSendService::LoadRequests);
}

LogSendService::LogSendService() {
    LoadRequests();
}

void LogSendService::Enqueue(DataWrapper wrapper) {
    _waitingQueue.Enqueue(std::make_shared<const DataWrapper>(std::move(wrapper)));
    // Not sooner, or the first flush could find the queue still empty.
    std::call_once(_flushing,
                   [this] { std::make_shared<RepeatAction>([this] { FlushQueue(); }, kFlushInterval)->Schedule(); });
}

void LogSendService::FlushQueue() {
    const Wrappers batch = waiting();
    if (batch.empty() || platform::analyticsHost().empty()) return;
    BatchWrapper(batch).Send();
    // One by one, because the cap or a stop may have taken some of them away in the meantime.
    for (const auto& sent : batch) _waitingQueue.Remove(sent);
}

void LogSendService::SaveRequest() {
    const Wrappers unsent = _waitingQueue.Clear();
    if (unsent.empty()) return;
    // A list is there already if the game quits while it is stopped.
    VDataPool::Instance().Compute<SavedList>(kKey, [&](std::optional<SavedList> earlier) {
        SavedList list = std::move(earlier).value_or(SavedList());
        for (const auto& wrapper : unsent) list.push_back(wrapper->ToJson());
        return list;
    });
}

void LogSendService::LoadRequests() {
    VDataPool::Instance().ComputeIfPresent<SavedList>(kKey, [&](const SavedList& list) {
        Wrappers restored;
        for (const Json& saved : list) {
            Attempt([&] { restored.push_back(std::make_shared<const DataWrapper>(DataWrapper::Restore(saved))); });
        }
        // What was sent while the game was stopped, behind an ad for instance, is younger than these.
        const Wrappers younger = _waitingQueue.Clear();
        _waitingQueue.EnqueueAll(restored);
        _waitingQueue.EnqueueAll(younger);
        return std::nullopt;
    });
}

}  // namespace sdk
