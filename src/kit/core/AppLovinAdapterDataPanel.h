#pragma once
// One row of the mediation's adapters: an adapter's name and version.
#include <string>

#include "kit/core/AbstractDebugSettingsPanel.h"

namespace OrvantSDK {

class AppLovinAdapterDataPanel : public AbstractDebugSettingsPanel {
public:
    std::string _adapterName;
    std::string _adapterVersion;

    void Initialize() override { Show({{_adapterName, _adapterVersion}}); }
    void Initialize(std::string name, std::string version) {
        _adapterName = std::move(name);
        _adapterVersion = std::move(version);
        Initialize();
    }
};

}  // namespace OrvantSDK
