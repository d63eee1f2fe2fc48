#pragma once
// The shared shape of a saved value: one preference key, a cached value and a
// change event. The store is read once, when the wrapper is created; every
// real change is written, flushed at once and raised.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/saves/PrefsStore.h"
#include "engine/core/Event.h"

namespace Modules::Saves {

template <class T>
class PrefsValue {
public:
    // The cached value (the store is not read).
    T Value() const { return _valueCached.value_or(T{}); }
    void SetValue(T value) {
        if (_valueCached && *_valueCached == value) return;
        _valueCached = value;
        PrefsStore::Write(_key, value);
        PrefsStore::Flush();
        OnChanged.Invoke(value);
    }
    const std::string& Key() const { return _key; }

    Engine::Event<T> OnChanged;

protected:
    // `initial`: the value the wrapper starts from (see Stored).
    PrefsValue(std::string key, T initial, std::nullptr_t) : _key(std::move(key)) {
        // Assigned through the setter from the empty cache of the type: a value other
        // than the type's zero is written back (and flushed) at once.
        if constexpr (!std::is_same_v<T, std::string>) _valueCached = T{};
        SetValue(initial);
    }
    PrefsValue(std::string key, T valueIfNone) : PrefsValue(key, Stored(key, valueIfNone), nullptr) {}

    // The stored value of `key`, or `valueIfNone` when there is none.
    static T Stored(const std::string& key, T valueIfNone) {
        return PrefsStore::HasKey(key) ? PrefsStore::Read(key, valueIfNone) : valueIfNone;
    }

private:
    std::string _key;
    std::optional<T> _valueCached;  // a missing text differs from the empty text
};

}  // namespace Modules::Saves
