#pragma once
// The game scene's side of the gym: the gym button on the start panel and the
// gym panel (PanelId Location) that brings the runner back when the gym closes.
namespace Engine {
class GameObject;
}

namespace Jolvo::Scenes {

constexpr const char* LOCATION_PANEL_TEMPLATE = "UI/LocationPanel";

// "OpenLocationButton" on the start panel, right of the level strip, with its
// label, glass effect, first-visit hint and finger, and the additive loader of
// the gym scene.
void AddGymButton(Engine::GameObject& startPanel);
void RegisterLocationPanelTemplates();

}  // namespace Jolvo::Scenes
