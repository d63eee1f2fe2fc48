#pragma once
// The values the gym scene's builder sets (content: Scenes/Location): the
// energy of a first start, the arena battles of the battle card, the card's
// texts, where the gym player, the arena zone and the rating zone stand, and the gym's layout
// for its guests (the camera, the guest template, where guests appear, queue
// and leave, the water machine and its spots, the fridge, the assistant). A
// missing or damaged file leaves these fallbacks (logged).
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/device/LocalizedString.h"
#include "engine/math/Vector3.h"

namespace Jolvo::Scenes {

// One battle of the card: its arena scene's build index (3 or 4), its title and its energy cost.
struct LocationBattleSettings {
    int _nameScene = 3;
    Engine::LocalizedString _battleName;
    int _coastBattle = 4;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _nameScene);
        ENGINE_SETTINGS_FIELD(f, _battleName);
        ENGINE_SETTINGS_FIELD(f, _coastBattle);
    }
};

struct LocationSceneSettings {
    int _energyStart = 10;
    std::vector<LocationBattleSettings> _battles{{3, Engine::LocalizedString("Street fight"), 4}};
    Engine::LocalizedString _localizedEasy{"Easy"};
    Engine::LocalizedString _localizedNormal{"Normal"};
    Engine::LocalizedString _localizedHard{"Hard"};
    Engine::LocalizedString _localizedEnergy{"{0} more energy needed"};
    Engine::Vector3 _playerPosition{0.0f, 0.0f, -6.0f};
    Engine::Vector3 _zonePosition{0.0f, 0.0f, 6.0f};
    Engine::Vector3 _zoneSize{4.0f, 2.0f, 4.0f};
    // The rating zone: standing in it opens the league board.
    Engine::Vector3 _ratingZonePosition{-4.0f, 0.0f, 6.0f};
    Engine::Vector3 _ratingZoneSize{3.0f, 2.0f, 3.0f};
    Engine::Vector3 _cameraPosition{0.0f, 14.0f, -16.0f};
    Engine::Vector3 _cameraRotation{45.0f, 0.0f, 0.0f};  // Euler angles, degrees
    std::string _guestTemplate = "Gym/Guest";
    Engine::Vector3 _guestSpawn{-8.0f, 0.0f, -10.0f};
    Engine::Vector3 _entrance{-6.0f, 0.0f, -6.0f};
    Engine::Vector3 _exit{-8.0f, 0.0f, -12.0f};
    // The seats of the waiting area in queue order; each guest faces +z once seated.
    std::vector<Engine::Vector3> _queueSeats{
        {-6.0f, 0.0f, -4.0f}, {-6.0f, 0.0f, -2.5f}, {-6.0f, 0.0f, -1.0f}};
    Engine::Vector3 _waterMachinePosition{4.0f, 0.0f, -4.0f};
    // The spots in front of the water machine, front spot first.
    std::vector<Engine::Vector3> _waterSpots{{3.0f, 0.0f, -4.0f}, {1.5f, 0.0f, -4.0f}};
    Engine::Vector3 _waterMachinePoint{3.5f, 0.0f, -3.5f};
    Engine::Vector3 _waterMachinePointWait{2.5f, 0.0f, -2.0f};
    Engine::Vector3 _fridgePosition{7.0f, 0.0f, -8.0f};
    Engine::Vector3 _waterPoint{6.0f, 0.0f, -8.0f};
    Engine::Vector3 _auPairPosition{7.0f, 0.0f, 0.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _energyStart);
        ENGINE_SETTINGS_FIELD(f, _battles);
        ENGINE_SETTINGS_FIELD(f, _localizedEasy);
        ENGINE_SETTINGS_FIELD(f, _localizedNormal);
        ENGINE_SETTINGS_FIELD(f, _localizedHard);
        ENGINE_SETTINGS_FIELD(f, _localizedEnergy);
        ENGINE_SETTINGS_FIELD(f, _playerPosition);
        ENGINE_SETTINGS_FIELD(f, _zonePosition);
        ENGINE_SETTINGS_FIELD(f, _zoneSize);
        ENGINE_SETTINGS_FIELD(f, _ratingZonePosition);
        ENGINE_SETTINGS_FIELD(f, _ratingZoneSize);
        ENGINE_SETTINGS_FIELD(f, _cameraPosition);
        ENGINE_SETTINGS_FIELD(f, _cameraRotation);
        ENGINE_SETTINGS_FIELD(f, _guestTemplate);
        ENGINE_SETTINGS_FIELD(f, _guestSpawn);
        ENGINE_SETTINGS_FIELD(f, _entrance);
        ENGINE_SETTINGS_FIELD(f, _exit);
        ENGINE_SETTINGS_FIELD(f, _queueSeats);
        ENGINE_SETTINGS_FIELD(f, _waterMachinePosition);
        ENGINE_SETTINGS_FIELD(f, _waterSpots);
        ENGINE_SETTINGS_FIELD(f, _waterMachinePoint);
        ENGINE_SETTINGS_FIELD(f, _waterMachinePointWait);
        ENGINE_SETTINGS_FIELD(f, _fridgePosition);
        ENGINE_SETTINGS_FIELD(f, _waterPoint);
        ENGINE_SETTINGS_FIELD(f, _auPairPosition);
    }
};

}  // namespace Jolvo::Scenes
