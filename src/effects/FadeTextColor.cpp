/*
 * Checks the text before the shared fade reads its colour, then fades without an initial write.
 */
#include "effects/FadeTextColor.h"

#include "effects/FadeAlpha.h"
#include "effects/SequencePlayer.h"

Engine::Routine FadeTextColor::Do() {
    if (!_text) SequencePlayer::MissingReference("FadeTextColor", "_text");
    return FadeAlpha::Colour(_text, _start, _end, _time, false);
}
