#pragma once
// The rivals' object templates, registered by address from their tuning
// (content: Settings/RivalTemplates). Each rival wears a skin of the catalogue.
//
// GirlAss (a plain rival): a root holding the skin's rig, built with the
// template, whose root object carries the animator with the skin's controller,
// the rig index, the body-size controller and the GirlAssObstacle; below it
// the trigger "Trigger" with its GirlTrigger.
// GirlAssPunch (a rival whose skin loads at run time): a root with its trigger
// box, the rig index, the skin loader and the GirlAssPunchObstacle; the rig
// comes under its child "Model", which carries the body-size controller.
// GirlPunch (the punching rival): a root with the scenery command, its
// receiver and the strafe mover (side to side over one pass); below it the
// rival (the skin's rig with the GirlPunchObstacle, its strafe animation, a
// kinematic body, its trigger box and the ground projection), "EndPosition"
// where its run ends, and "Activation", the trigger that wakes it.
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"

namespace Jolvo::Scenes {

// The rival classes a template is built around.
#define JOLVO_RIVAL_KINDS(X) \
    X(GirlAss, 0)            \
    X(GirlAssPunch, 1)       \
    X(GirlPunch, 2)
ENGINE_ENUM_WITH_NAMES(RivalKind, JOLVO_RIVAL_KINDS)

struct RivalTemplateSettings {
    std::string _address;
    RivalKind _kind = RivalKind::GirlAss;
    std::string _skinId;
    Engine::Vector3 _triggerSize{1.2f, 2.0f, 1.0f};
    // The butt fight.
    int _assSize = 0;
    int _minAssSize = 0;
    float _durationPlayAnim = 0.15f;
    // Rig object names of the hair variants.
    std::vector<std::string> _hairs;
    // Body looks (material addresses) of a plain rival.
    std::vector<std::string> _looks;
    bool _isRandomHair = false;
    bool _isRandomBody = false;
    bool _isCrossFadeAnim = false;
    // The punching rival.
    float _speedForward = 12.0f;
    Engine::Vector3 _strafe{1.5f, 0.0f, 0.0f};
    float _strafeStartDelay = 0.0f;
    Engine::Vector3 _endPosition{0.0f, 0.0f, -6.0f};
    Engine::Vector3 _activationCenter{0.0f, 1.0f, -10.0f};
    Engine::Vector3 _activationSize{5.0f, 2.0f, 1.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _address);
        ENGINE_SETTINGS_FIELD(f, _kind);
        ENGINE_SETTINGS_FIELD(f, _skinId);
        ENGINE_SETTINGS_FIELD(f, _triggerSize);
        ENGINE_SETTINGS_FIELD(f, _assSize);
        ENGINE_SETTINGS_FIELD(f, _minAssSize);
        ENGINE_SETTINGS_FIELD(f, _durationPlayAnim);
        ENGINE_SETTINGS_FIELD(f, _hairs);
        ENGINE_SETTINGS_FIELD(f, _looks);
        ENGINE_SETTINGS_FIELD(f, _isRandomHair);
        ENGINE_SETTINGS_FIELD(f, _isRandomBody);
        ENGINE_SETTINGS_FIELD(f, _isCrossFadeAnim);
        ENGINE_SETTINGS_FIELD(f, _speedForward);
        ENGINE_SETTINGS_FIELD(f, _strafe);
        ENGINE_SETTINGS_FIELD(f, _strafeStartDelay);
        ENGINE_SETTINGS_FIELD(f, _endPosition);
        ENGINE_SETTINGS_FIELD(f, _activationCenter);
        ENGINE_SETTINGS_FIELD(f, _activationSize);
    }
};

struct RivalTemplatesSettings {
    std::vector<RivalTemplateSettings> _rivals;
    // The hit effect of a butt fight (a particle template).
    std::string _fxFightAddress = "Effects/HitWall";
    std::string _vibrationConfig;
    std::string _obstacleGirlsSettings = "Settings/ObstacleGirlsSettings";

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _rivals);
        ENGINE_SETTINGS_FIELD(f, _fxFightAddress);
        ENGINE_SETTINGS_FIELD(f, _vibrationConfig);
        ENGINE_SETTINGS_FIELD(f, _obstacleGirlsSettings);
    }
};

class RivalTemplates {
public:
    static constexpr const char* SETTINGS = "Settings/RivalTemplates";

    // Registers the rivals of the tuning file (nothing, logged, when it cannot be read).
    static void Register();
};

}  // namespace Jolvo::Scenes
