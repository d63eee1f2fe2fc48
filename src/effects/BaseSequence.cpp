/*
 * Each enabling starts a SequencePlayer run as a coroutine, labelled with the object's name.
 */
#include "effects/BaseSequence.h"

#include "engine/scene/GameObject.h"

void BaseSequence::OnEnable() {
    StartCoroutine(PlaySequence());
}

Engine::Routine BaseSequence::PlaySequence() {
    return SequencePlayer::Play(_sequences, GetGameObject().Name(), "sequence");
}
