/*
 * Starts the four step lists of the win screen as coroutines of this component. That ownership is
 * what lets one StopAllCoroutines call end them all, so a list started on another object would
 * escape ToStopRoutine. The object's name and a short label go to the player with each list.
 */
#include "rewards/BaseWinSequence.h"

#include "engine/scene/GameObject.h"

void BaseWinSequence::ToInitUsual() {
    StartCoroutine(PlaySequence());
}

void BaseWinSequence::ToInitGift() {
    StartCoroutine(PlaySequenceGift());
}

void BaseWinSequence::ToCompleteRewardBoss() {
    StartCoroutine(PlaySequenceCompleteReward());
}

void BaseWinSequence::ToDisableWinPanel() {
    StartCoroutine(PlaySequenceDisable());
}

void BaseWinSequence::ToStopRoutine() {
    StopAllCoroutines();
}

Engine::Routine BaseWinSequence::PlaySequence() {
    return SequencePlayer::Play(_sequences, GetGameObject().Name(), "usual");
}

Engine::Routine BaseWinSequence::PlaySequenceGift() {
    return SequencePlayer::Play(_sequencesGift, GetGameObject().Name(), "gift");
}

Engine::Routine BaseWinSequence::PlaySequenceCompleteReward() {
    return SequencePlayer::Play(_sequencesRewardComplete, GetGameObject().Name(), "rewardComplete");
}

Engine::Routine BaseWinSequence::PlaySequenceDisable() {
    return SequencePlayer::Play(_sequencesDisable, GetGameObject().Name(), "disable");
}
