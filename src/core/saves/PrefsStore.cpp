/*
 * Forwards typed reads and writes to the engine's player preferences and reports writes to the
 * trace. The overload is picked by the argument's type, and flags travel as integers. A write does
 * not flush: PrefsValue calls Flush after its own writes, while other callers decide for
 * themselves.
 */
#include "core/saves/PrefsStore.h"

#include "engine/core/Trace.h"
#include "engine/storage/PlayerPrefs.h"

namespace Modules::Saves {
namespace {
template <class T>
void TraceWrite(const std::string& key, const T& value, bool isDefault) {
    // Leaves before the field list is built when nobody wants this kind of trace.
    if (!Engine::Trace::Wants("save")) return;
    if (isDefault)
        Engine::Trace::Write("save", {{"key", key}, {"value", value}, {"default", true}});
    else
        Engine::Trace::Write("save", {{"key", key}, {"value", value}});
}
}  // namespace

bool PrefsStore::HasKey(const std::string& key) {
    return Engine::PlayerPrefs::HasKey(key);
}
int PrefsStore::Read(const std::string& key, int fallback) {
    return Engine::PlayerPrefs::GetInt(key, fallback);
}
bool PrefsStore::Read(const std::string& key, bool fallback) {
    return Engine::PlayerPrefs::GetInt(key, fallback ? 1 : 0) != 0;
}
float PrefsStore::Read(const std::string& key, float fallback) {
    return Engine::PlayerPrefs::GetFloat(key, fallback);
}
std::string PrefsStore::Read(const std::string& key, const std::string& fallback) {
    return Engine::PlayerPrefs::GetString(key, fallback);
}

void PrefsStore::Write(const std::string& key, int value, bool isDefault) {
    Engine::PlayerPrefs::SetInt(key, value);
    TraceWrite(key, value, isDefault);
}
void PrefsStore::Write(const std::string& key, bool value, bool isDefault) {
    // Going through the int overload stores the flag as 1 or 0 and traces it once, as a number.
    Write(key, value ? 1 : 0, isDefault);
}
void PrefsStore::Write(const std::string& key, float value, bool isDefault) {
    Engine::PlayerPrefs::SetFloat(key, value);
    TraceWrite(key, value, isDefault);
}
// A text literal must be wrapped in std::string by the caller: a bare const char* converts to bool
// first and would pick that overload.
void PrefsStore::Write(const std::string& key, const std::string& value, bool isDefault) {
    Engine::PlayerPrefs::SetString(key, value);
    TraceWrite(key, value, isDefault);
}
void PrefsStore::Flush() {
    Engine::PlayerPrefs::Save();
}

}  // namespace Modules::Saves
