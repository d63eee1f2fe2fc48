#pragma once
// An animation clip as the logic sees it: a name, a length, a loop flag and
// the events at set times. Poses are not simulated.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEvent.h"

namespace Engine {

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Seconds; never below zero.
    float Length() const { return _length; }
    void SetLength(float length) { _length = length > 0.0f ? length : 0.0f; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    // Events in time order.
    const std::vector<AnimationEvent>& Events() const { return _events; }
    void AddEvent(AnimationEvent e);

    // Reads {"name", "length", "loop", "events": [{"function", "time", "float", "int", "string"}]}.
    // Throws std::runtime_error naming `source` and the field on a wrong or missing value.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, const std::string& source);

private:
    std::string _name;
    float _length = 0.0f;
    bool _loop = false;
    std::vector<AnimationEvent> _events;
};

}  // namespace Engine
