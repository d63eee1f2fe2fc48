/*
 * Evens out the font sizes of two linked labels, once per Start; a later language change is not
 * followed.
 */
#include "core/ui/TextSizeCopy.h"

#include <algorithm>

#include "engine/device/Localization.h"

void TextSizeCopy::Start() {
    StartCoroutine(Run());
}

Engine::Routine TextSizeCopy::Run() {
    const auto& language = Engine::Localization::CurrentLanguage();
    if (std::find(_wrappingLanguages.begin(), _wrappingLanguages.end(), language) !=
        _wrappingLanguages.end()) {
        if (auto* t = _textThis.Get()) t->SetWordWrap(true);
        if (auto* t = _textLinked.Get()) t->SetWordWrap(true);
    }
    co_await Engine::NextFrame();
    // Read again after the wait, since a label may have gone meanwhile.
    auto* self = _textThis.Get();
    auto* linked = _textLinked.Get();
    if (!self || !linked) co_return;
    float a = self->EffectiveFontSize(), b = linked->EffectiveFontSize();
    // Sizes 30 and 24 leave both at 24.
    auto* larger = a >= b ? self : linked;
    larger->SetAutoSize(false);
    larger->SetFontSize(std::min(a, b));
}
