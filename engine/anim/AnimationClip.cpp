/*
 * Builds clips from arguments or from JSON. Both ways go through the same setters, which keep the
 * length at or above zero and the events sorted by time. Reading JSON either returns a complete
 * clip or throws, so a half-filled one never reaches the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/AnimationJson.h"

namespace Engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : _name(std::move(name)), _loop(loop) {
    SetLength(length);
    for (auto& e : events) AddEvent(std::move(e));
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Finds the first event later than the new one, so events with equal times keep the order in
    // which they were added: 0.5 added to 0.2, 0.5, 0.9 goes in at index 2.
    auto at = std::upper_bound(_events.begin(), _events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    _events.insert(at, std::move(e));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json,
                                                       const std::string& source) {
    using namespace AnimationJson;
    RequireObject(json, source, "clip");
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(RequireString(json, "name", source));
    clip->SetLength(OptionalFloat(json, "length", 0.0f, source));
    clip->SetLooping(OptionalBool(json, "loop", false, source));
    // A clip without this field simply has no events, but a present value that is not an array,
    // null included, is an error.
    if (json.contains("events")) {
        const auto& events = json.at("events");
        if (!events.is_array())
            throw std::runtime_error(source + ": field 'events' of clip '" + clip->Name() +
                                     "' is not an array");
        for (const auto& je : events) {
            // The clip's name was read first, so errors in an event can say which clip it belongs
            // to.
            std::string where = source + " (clip '" + clip->Name() + "')";
            RequireObject(je, where, "event");
            AnimationEvent e;
            e.functionName = RequireString(je, "function", where);
            e.time = OptionalFloat(je, "time", 0.0f, where);
            e.floatParameter = OptionalFloat(je, "float", 0.0f, where);
            e.intParameter = OptionalInt(je, "int", 0, where);
            e.stringParameter = OptionalString(je, "string", "", where);
            clip->AddEvent(std::move(e));
        }
    }
    return clip;
}

}  // namespace Engine
