// The records that wait to leave. They go as one batch every 15 seconds and stay until the server has answered for
// them; while the game is stopped they lie in the data pool. It is made by the first record that is sent.
#pragma once

#include <mutex>

#include "sdk/transport/log_wrapper.h"
#include "sdk/util/queue.h"
#include "sdk/util/singleton.h"

namespace sdk {

class LogSendService : public VSingleton<LogSendService> {
public:
    /// Follows the game's stops for the service, which may be made on a worker and so cannot subscribe by itself.
    static void Init();

    LogSendService();

    /// Safe from any thread. A full queue drops its oldest record.
    void Enqueue(DataWrapper wrapper);
    Wrappers waiting() const { return _waitingQueue.Snapshot(); }

private:
    void FlushQueue();
    void SaveRequest();
    void LoadRequests();

    VLimitQueue<Wrappers::value_type> _waitingQueue{100};
    std::once_flag _flushing;
};

}  // namespace sdk
