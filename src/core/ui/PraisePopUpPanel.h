#pragma once
// The gameplay panel's praise pop-up (a scene component). So far it keeps the
// last praise it was given; the text, its position and the animation come
// with the heads-up display.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class PraisePopUpPanel : public Engine::Behaviour {
public:
    void PraisePlay(const std::string& text, Engine::Vector3 position) {
        _lastText = text;
        _lastPosition = position;
        ++_praiseCount;
    }
    const std::string& LastText() const { return _lastText; }
    Engine::Vector3 LastPosition() const { return _lastPosition; }
    int PraiseCount() const { return _praiseCount; }

private:
    std::string _lastText;
    Engine::Vector3 _lastPosition{};
    int _praiseCount = 0;
};
