#pragma once
// Hands the kit the privacy popup's texts in the current language when
// created, so the popup shows these translations instead of its defaults.
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"

namespace Jolvo {

class PrivacyPolicyLocalizer : public Engine::Behaviour {
public:
    Engine::LocalizedString _header;
    Engine::LocalizedString _descriptionDefault;
    Engine::LocalizedString _descriptionTcf;
    Engine::LocalizedString _descriptionDefaultToTcf;
    Engine::LocalizedString _privacyPolicyLink;
    Engine::LocalizedString _termsOfUseLink;
    Engine::LocalizedString _accept;

    void Awake() override;
};

}  // namespace Jolvo
