#pragma once
// The device record's view of the network.
#include <string>

#include "engine/core/Application.h"

namespace OrvantSDK {

class IUserAnalyticsConnectionInfo {
public:
    virtual ~IUserAnalyticsConnectionInfo() = default;
    virtual std::string ConnectionCarrierName() const = 0;
    virtual Engine::NetworkReachability NetworkReachability() const = 0;
};

}  // namespace OrvantSDK
