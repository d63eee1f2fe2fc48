#pragma once
// One saved integer, kept within [min, max] (by default the whole int range).
// The preference file is input a player can edit: a stored value outside the
// range is clamped with a log line naming the key, and Add saturates at the
// bounds instead of wrapping.
#include <climits>

#include "core/saves/PrefsValue.h"

namespace Modules::Saves {

class PrefsInt : public PrefsValue<int> {
public:
    explicit PrefsInt(std::string key, int valueIfNone = 0, int min = INT_MIN, int max = INT_MAX);
    // Value() + amount, saturated at the bounds.
    void Add(int amount);
    // The value clamped to the bounds.
    void SetValue(int value);
    int Min() const { return _min; }
    int Max() const { return _max; }

    // a + b saturated at the int range's limits.
    static int SaturatingAdd(int a, int b);

private:
    static int Checked(const std::string& key, int value, int min, int max);
    int _min;
    int _max;
};

}  // namespace Modules::Saves
