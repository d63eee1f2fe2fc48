/*
 * Chooses between the normal and the easier tuning by asking the saved switches on each call, so
 * nothing is cached and a changed switch takes effect at the next read.
 */
#include "core/settings/PlayerSettings.h"

#include "core/saves/Saves.h"

namespace Jolvek {
using Modules::Saves::Saves;

float PlayerSettings::JumpAssist() const {
    return Saves::EasierTrampoline().Value() ? _jumpAssistEasier : _jumpAssist;
}
float PlayerSettings::AngleBeam() const {
    return Saves::EasierPole().Value() ? _angleBeamEasy : _angleBeam;
}
float PlayerSettings::SpeedAngleSideBeam() const {
    return Saves::EasierPole().Value() ? _speedAngleSideBeamEasy : _speedAngleSideBeam;
}
float PlayerSettings::SidePullBeam(float angle) const {
    // The switch picks the curve first, then only that curve is evaluated.
    return (Saves::EasierPole().Value() ? _sidePullBeamEasy : _sidePullBeam).Evaluate(angle);
}

}  // namespace Jolvek
