#pragma once
// A sound source on a scene object. Nothing is heard on this machine: every
// play, delayed play and stop is recorded in a journal that tests read, with
// the object's name, the clip and the delay. A delayed play counts as playing
// from the call on (as a phone's mixer reports it).
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {

enum class AudioAction { Play = 0, PlayDelayed = 1, Stop = 2 };

struct AudioCall {
    std::string object;
    std::string clip;
    AudioAction action = AudioAction::Play;
    float delay = 0.0f;
};

class AudioSource : public Behaviour {
public:
    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }
    bool IsPlaying() const { return _playing; }

    void Play();
    void PlayDelayed(float seconds);
    void Stop();

    void OnDisable() override { _playing = false; }

    // Every call since the last Reset, in order.
    static const std::vector<AudioCall>& Journal();
    static void Reset();

private:
    void Record(AudioAction action, float delay);

    std::string _clip;
    bool _playing = false;
};

}  // namespace Engine
