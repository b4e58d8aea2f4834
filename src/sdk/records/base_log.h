// What every analytics record has: a header that describes the app, the device and the player at the moment when the
// record is built. Building one reads the SDK's counters and may advance them; `Send` queues it and returns at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/attribution/attribution_values.h"
#include "sdk/records/field_writer.h"

class BasicLog {
public:
    std::string uuid;
    std::string appVersion;
    std::string abTestingValue;
    std::optional<std::string> abTestingVariable;
    std::string accountId;
    std::string installVersion;
    std::string installDay;
    int retentionDay;
    std::string deviceId;
    std::string gameId;
    std::string gameName;
    std::string platform;
    int level;
    std::string sdkVersion;
    std::int64_t clientCreateDate;
    int inAppCount;
    int adCount;
    /// Numbers the records of one kind, from 0 at installation.
    int apiId;
    std::optional<std::string> advertisingId;
    std::string idFv;
    std::string deviceOs;
    std::string deviceName;
    std::string deviceModel;
    int screenWidth;
    int screenHeight;
    float screenDpi;
    std::string deviceGpu;
    std::string deviceCpu;
    std::string language;
    sdk::AttributionValues attribution;

protected:
    explicit BasicLog(std::string_view className);
    ~BasicLog() = default;

    void WriteHeader(sdk::FieldWriter& out) const;
};

class BaseVantorLog : public BasicLog {
public:
    virtual ~BaseVantorLog() = default;

    std::int64_t CreatedTime() const { return clientCreateDate; }
    virtual std::string_view Event() const = 0;
    /// The record leaves with the next batch, or is kept until one gets through.
    virtual void Send();

    std::string ToJson() const;

protected:
    explicit BaseVantorLog(std::string_view className) : BasicLog(className) {}

private:
    virtual void WriteFields(sdk::FieldWriter& out) const = 0;
};
