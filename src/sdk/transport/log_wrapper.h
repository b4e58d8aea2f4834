// Records as they travel to the data warehouse: one alone, or many in a batch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/records/base_log.h"
#include "sdk/util/json.h"

namespace sdk {

class LogWrapper {
public:
    virtual ~LogWrapper() = default;

    virtual std::string URL() const = 0;
    /// Posts it and waits for the reply. Throws unless one comes that can be read.
    virtual void Send() const = 0;
    /// Logs what the server turned down.
    virtual void ValidateResponse(const std::string& response) const = 0;

    std::string data;

protected:
    void Post(std::string body) const;
};

/// `data` is the record's JSON text.
class DataWrapper final : public LogWrapper {
public:
    explicit DataWrapper(const BaseVantorLog& record);
    /// Takes back what `ToJson` gave; throws if it is anything else.
    static DataWrapper Restore(const Json& saved);

    std::string URL() const override;
    /// Does nothing if the remote configuration says so.
    void Send() const override;
    void ValidateResponse(const std::string& response) const override;

    Json ToJson() const;

    std::int64_t clientSendTime;
    std::string event;

private:
    DataWrapper(std::string recordJson, std::int64_t clientSendTime, std::string event);
};

using Wrappers = std::vector<std::shared_ptr<const DataWrapper>>;

/// `data` is an array of strings, each the JSON text of a `DataWrapper`.
class BatchWrapper final : public LogWrapper {
public:
    explicit BatchWrapper(const Wrappers& wrappers);

    std::string URL() const override;
    void Send() const override { Post(data); }
    void ValidateResponse(const std::string& response) const override;
};

/// Records that go together, past the queue.
struct MessageBatch : std::vector<std::shared_ptr<const BaseVantorLog>> {
    BatchWrapper Wrap() const;
    void Send() const { Wrap().Send(); }
};

/// Posts a record on a thread of its own, past the queue. If that fails, the record is lost.
void PostAtOnce(const BaseVantorLog& record);

}  // namespace sdk
