#include "effects/FadeAlphaUiImage.h"

#include "effects/FadeAlpha.h"
#include "effects/SequencePlayer.h"

Engine::Routine FadeAlphaUiImage::Do() {
    if (!_image) SequencePlayer::MissingReference("FadeAlphaUiImage", "_image");
    auto image = _image;
    const Engine::Color colour = image->GetColor();
    return FadeAlpha::Run(
        [image, colour](float alpha) {
            if (!image) return false;
            image->SetColor(Engine::Color(colour.r, colour.g, colour.b, alpha));
            return true;
        },
        _start, _end, _time, true);
}
