/*
 * Loads the language list on first use, picks a current language and looks up terms in tables that
 * are read one language at a time when first needed. Public calls that need the list go through
 * EnsureLoaded, which asks the language store for the saved name. Table caches each language's
 * terms, and TryTranslate reads from it, with Translate adding the fallback text and the warning.
 * All of this shares one process-wide state, which Reload clears in part and Reset replaces.
 */
#include "engine/device/Localization.h"

#include <map>
#include <set>

#include "engine/assets/SettingsLoader.h"
#include "engine/core/Application.h"
#include "engine/core/ContentAddress.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct State {
    bool loaded = false;
    std::vector<LanguageInfo> languages;
    std::string current;
    // The transparent comparison lets a string_view term be looked up without building a string.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables;
    std::set<std::pair<std::string, std::string>> warned;
    std::string memoryLanguage;
    Localization::LanguageGetter get;
    Localization::LanguageSetter set;
};

State& S() {
    static State s;
    return s;
}

std::string Folder() {
    return Application::ContentPath() + "/localization/";
}

bool ReadJson(const std::string& path, SettingsJson& out) {
    SettingsReport report(path);
    std::string text;
    // Parsing runs only when the file was read; either failure gives false.
    return SettingsLoader::ReadFile(path, text, report) && SettingsLoader::Parse(text, out, report);
}

std::string StoredLanguage() {
    return S().get ? S().get() : S().memoryLanguage;
}

void StoreLanguage(const std::string& name) {
    if (S().set)
        S().set(name);
    else
        S().memoryLanguage = name;
}

// The pointer refers into the language list, so it must not be kept across a reload.
const LanguageInfo* FindEnabled(std::string_view name) {
    for (auto& l : S().languages)
        if (l.enabled && l.name == name) return &l;
    return nullptr;
}

void LoadLanguages() {
    auto& s = S();
    s.languages.clear();
    std::string path = Folder() + "languages.json";
    SettingsJson json;
    if (!ReadJson(path, json)) return;
    // A root that is not an object takes the end iterator, so one test below covers both a wrong
    // root and a missing key.
    auto list = json.is_object() ? json.find("languages") : json.end();
    if (list == json.end() || !list->is_array()) {
        Log::Errorf("Localisation '{}': expected {{\"languages\": [...]}}", path);
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        LanguageInfo info;
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
            info.name = entry["name"].get<std::string>();
            // Without a text "code" the name serves as the code, so an entry with only the name
            // "English" reads English.json.
            info.code = entry.contains("code") && entry["code"].is_string() ? entry["code"].get<std::string>()
                                                                            : info.name;
            if (entry.contains("enabled") && entry["enabled"].is_boolean())
                info.enabled = entry["enabled"].get<bool>();
        }
        // The code becomes a file name, so path separators and the dot names are refused to keep
        // it inside the localization folder.
        bool safe = !info.code.empty() && info.code.find_first_of("/\\") == std::string::npos &&
                    info.code != "." && info.code != "..";
        if (info.name.empty() || !safe) {
            Log::Errorf("Localisation '{}': language {} needs a \"name\" and a plain \"code\"", path, i);
            // Only the faulty entry is dropped; later ones are still read. An entry that is not an
            // object ends here too, because its name stayed empty.
            continue;
        }
        s.languages.push_back(std::move(info));
    }
}

void EnsureLoaded() {
    auto& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing or malformed list is reported once and not on every call.
    // It also stops a store getter that calls back into this class from loading again.
    s.loaded = true;
    LoadLanguages();
    std::string stored = StoredLanguage();
    if (FindEnabled(stored)) {
        s.current = stored;
        return;
    }
    // The fallback is not written to the store, so a saved name that is disabled now is taken
    // again if a later load finds it enabled.
    s.current.clear();
    for (auto& l : s.languages) {
        if (l.enabled) {
            s.current = l.name;
            break;
        }
    }
}

const std::map<std::string, std::string, std::less<>>& Table(const std::string& language) {
    auto& s = S();
    auto it = s.tables.find(language);
    if (it != s.tables.end()) return it->second;
    // The empty table is inserted before the file is read, so a failed read is cached and logged
    // once until Reload. Map references stay valid when other languages are added.
    auto& table = s.tables[language];
    const LanguageInfo* info = FindEnabled(language);
    if (!info) return table;
    std::string path = ContentAddress::File("localization", info->code);
    if (path.empty()) {
        Log::Errorf("Localisation: language code '{}' is not a content address: no terms", info->code);
        return table;
    }
    SettingsJson json;
    if (!ReadJson(path, json)) return table;
    if (!json.is_object()) {
        Log::Errorf("Localisation '{}': expected an object of terms", path);
        return table;
    }
    for (auto e = json.begin(); e != json.end(); ++e) {
        if (e->is_string())
            table.emplace(e.key(), e->get<std::string>());
        else
            Log::Warningf("Localisation '{}': term '{}' is not a text, ignored", path, e.key());
    }
    return table;
}

}  // namespace

const std::vector<LanguageInfo>& Localization::AllLanguages() {
    EnsureLoaded();
    return S().languages;
}

std::vector<std::string> Localization::Languages() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (auto& l : S().languages)
        if (l.enabled) out.push_back(l.name);
    return out;
}

const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return S().current;
}

int Localization::CurrentLanguageIndex() {
    // Languages loads the list first, so the current name compared below is already chosen.
    auto names = Languages();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == S().current) return int(i);
    return -1;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    EnsureLoaded();
    if (!FindEnabled(name)) {
        Log::Warningf("No language '{}' to switch to", name);
        return false;
    }
    // Compared before the assignment, which would hide the difference. Choosing the current
    // language again still stores it but raises no event.
    bool changed = S().current != name;
    S().current = std::string(name);
    StoreLanguage(S().current);
    // Raised last, so listeners already see the new language as current and stored.
    if (changed) LanguageChanged().Invoke(S().current);
    return true;
}

bool Localization::SetCurrentLanguageIndex(int index) {
    auto names = Languages();
    // The index counts enabled languages only: with the second of three disabled, index 1 means
    // the third.
    if (index < 0 || index >= int(names.size())) {
        Log::Warningf("No language at index {}", index);
        return false;
    }
    return SetCurrentLanguage(names[size_t(index)]);
}

bool Localization::TryTranslate(std::string_view term, std::string& out) {
    EnsureLoaded();
    // On failure the output text is left untouched.
    if (S().current.empty()) return false;
    auto& table = Table(S().current);
    auto it = table.find(term);
    if (it == table.end()) return false;
    out = it->second;
    return true;
}

std::string Localization::Translate(std::string_view term) {
    std::string out;
    if (term.empty()) return out;
    if (TryTranslate(term, out)) return out;
    auto key = std::make_pair(S().current, std::string(term));
    // The insert reports true only for a new pair, so the same term warns once per language and
    // again after a switch to another one.
    if (S().warned.insert(key).second)
        Log::Warningf("No translation of '{}' in '{}'", term,
                      S().current.empty() ? "(no language)" : S().current);
    return std::string(term);
}

Event<std::string>& Localization::LanguageChanged() {
    static Event<std::string> e;
    return e;
}

void Localization::SetLanguageStore(LanguageGetter get, LanguageSetter set) {
    S().get = std::move(get);
    S().set = std::move(set);
    // Cached tables stay, since they depend on the language and not on the store. The new choice
    // is made on next use, without raising LanguageChanged.
    S().loaded = false;  // choose the current language again from the store
}

void Localization::Reload() {
    // The store functions and the language kept in memory survive, so the next load can choose the
    // same language again.
    auto& s = S();
    s.loaded = false;
    s.tables.clear();
    s.warned.clear();
}

void Localization::Reset() {
    S() = State{};
}

}  // namespace Engine
