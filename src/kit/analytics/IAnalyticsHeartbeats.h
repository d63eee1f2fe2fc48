#pragma once
// A heartbeat listener of one back-end.
namespace OrvantSDK {

class IHeartbeatData;

class IAnalyticsHeartbeats {
public:
    virtual ~IAnalyticsHeartbeats() = default;
    virtual void SendHeartbeat(const IHeartbeatData& data) = 0;
};

}  // namespace OrvantSDK
