#pragma once
// The win screen's step lists: the usual win, the gift stage, the collected
// boss reward and the closing of the win panel. Each To... call starts a new
// play of its list on this component (without waiting and without checking
// whether another is playing); ToStopRoutine stops every play and its steps.
#include "effects/SequencePlayer.h"
#include "engine/scene/Behaviour.h"

class BaseWinSequence : public Engine::Behaviour {
public:
    SequenceList _sequences;
    SequenceList _sequencesGift;
    SequenceList _sequencesRewardComplete;
    SequenceList _sequencesDisable;

    void ToInitUsual();
    void ToInitGift();
    void ToCompleteRewardBoss();
    void ToDisableWinPanel();
    void ToStopRoutine();

    Engine::Routine PlaySequence();
    Engine::Routine PlaySequenceGift();
    Engine::Routine PlaySequenceCompleteReward();
    Engine::Routine PlaySequenceDisable();
};
