/*
 * Turns a mediation's start-up steps into analytics events and passes them to one back-end. Each
 * method builds a property map with the mediation's name, the init event adding the version, and
 * sends it under a fixed event name. The back-end comes in through the constructor and may be
 * null, in which case nothing is sent.
 */
#pragma once
// A back-end's receiver of the mediations' start-up events: "med_sdk_init"
// {med, ver}, "med_sdk_init_success" {med}, "med_sdk_init_error" {med}.
#include <memory>

#include "kit/analytics/AdAnalyticsEvents.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsAdMediations.h"

namespace OrvantSDK {

class AbstractAnalyticsAdMediations : public IAnalyticsAdMediations {
public:
    // Aliases of the shared ad-event names, so a change there reaches this receiver and its
    // subclasses alike.
    static constexpr const char* InitEventName = AdAnalyticsEvents::AdMediation::Init;
    static constexpr const char* InitSuccessEventName = AdAnalyticsEvents::AdMediation::InitSuccess;
    static constexpr const char* InitFailEventName = AdAnalyticsEvents::AdMediation::InitFail;
    static constexpr const char* MediationParameter = AdAnalyticsEvents::Parameters::Mediation;
    static constexpr const char* VersionParameter = AdAnalyticsEvents::Parameters::Version;

    explicit AbstractAnalyticsAdMediations(std::shared_ptr<IAnalytics> analytics)
        : analytics(std::move(analytics)) {}

    void SendMediationInit(const std::string& mediation, const std::string& version) override {
        PropertyMap p{{MediationParameter, mediation}, {VersionParameter, version}};
        // The map is a local passed by address, so the pointer is valid only until this method
        // returns.
        if (analytics) analytics->SendEvent(InitEventName, &p);
    }
    void SendMediationInitSuccess(const std::string& mediation) override {
        PropertyMap p{{MediationParameter, mediation}};
        if (analytics) analytics->SendEvent(InitSuccessEventName, &p);
    }
    void SendMediationInitFail(const std::string& mediation) override {
        PropertyMap p{{MediationParameter, mediation}};
        if (analytics) analytics->SendEvent(InitFailEventName, &p);
    }

protected:
    std::shared_ptr<IAnalytics> analytics;
};

}  // namespace OrvantSDK
