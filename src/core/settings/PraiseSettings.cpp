/*
 * Moves the first praise to the end, in place.
 */
#include "core/settings/PraiseSettings.h"

#include <algorithm>

void PraiseSettings::ShiftArrayElements() {
    // With no elements, begin() + 1 would step past the end.
    if (_praiseText.empty()) return;
    std::rotate(_praiseText.begin(), _praiseText.begin() + 1, _praiseText.end());
}
