#pragma once
// One mediation's module of one ad type: the nine ad events and their raisers.
// Each event carries the record the module made for it; a raiser takes the
// record's ownership (some events wait a little before they go out).
#include <memory>

#include "engine/core/Event.h"
#include "kit/ads/IAdActionParamsWriter.h"

namespace OrvantSDK {

class IEventAds {
public:
    using AdEvent = Engine::Event<IAdActionParamsWriter&>;
    using Record = std::shared_ptr<IAdActionParamsWriter>;

    virtual ~IEventAds() = default;
    virtual AdEvent& OnImpressionDataReceive() = 0;
    virtual AdEvent& OnAdRequested() = 0;
    virtual AdEvent& OnAdRespond() = 0;
    virtual AdEvent& OnAdTryShow() = 0;
    virtual AdEvent& OnAdOpened() = 0;
    virtual AdEvent& OnAdClosed() = 0;
    virtual AdEvent& OnAdClick() = 0;
    virtual AdEvent& OnAdFullyWatch() = 0;
    virtual AdEvent& OnAdNeeded() = 0;

    virtual void Invoke_OnImpressionDataReceive(Record record) = 0;
    virtual void Invoke_OnAdRequested(Record record) = 0;
    virtual void Invoke_OnAdRespond(Record record) = 0;
    virtual void Invoke_OnAdTryShow(Record record) = 0;
    // Raises OnAdOpened.
    virtual void Invoke_OnAdShow(Record record) = 0;
    // Raises OnAdClosed.
    virtual void Invoke_OnAdHide(Record record) = 0;
    virtual void Invoke_OnAdClick(Record record) = 0;
    virtual void Invoke_OnAdFullyWatch(Record record) = 0;
    virtual void Invoke_OnAdNeeded(Record record) = 0;
};

}  // namespace OrvantSDK
