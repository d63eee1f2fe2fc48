#pragma once
// The AppLovin MAX interstitial and rewarded-video modules' shared working:
// once started, an ad is kept loaded ahead of need; a failed load is retried
// after 2, 4, 8, 16, 32, then 64 seconds of game time for every further
// consecutive failure (a success starts again at 2); a failed display reloads
// at once. Each derived module gives its SDK calls and what a close does.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Wait.h"
#include "engine/vendor/MaxAdFormat.h"
#include "engine/vendor/MaxSdkCallbacks.h"
#include "kit/ads/AppLovinModuleSupport.h"

namespace OrvantSDK {

template <class Base>
class AppLovinFullScreenModule : public AppLovinModuleSupport<Base> {
public:
    static constexpr int MaxRetryExponent = 6;

    // Seconds before the reload after `retryAttempt` consecutive failed loads (1 or more).
    static float RetryDelay(int retryAttempt) {
        return float(std::pow(2.0, double(std::min(MaxRetryExponent, retryAttempt))));
    }
    int RetryAttempt() const { return _retryAttempt; }
    void AdNeeded(const std::string& placement) override {
        this->Invoke_OnAdNeeded(this->template CreateAdActionParameters<AppLovinAdActionParams>(
            placement, AdActionResultType::Unknown));
    }

protected:
    virtual Engine::Vendor::MaxAdFormat Format() const = 0;
    // The SDK's load of this format (the flag and the requested event are done here).
    virtual void SdkLoad() = 0;
    virtual void OnHidden(const Engine::Vendor::MaxAdInfo& adInfo) = 0;

    bool isAvailable = false;

    // Registers the SDK callbacks of the format, takes the ad unit id and loads.
    void Start() {
        using Engine::Vendor::MaxAdInfo;
        using Engine::Vendor::MaxErrorInfo;
        auto& sdk = Engine::Vendor::MaxSdkCallbacks::Of(Format());
        auto& s = this->sdkSubscriptions;
        s += sdk.OnAdLoadedEvent.Subscribe(
            [this](const std::string&, const MaxAdInfo& info) { OnLoaded(info); });
        s += sdk.OnAdLoadFailedEvent.Subscribe(
            [this](const std::string&, const MaxErrorInfo& error) { OnLoadFailed(error); });
        s += sdk.OnAdDisplayedEvent.Subscribe([this](const std::string&, const MaxAdInfo& info) {
            this->Invoke_OnAdShow(this->MakeRecord(AdActionResultType::Success, info));
        });
        s += sdk.OnAdClickedEvent.Subscribe([this](const std::string&, const MaxAdInfo& info) {
            this->Invoke_OnAdClick(this->MakeRecord(AdActionResultType::Unknown, info));
        });
        s += sdk.OnAdHiddenEvent.Subscribe(
            [this](const std::string&, const MaxAdInfo& info) { OnHidden(info); });
        s += sdk.OnAdDisplayFailedEvent.Subscribe(
            [this](const std::string&, const MaxErrorInfo& error, const MaxAdInfo& info) {
                auto record = this->MakeRecord(AdActionResultType::Error, info);
                record->SetError(error.Code, error.Message);
                this->Invoke_OnAdShow(record);
                Load();
            });
        s += sdk.OnAdRevenuePaidEvent.Subscribe([this](const std::string&, const MaxAdInfo& info) {
            this->Invoke_OnImpressionDataReceive(this->MakeRecord(AdActionResultType::Unknown, info, true));
        });
        this->TakeAdUnitId();
        Load();
    }

    void RaiseTryShow(const std::string& placement) {
        this->Invoke_OnAdTryShow(this->template CreateAdActionParameters<AppLovinAdActionParams>(
            placement, AdActionResultType::Unknown));
    }

    void Load() {
        isAvailable = false;
        SdkLoad();
        this->Invoke_OnAdRequested(this->MakeRecord(AdActionResultType::Unknown));
    }

private:
    void OnLoaded(const Engine::Vendor::MaxAdInfo& info) {
        isAvailable = true;
        _retryAttempt = 0;
        this->Invoke_OnAdRespond(this->MakeRecord(AdActionResultType::Success, info));
    }

    void OnLoadFailed(const Engine::Vendor::MaxErrorInfo& error) {
        isAvailable = false;
        auto* runner = this->RoutineRunner();
        if (_loadRoutine && runner) runner->Stop(_loadRoutine);
        _loadRoutine = {};
        ++_retryAttempt;
        if (runner)
            _loadRoutine = runner->Run(ReloadAfter(this->weak_from_this(), RetryDelay(_retryAttempt)));
        this->Invoke_OnAdRespond(this->MakeErrorRecord(error));
    }

    static Engine::Routine ReloadAfter(std::weak_ptr<EventAdsImplementor> module, float delay) {
        co_await Engine::WaitForSeconds(delay);
        auto self = std::dynamic_pointer_cast<AppLovinFullScreenModule>(module.lock());
        if (!self) co_return;
        self->_loadRoutine = {};
        self->Load();
    }

    int _retryAttempt = 0;
    Engine::RoutineHandle _loadRoutine;
};

}  // namespace OrvantSDK
