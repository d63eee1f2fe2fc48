#pragma once
// The character's body-size effect. So far its interface; the effect comes
// with the character's animation and effects.
#include "engine/scene/Behaviour.h"

class PlayerFx : public Engine::Behaviour {
public:
    void ResizeButtFX(int size) { _size = size; }
    void PlayFX() { ++_playCount; }
    int Size() const { return _size; }
    int PlayCount() const { return _playCount; }

private:
    int _size = 0;
    int _playCount = 0;
};
