#pragma once
// Previews the gift skins: each click shows the gift panel and loads the next
// skin of _skinIds (wrapping) into the preview character at a small scale,
// then shows the saved gift progress on the panel; OnSetFillClick sets that
// progress. With no skin ids a click only shows the panel.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "rewards/GiftPanelController.h"
#include "runner/skins/CharacterSkinController.h"

class TestGiftSkin : public Engine::Behaviour {
public:
    static constexpr float PREVIEW_SCALE = 0.321f;

    // Set in the scene.
    std::vector<std::string> _skinIds;
    Engine::Ref<CharacterSkinController> _skinGiftProgress;
    Engine::Ref<GiftPanelController> _giftController;

    // The index in _skinIds of the skin shown last; -1 before the first click.
    int CurrentSkinIndex() const { return currentSkinIndex; }

    void OnNextSkinClick();
    // Saves the gift progress (in percent) and shows it.
    void OnSetFillClick(float fill);

private:
    Engine::Routine LoadNextFrame(std::string skinId);

    int currentSkinIndex = -1;
    Engine::RoutineHandle _load;
};
