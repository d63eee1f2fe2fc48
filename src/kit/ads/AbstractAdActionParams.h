/*
 * Stores what one ad event reports behind plain setters and getters. Two paths do more than store:
 * revenue is cleaned before it is kept, and the type name is worked out on each call from the
 * current ad type. Fields that were not set keep their defaults, which read as a failed result
 * with no type, no error text and no revenue.
 */
#pragma once
// The ad-event record: both sides of the contract with their fields. Each
// mediation derives its own record type. A module creates one record per
// event and hands it up; nobody keeps it after the event.
#include "kit/ads/IAdActionParamsWriter.h"

namespace OrvantSDK {

class AbstractAdActionParams : public IAdActionParamsWriter {
public:
    // These names differ from ToString(AdType), which gives "RewardedVideo" where AdTypeName gives
    // "video".
    static constexpr const char* RewardedVideoAdTypeName = "video";
    static constexpr const char* InterstitialAdTypeName = "interstitial";
    static constexpr const char* BannerAdTypeName = "banner";

    // Text setters take their argument by value and move it in, so a caller passing a temporary
    // pays for no copy.
    void SetMediationName(std::string name) override { _mediationName = std::move(name); }
    void SetAdType(OrvantSDK::AdType type) override { _adType = type; }
    void SetActionResultType(AdActionResultType result) override { _actionResultType = result; }
    void SetError(int32_t code, std::string message) override {
        _errorCode = code;
        _errorMessage = std::move(message);
    }
    void SetAdNetworkName(std::string name) override { _adNetworkName = std::move(name); }
    void SetAdFormatName(std::string name) override { _adFormatName = std::move(name); }
    void SetCountryCode(std::string code) override { _countryCode = std::move(code); }
    void SetRevenue(double revenue) override;
    void SetPlacement(std::string placement) override { _placement = std::move(placement); }
    // A repeated key replaces its earlier value. Values are kept as given, without the cleaning
    // SetRevenue does.
    void SetImpressionParameter(const std::string& key, AdImpressionParameters value) override {
        _impressionParameters[key] = std::move(value);
    }

    // The text getters return references into the record, so a caller that needs the text after
    // the record is gone must copy it.
    const std::string& MediationName() const override { return _mediationName; }
    // The return type is qualified because this method's name hides the enum inside the class.
    OrvantSDK::AdType AdType() const override { return _adType; }
    AdActionResultType ActionResultType() const override { return _actionResultType; }
    int32_t ErrorCode() const override { return _errorCode; }
    const std::string& ErrorMessage() const override { return _errorMessage; }
    const std::string& AdNetworkName() const override { return _adNetworkName; }
    const std::string& AdFormatName() const override { return _adFormatName; }
    const std::string& CountryCode() const override { return _countryCode; }
    double Revenue() const override { return _revenue; }
    const std::string& Placement() const override { return _placement; }
    std::string AdTypeName() const override;
    const AdImpressionParameters& GetImpressionParameters() const override { return _impressionParameters; }

    // A revenue as the record keeps it: negative or non-finite gives 0 (non-finite is logged).
    static double SanitizeRevenue(double revenue);

protected:
    AbstractAdActionParams() = default;

private:
    // Starts as an empty object, so readers find an object even when no parameter was set.
    AdImpressionParameters _impressionParameters = AdImpressionParameters::object();
    std::string _mediationName;
    OrvantSDK::AdType _adType = OrvantSDK::AdType::None;
    // A record whose result was never set reads as an error, not as a success.
    AdActionResultType _actionResultType = AdActionResultType::Error;
    int32_t _errorCode = 0;
    std::string _errorMessage;
    std::string _adNetworkName;
    std::string _adFormatName;
    std::string _countryCode;
    double _revenue = 0.0;
    std::string _placement;
};

}  // namespace OrvantSDK
