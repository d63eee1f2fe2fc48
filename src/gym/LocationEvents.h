#pragma once
// The gym's event hub: static events, and a scene component that opens and
// closes the gym's panels (through its UILocation) when they are asked for.
// So far the events that the arena entry, the energy pool and the rating zone
// raise and hear, and the developer time cheats, which the gym's buildings and
// assistants are to hear.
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
    // Raised by the developer time buttons: trainings, and the assistants' hire time.
    static inline Engine::Event<> OnDebugUpTime;
    static inline Engine::Event<> OnDebugUpTimeAssistance;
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

    Engine::Subscriptions _panels;
};
