#pragma once
// The duel kind of a boss finish: the butt duel (power gate) or the palm duel (aiming ring).
enum class FinishType { AssFight = 0, PalmFight = 1 };
