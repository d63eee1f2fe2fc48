#pragma once
// The try-this-skin offer on the start panel (its button and the try panel
// over the start panel) and the keep panel (TryNewSkinBuy) after a level won
// with a tried skin, a template the panel stack creates on demand.
namespace Engine {
class GameObject;
}

namespace Jolvo::Scenes {

constexpr const char* TRY_NEW_SKIN_BUY_PANEL_TEMPLATE = "UI/TryNewSkinBuy";

// The try button and the (inactive) try panel, on top of the start panel.
void AddTrySkinOffer(Engine::GameObject& startPanel);
void RegisterTrySkinPanelTemplates();

}  // namespace Jolvo::Scenes
