/*
 * Turns play and stop requests into entries of one journal shared by all sources, while the
 * playing flag stays with each source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
// A function-local static exists from its first use, whatever order other statics are built in.
std::vector<AudioCall>& Calls() {
    static std::vector<AudioCall> calls;
    return calls;
}
}  // namespace

void AudioSource::Record(AudioAction action, float delay) {
    Calls().push_back({GetGameObject().Name(), _clip, action, delay});
}

void AudioSource::Play() {
    _playing = true;
    Record(AudioAction::Play, 0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    _playing = true;
    // A negative delay is recorded as 0.
    Record(AudioAction::PlayDelayed, seconds < 0.0f ? 0.0f : seconds);
}

void AudioSource::Stop() {
    _playing = false;
    Record(AudioAction::Stop, 0.0f);
}

const std::vector<AudioCall>& AudioSource::Journal() {
    return Calls();
}

void AudioSource::Reset() {
    Calls().clear();
}

}  // namespace Engine
