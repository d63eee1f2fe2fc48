#pragma once
// One sector of the power gate: the image blinked when it is picked and the
// blow it gives. Impact, strength and praise are taken as whole numbers.
#include "engine/device/LocalizedString.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

struct InfoLineGate {
    Engine::Ref<Engine::Image> Image;
    float Damage = 0.0f;
    float Impact = 0.0f;
    float PunchStraight = 0.0f;
    // Extra damage on easy boss levels; a multiplier in the arena.
    float OtherDamage = 0.0f;
    float Praise = 0.0f;
    Engine::LocalizedString Text;
};
