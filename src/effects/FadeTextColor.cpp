#include "effects/FadeTextColor.h"

#include "effects/FadeAlpha.h"
#include "effects/SequencePlayer.h"

Engine::Routine FadeTextColor::Do() {
    if (!_text) SequencePlayer::MissingReference("FadeTextColor", "_text");
    auto text = _text;
    const Engine::Color colour = text->GetColor();
    return FadeAlpha::Run(
        [text, colour](float alpha) {
            if (!text) return false;
            text->SetColor(Engine::Color(colour.r, colour.g, colour.b, alpha));
            return true;
        },
        _start, _end, _time, false);
}
