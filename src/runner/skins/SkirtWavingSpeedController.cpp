/*
 * Sets a skirt material's waving from the average speed over a short queue of positions. Start
 * fills the queue and reads the base values; each Update measures from the oldest sample, then
 * replaces it with the newest.
 */
#include "runner/skins/SkirtWavingSpeedController.h"

#include "engine/core/Time.h"

void SkirtWavingSpeedController::Start() {
    const double now = Engine::Time::GameTimeAsDouble();
    const Engine::Vector3 position = trackTransform ? trackTransform->Position() : Engine::Vector3();
    for (int i = 0; i < POSITIONS_CACHE_SIZE; ++i) {
        _positions[size_t(i)] = position;
        // Times rise towards now, from 0.00007 seconds ago in slot 0 to 0.00001 in slot 6, so the
        // first Update has a non-zero interval.
        _time[size_t(i)] = now - (POSITIONS_CACHE_SIZE - i) * TIME_START_OFFSET;
    }
    if (skirtMaterial) {
        _amplitudeBase = skirtMaterial->GetFloat(AMPLITUDE_PARAMETER);
        _speedBase = skirtMaterial->GetFloat(SPEED_PARAMETER);
    }
}

void SkirtWavingSpeedController::Update() {
    if (!skirtMaterial || !trackTransform) return;
    const double now = Engine::Time::GameTimeAsDouble();
    const Engine::Vector3 position = trackTransform->Position();
    const double elapsed = now - _time.front();
    // A paused game (no time since the oldest sample) counts as standing.
    const float speed = elapsed > 0.0
                            ? float(double(Engine::Vector3::Distance(position, _positions.front())) / elapsed)
                            : 0.0f;
    const float factor = speed < CHARACTER_MOVE_SPEED_THRESHOLD ? MULTIPLIER_IDLE : MULTIPLIER_MOVE;
    // Scaling starts from the stored base; halving the current value would shrink it further every
    // idle frame.
    skirtMaterial->SetFloat(AMPLITUDE_PARAMETER, factor * _amplitudeBase);
    skirtMaterial->SetFloat(SPEED_PARAMETER, factor * _speedBase);
    for (size_t i = 0; i + 1 < size_t(POSITIONS_CACHE_SIZE); ++i) {
        _positions[i] = _positions[i + 1];
        _time[i] = _time[i + 1];
    }
    _positions.back() = position;
    _time.back() = now;
}
