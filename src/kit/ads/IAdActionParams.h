#pragma once
// The read side of the record every ad event carries.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "kit/ads/AdActionResultType.h"
#include "kit/ads/AdType.h"

namespace OrvantSDK {

// Impression-level data: a JSON object in insertion order (texts and numbers).
using AdImpressionParameters = nlohmann::ordered_json;

class IAdActionParams {
public:
    virtual ~IAdActionParams() = default;
    virtual const std::string& MediationName() const = 0;
    virtual OrvantSDK::AdType AdType() const = 0;
    virtual AdActionResultType ActionResultType() const = 0;
    virtual int32_t ErrorCode() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
    virtual const std::string& AdNetworkName() const = 0;
    virtual const std::string& AdFormatName() const = 0;
    virtual const std::string& CountryCode() const = 0;
    virtual double Revenue() const = 0;
    virtual const std::string& Placement() const = 0;
    // "None", "video", "interstitial" or "banner"; any other value throws std::out_of_range.
    virtual std::string AdTypeName() const = 0;
    // The live map, not a copy.
    virtual const AdImpressionParameters& GetImpressionParameters() const = 0;
};

}  // namespace OrvantSDK
