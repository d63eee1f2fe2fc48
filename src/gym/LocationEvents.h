#pragma once
// The gym's event hub: static events of the gym's interface, and a scene
// component that, from its creation to its destruction, opens and closes the
// gym's panels (through its UILocation) when they are asked for.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "gym/PanelLocation.h"

class UILocation;

class LocationEvents : public Engine::Behaviour {
public:
    // Raised with true once the tutorial camera has shown the arena zone.
    static inline Engine::Event<bool> OnUnlockMiniGame;
    // Raised by the developer energy button with its amount.
    static inline Engine::Event<int> OnDebugUpdateEnergy;
    // Raised by the developer time button: a training under way lasts 10 seconds.
    static inline Engine::Event<> OnDebugUpTime;
    // Raised by the developer command that makes every saved training ready at once.
    static inline Engine::Event<> OnActivetadeAllTraining;
    // Raised by the developer panel: the assistants' waits end at once.
    static inline Engine::Event<> OnDebugUpTimeAssistance;
    // Raised by the offline reckoning with the assistant's payout in dollars:
    // opens the Assistance panel with the amount as its data.
    static inline Engine::Event<int> OnActiveAssistancePanel;
    // Raised by the administration panel as it closes after an upgrade.
    static inline Engine::Event<> OnCloseAdministratorPanelLocation;

    // A gym panel is asked for (the rating zone when the player walks in) / the last one closes.
    static inline Engine::Event<PanelLocation> OnOpenPanelLocation;
    static inline Engine::Event<> OnClosePanelLocation;

    // Set in the scene.
    Engine::Ref<UILocation> _uiLocation;

    void Awake() override;
    void OnDestroy() override;

private:
    void OpenPanelLocation(PanelLocation panel);
    void CloseLastPanel();
    void OpenAssistancePanel(int dollars);

    Engine::Subscriptions _panels;
};
