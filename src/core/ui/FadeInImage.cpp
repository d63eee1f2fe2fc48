/*
 * Restarts the image's colour fade on each enable, killing the old tween first so that it cannot
 * overwrite the start colour.
 */
#include "core/ui/FadeInImage.h"

#include "engine/tween/Tweens.h"

void FadeInImage::OnEnable() {
    _fade.Kill();
    Engine::Image* image = _image.Get();
    if (!image) return;
    image->SetColor(_colorStart);
    _fade = Engine::Tweens::Color(*image, _colorTarget, _duration).SetDelay(_delay);
}
