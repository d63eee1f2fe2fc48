#pragma once
// Localisation tables: the languages the game ships, the current language and
// the translation of a term.
//
// Content: <ContentPath>/localization/languages.json lists the languages in
// their order,
//   {"languages": [{"name": "English", "code": "en", "enabled": true}, ...]}
// and <ContentPath>/localization/<code>.json is one language's table, an
// object of term -> translation. Both are read on first use.
//
// The current language is kept through a language store: two functions that
// read and write the saved language name. Until the preference store wires
// them (SetLanguageStore), the language is kept in memory only. At first use
// the stored name is taken when it names an enabled language, else the first
// enabled language.
//
// Translate(term) gives the term's text in the current language; a term that
// the table lacks gives the term itself and one warning per language and term.
// A missing or malformed file is logged as an error and leaves its languages or
// terms empty; nothing throws.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

struct LanguageInfo {
    std::string name;
    std::string code;
    bool enabled = true;
};

class Localization {
public:
    using LanguageGetter = std::function<std::string()>;
    using LanguageSetter = std::function<void(const std::string&)>;

    // Every language in the list's order, enabled or not.
    static const std::vector<LanguageInfo>& AllLanguages();
    // The names of the enabled languages, in order (the settings screen's list).
    static std::vector<std::string> Languages();
    static const std::string& CurrentLanguage();
    // Index of the current language among Languages(), -1 when none.
    static int CurrentLanguageIndex();
    // Makes an enabled language current and stores it; false (and a warning) otherwise.
    static bool SetCurrentLanguage(std::string_view name);
    static bool SetCurrentLanguageIndex(int index);

    static std::string Translate(std::string_view term);
    // The translation when the current table has the term.
    static bool TryTranslate(std::string_view term, std::string& out);

    // Raised after the current language changed, with its name.
    static Event<std::string>& LanguageChanged();

    // Where the current language is kept (null functions: in memory).
    static void SetLanguageStore(LanguageGetter get, LanguageSetter set);

    // Reads the files again on next use (the current language is chosen again).
    static void Reload();
    // Forgets everything, the language store included.
    static void Reset();
};

}  // namespace Engine
