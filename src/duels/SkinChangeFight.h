#pragma once
// A portrait on the arena's battle card: the player's selected skin, or a
// random opponent skin from the store catalogue (any item but the selected
// one). With no other skin in the catalogue the opponent keeps the skin it
// shows (the player's skin before the first pick), with a warning.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"

class SkinChangeFight : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Image> _portrait;
    std::shared_ptr<const PlayerCharactersAllSkinsSettings> _allSkinsSettings;

    // Shows the selected skin (saving "Default" when none is selected).
    void SkinPlayer();
    // Shows a random skin other than the selected one and gives its id.
    std::string SkinRandom();

    const std::string& CurrentSkin() const { return _currentSkin; }

private:
    void ShowPortrait(const std::string& skinId);

    std::string _currentSkin;
};
