#pragma once
// A settings switch's setter: stores the value and, when it changed, raises the
// switch's process-wide change event with the new value.
#include "engine/core/Event.h"

namespace OrvantSDK::Detail {

inline void SetSwitch(bool& field, bool value, Engine::Event<bool>& changed) {
    if (field == value) return;
    field = value;
    changed.Invoke(value);
}

}  // namespace OrvantSDK::Detail

// Declares the process-wide change event `<Name>Changed()` of a switch.
#define ORVANT_SWITCH_EVENT(Name)                 \
    static Engine::Event<bool>& Name##Changed() { \
        static Engine::Event<bool> changed;       \
        return changed;                           \
    }
