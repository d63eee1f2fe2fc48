#pragma once
// The gym panel of the game scene (PanelId Location). From its first frame it
// hides its back button whenever the gym opens; while enabled it hears the
// gym closing, and then brings the runner back: light, input, level,
// character and follow camera on, the interstitial "int_meta_exit" (unless
// rewarded videos are forced), GameEvents.OnCloseMeta, the location object
// destroyed (when set), the start panel opened, and its own object destroyed.
#include "core/ui/IDataConsumer.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Jolvek {

class LocationComponent;

class LocationController : public Engine::Behaviour, public Modules::UI::IDataConsumer {
public:
    static constexpr const char* INTERSTITIAL_PLACEMENT = "int_meta_exit";

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _backButton;
    bool _isCompletelyBuild = false;  // not read
    Engine::Ref<LocationComponent> _locationComponent;

    void OpenMeta();
    void CloseMeta();
    void SetData(const Modules::UI::IDataProvider&) override {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _closeMeta.Unsubscribe(); }

private:
    Engine::Subscription _openMeta;
    Engine::Subscription _closeMeta;
};

}  // namespace Jolvek
