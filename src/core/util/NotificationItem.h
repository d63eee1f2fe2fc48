/*
 * Holds two localized strings and resolves them again on each read, keeping no resolved text of
 * its own.
 */
#pragma once
// One notification's texts: a title and a body, translated when read.
#include <string>

#include "engine/assets/SettingsFields.h"
#include "engine/device/LocalizedString.h"

namespace Jolvek {

class NotificationItem {
public:
    NotificationItem() = default;
    // Takes both strings by value and moves them in, so temporaries passed by a caller need no
    // extra copy here.
    NotificationItem(Engine::LocalizedString title, Engine::LocalizedString text)
        : _title(std::move(title)), _text(std::move(text)) {}
    std::string Title() const { return _title.ToString(); }
    std::string Text() const { return _text.ToString(); }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _title);
        ENGINE_SETTINGS_FIELD(f, _text);
    }

    Engine::LocalizedString _title;
    Engine::LocalizedString _text;
};

}  // namespace Jolvek
