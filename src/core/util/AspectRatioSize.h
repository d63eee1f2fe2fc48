/*
 * Compares the shown sprite with the previous one by name on each update, and recomputes the ratio
 * only when the name differs.
 */
#pragma once
// Keeps an image's aspect-ratio fitter at its sprite's width over height.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

class AspectRatioSize : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _bestAwardContent;
    Engine::SpritePtr _spriteLast;
    void Update() override {
        Engine::Image* image = _bestAwardContent.Get();
        if (!image || !image->GetSprite()) return;
        const Engine::SpritePtr& sprite = image->GetSprite();
        if (!_spriteLast || _spriteLast->Name() != sprite->Name()) {
            const Engine::Rect& r = sprite->GetRect();
            // A zero-height sprite is skipped to avoid dividing by zero; a 200 by 100 sprite gives
            // 2.0.
            if (auto* fitter = image->GetComponent<Engine::AspectRatioFitter>(); fitter && r.Height() != 0.0f)
                fitter->SetAspectRatio(r.Width() / r.Height());
        }
        _spriteLast = sprite;
    }
};
