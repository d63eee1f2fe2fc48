/*
 * Passes two named animation events on to the bound fighter, whose override decides what they do.
 */
#include "duels/JolvoAnimationEventReceiver.h"

#include "duels/JolvekHuman.h"

void JolvoAnimationEventReceiver::Awake() {
    Register("Punch", std::function<void()>([this] { Punch(); }));
    Register("PunchPalm", std::function<void()>([this] { PunchPalm(); }));
}

void JolvoAnimationEventReceiver::Punch() {
    // An event that comes before BindToJolvoHuman finds no fighter and is dropped.
    if (JolvekHuman* fighter = _jolvoHuman.Get()) fighter->Punch();
}

void JolvoAnimationEventReceiver::PunchPalm() {
    if (JolvekHuman* fighter = _jolvoHuman.Get()) fighter->PunchPalm();
}
