#pragma once
// A localised text as records and components hold it: a term, translated into
// the current language when read. In a settings file it is the term as a
// string.
#include <string>

#include "engine/assets/SettingsFields.h"

namespace Engine {

class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string term) : _term(std::move(term)) {}

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term) { _term = std::move(term); }
    bool IsEmpty() const { return _term.empty(); }
    // The term in the current language (the term itself when untranslated).
    std::string ToString() const;

    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;

private:
    std::string _term;
};

template <>
struct SettingsCodec<LocalizedString> {
    static bool Read(const SettingsJson& j, LocalizedString& value, SettingsContext& c) {
        std::string term;
        if (!SettingsCodec<std::string>::Read(j, term, c)) return false;
        value.SetTerm(std::move(term));
        return true;
    }
};

}  // namespace Engine
