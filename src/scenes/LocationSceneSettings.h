#pragma once
// The values the gym scene's builder sets (content: Scenes/Location): the
// energy of a first start, the arena battles of the battle card, the card's
// texts, where the gym player, the arena zone, the rating zone and the exit
// doors stand, the on-screen stick's range, and
// the gym's layout for its guests (the camera, the guest template, the walkable
// floor, where guests appear, queue and leave, the sofa area of the seats, the
// water machine with its models and its spots, the fridge, the assistant and
// its corner), the machines' money zones and packs, the reception desk and the
// damage and health zones, its zones and training machines, and the tutorial's
// camera shots, pointer and move hint. A
// missing or damaged file leaves these fallbacks (logged).
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/device/LocalizedString.h"
#include "engine/math/Vector3.h"
#include "gym/AnimationPlayTraining.h"
#include "scenes/LocationTutorialSettings.h"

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

// One zone of floor or training machine. Zones open in the order of their
// ids; a machine's guests train `_animationName` on a seat in front of it.
struct LocationBuildingSettings {
    std::string _name = "Zone_1";
    int _id = 1;
    bool _isZone = true;
    bool _isTutorialBuild = false;
    AnimationPlayTraining _animationName = AnimationPlayTraining::Bike;
    Engine::Vector3 _position{};
    Engine::Vector3 _size{4.0f, 2.0f, 4.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _id);
        ENGINE_SETTINGS_FIELD(f, _isZone);
        ENGINE_SETTINGS_FIELD(f, _isTutorialBuild);
        ENGINE_SETTINGS_FIELD(f, _animationName);
        ENGINE_SETTINGS_FIELD(f, _position);
        ENGINE_SETTINGS_FIELD(f, _size);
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
    // The two exit doors (linked to each other) and the size of their doorways.
    std::vector<Engine::Vector3> _exitDoors{{-1.0f, 0.0f, -10.0f}, {1.0f, 0.0f, -10.0f}};
    Engine::Vector3 _exitDoorSize{1.5f, 2.0f, 1.5f};
    // Canvas units of a full deflection of the on-screen stick.
    float _stickRange = 100.0f;
    Engine::Vector3 _cameraPosition{0.0f, 14.0f, -16.0f};
    Engine::Vector3 _cameraRotation{45.0f, 0.0f, 0.0f};  // Euler angles, degrees
    std::string _guestTemplate = "Gym/Guest";
    // The walkable floor guests walk to the exit on (content/nav/<name>.json).
    std::string _walkableArea = "gym";
    Engine::Vector3 _guestSpawn{-8.0f, 0.0f, -10.0f};
    Engine::Vector3 _entrance{-6.0f, 0.0f, -6.0f};
    Engine::Vector3 _exit{-8.0f, 0.0f, -12.0f};
    // The seats of the waiting area in queue order; each guest faces +z once seated.
    std::vector<Engine::Vector3> _queueSeats{
        {-6.0f, 0.0f, -4.0f}, {-6.0f, 0.0f, -2.5f}, {-6.0f, 0.0f, -1.0f}};
    // The sofa area's trigger volume around the seats: guests in it idle seated.
    Engine::Vector3 _sofaPosition{-6.0f, 0.0f, -2.5f};
    Engine::Vector3 _sofaSize{1.5f, 2.0f, 5.0f};
    Engine::Vector3 _waterMachinePosition{4.0f, 0.0f, -4.0f};
    // The water machine's models by their bottle slots, smallest first.
    std::vector<int> _waterMachineModels{6, 12, 24};
    // The spots in front of the water machine, front spot first.
    std::vector<Engine::Vector3> _waterSpots{{3.0f, 0.0f, -4.0f}, {1.5f, 0.0f, -4.0f}};
    Engine::Vector3 _waterMachinePoint{3.5f, 0.0f, -3.5f};
    Engine::Vector3 _waterMachinePointWait{2.5f, 0.0f, -2.0f};
    Engine::Vector3 _fridgePosition{7.0f, 0.0f, -8.0f};
    Engine::Vector3 _waterPoint{6.0f, 0.0f, -8.0f};
    // The assistant's home at its desk, the desk's hire zone, its patrol points,
    // the hire length's label (one placeholder: the minutes) and the multiplier
    // of the payout panel's rewarded button.
    Engine::Vector3 _auPairPosition{7.0f, 0.0f, 0.0f};
    Engine::Vector3 _auPairDeskSize{2.0f, 2.0f, 2.0f};
    std::vector<Engine::Vector3> _auPairGoals{{6.0f, 0.0f, -1.0f}, {7.0f, 0.0f, 3.0f}};
    Engine::LocalizedString _localizedHireMinutes{"{0} min"};
    float _assistanceMultiplier = 3.0f;
    // A machine's money zone (the unit square its packs land on): its offset
    // from the machine and its side; the trigger volume of one pack.
    Engine::Vector3 _moneyZoneOffset{0.9f, 0.0f, -0.9f};
    float _moneyZoneSize = 0.8f;
    Engine::Vector3 _packSize{0.5f, 1.0f, 0.5f};
    // The reception desk's zone (standing in it opens the administration
    // panel) and the arena damage and health zones with their upgrade rows.
    Engine::Vector3 _receptionPosition{-3.0f, 0.0f, -7.0f};
    Engine::Vector3 _receptionSize{2.0f, 2.0f, 2.0f};
    Engine::Vector3 _damageZonePosition{8.0f, 0.0f, 3.0f};
    Engine::Vector3 _healthZonePosition{8.0f, 0.0f, 6.0f};
    Engine::Vector3 _upgradeZoneSize{2.0f, 2.0f, 2.0f};
    std::vector<LocationBuildingSettings> _buildings{
        {"Zone_1", 1, true, true, AnimationPlayTraining::Bike, {0.0f, 0.0f, 0.0f}, {6.0f, 2.0f, 6.0f}},
        {"Bike_1", 1, false, true, AnimationPlayTraining::Bike, {-1.5f, 0.0f, 0.0f}, {1.5f, 2.0f, 1.5f}}};
    // The tutorial's camera shots, pointer and move hint.
    LocationTutorialSettings _tutorial;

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
        ENGINE_SETTINGS_FIELD(f, _exitDoors);
        ENGINE_SETTINGS_FIELD(f, _exitDoorSize);
        ENGINE_SETTINGS_FIELD(f, _stickRange);
        ENGINE_SETTINGS_FIELD(f, _cameraPosition);
        ENGINE_SETTINGS_FIELD(f, _cameraRotation);
        ENGINE_SETTINGS_FIELD(f, _guestTemplate);
        ENGINE_SETTINGS_FIELD(f, _walkableArea);
        ENGINE_SETTINGS_FIELD(f, _guestSpawn);
        ENGINE_SETTINGS_FIELD(f, _entrance);
        ENGINE_SETTINGS_FIELD(f, _exit);
        ENGINE_SETTINGS_FIELD(f, _queueSeats);
        ENGINE_SETTINGS_FIELD(f, _sofaPosition);
        ENGINE_SETTINGS_FIELD(f, _sofaSize);
        ENGINE_SETTINGS_FIELD(f, _waterMachinePosition);
        ENGINE_SETTINGS_FIELD(f, _waterMachineModels);
        ENGINE_SETTINGS_FIELD(f, _waterSpots);
        ENGINE_SETTINGS_FIELD(f, _waterMachinePoint);
        ENGINE_SETTINGS_FIELD(f, _waterMachinePointWait);
        ENGINE_SETTINGS_FIELD(f, _fridgePosition);
        ENGINE_SETTINGS_FIELD(f, _waterPoint);
        ENGINE_SETTINGS_FIELD(f, _auPairPosition);
        ENGINE_SETTINGS_FIELD(f, _auPairDeskSize);
        ENGINE_SETTINGS_FIELD(f, _auPairGoals);
        ENGINE_SETTINGS_FIELD(f, _localizedHireMinutes);
        ENGINE_SETTINGS_FIELD(f, _assistanceMultiplier);
        ENGINE_SETTINGS_FIELD(f, _moneyZoneOffset);
        ENGINE_SETTINGS_FIELD(f, _moneyZoneSize);
        ENGINE_SETTINGS_FIELD(f, _packSize);
        ENGINE_SETTINGS_FIELD(f, _receptionPosition);
        ENGINE_SETTINGS_FIELD(f, _receptionSize);
        ENGINE_SETTINGS_FIELD(f, _damageZonePosition);
        ENGINE_SETTINGS_FIELD(f, _healthZonePosition);
        ENGINE_SETTINGS_FIELD(f, _upgradeZoneSize);
        ENGINE_SETTINGS_FIELD(f, _buildings);
        ENGINE_SETTINGS_FIELD(f, _tutorial);
    }
};

}  // namespace Jolvo::Scenes
