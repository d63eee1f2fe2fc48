#pragma once
// Facebook: whether its app id and client token are set (never their values).
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class FacebookSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        auto& f = Orvant::Settings().FacebookSDKSettings();
        Show({{"App id", IsSet(f.AppId())}, {"Client token", IsSet(f.ClientToken())}});
    }
};

}  // namespace OrvantSDK
