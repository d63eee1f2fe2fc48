/*
 * Runs the shared colour fade on the image, with the start alpha written at once.
 */
#include "effects/FadeAlphaUiImage.h"

#include "effects/FadeAlpha.h"
#include "effects/SequencePlayer.h"

Engine::Routine FadeAlphaUiImage::Do() {
    // Must come first, because Colour reads the target's colour immediately.
    if (!_image) SequencePlayer::MissingReference("FadeAlphaUiImage", "_image");
    return FadeAlpha::Colour(_image, _start, _end, _time, true);
}
