#pragma once
// The record of the player's device that the user events report.
namespace OrvantSDK {

class IUserAnalyticsInfo {
public:
    virtual ~IUserAnalyticsInfo() = default;
};

}  // namespace OrvantSDK
