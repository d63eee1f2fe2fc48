#pragma once
// The pile of dollar packs beside one training machine: each finished
// training pays one pack. So far it keeps the machine it pays for; tossing,
// recording and collecting the packs come with the money drops themselves.
#include "engine/scene/Behaviour.h"

class BunchOfMoney : public Engine::Behaviour {
public:
    // Prepares a payment for the machine with this id.
    void Init(int id) { _id = id; }
    // One payment, with the effect when isFX.
    void Play(bool isFX) { (void)isFX; }

    int Id() const { return _id; }

private:
    int _id = 0;
};
