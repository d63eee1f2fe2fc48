#pragma once
// The shared part of the currency labels (CoinsCounter, HammersCounter,
// DollatsCounter): the label that follows one saved value, the abbreviation of
// large values with a thousands suffix, and the icon whose local scale is
// remembered at subscription and put back when the counter is enabled or
// disabled (a reward effect's interrupted pulse leaves no enlarged icon).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/PrefsInt.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

class CurrencyCounter : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> text;
    std::vector<std::string> names{"", "k", "m", "b", "t", "q"};

    // v divided by 1000 while it is at least 1000 (at most five times), with
    // at most two decimals rounded half away from zero and no trailing zeros,
    // followed by the suffix of the divisions: 1005000 is "1.01m", 0 is "0".
    std::string FormatMoney(int64_t value) const;
    void ToDefaultLocalScale();

    void OnEnable() override { ToDefaultLocalScale(); }
    void OnDisable() override { ToDefaultLocalScale(); }
    void OnDestroy() override { _subscription.Unsubscribe(); }

protected:
    // The icon the reward effects aim at (may be none).
    virtual Engine::Transform* Icon() const = 0;
    // Writes v: abbreviated when `formats` and v >= threshold, else in plain digits.
    void Write(int64_t value, bool formats, int64_t threshold);
    // Follows the saved value with `writer`, writes its current value at once and
    // remembers the icon's scale.
    template <class Writer>
    void Follow(Modules::Saves::PrefsInt& value, Writer writer) {
        _subscription = value.OnChanged.Subscribe(writer);
        writer(value.Value());
        if (Engine::Transform* icon = Icon()) _defaultLocalScale = icon->LocalScale();
    }

private:
    std::optional<Engine::Vector3> _defaultLocalScale;
    Engine::Subscription _subscription;
};
