#pragma once
// The declaration helper of settings records. A record lists its fields once,
// in declaration order, in a public member DeclareFields; the loader reads the
// JSON key named after each field:
//
//   struct TouchSettings {
//       bool _isHoldDown = false;   // the fallback of a fresh record
//       bool _isMovePlayer = false;
//       void DeclareFields(Engine::SettingsFields& f) {
//           f.Field("_isHoldDown", _isHoldDown);
//           f.Field("_isMovePlayer", _isMovePlayer);
//       }
//   };
//
// (ENGINE_SETTINGS_FIELD(f, _isHoldDown) writes the same line without repeating
// the name.) A key that is missing keeps the fallback; a key of the wrong type
// is an error naming the file and the field, and the field keeps its fallback;
// a key that names no field is a warning. Supported field types: see
// SettingsCodec.h.
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/SettingsContext.h"

#define ENGINE_SETTINGS_FIELD(fields, member) (fields).Field(#member, member)

namespace Engine {

template <class T>
struct SettingsCodec;

class SettingsFields {
public:
    SettingsFields(const SettingsJson& object, SettingsContext& context)
        : _object(object), _context(context) {}

    // Reads the key `name` into `value` when present.
    template <class T>
    void Field(std::string_view name, T& value);

    // Warns about every key of the object that no Field call named.
    void ReportUnknownKeys();

private:
    const SettingsJson& _object;
    SettingsContext& _context;
    std::set<std::string, std::less<>> _declared;
};

// A type is a settings record when it declares its fields.
template <class T>
concept SettingsRecord = requires(T& record, SettingsFields& fields) {
    record.DeclareFields(fields);
};

}  // namespace Engine

#include "engine/assets/SettingsCodec.h"

namespace Engine {

template <class T>
void SettingsFields::Field(std::string_view name, T& value) {
    _declared.emplace(name);
    auto it = _object.find(name);
    if (it == _object.end()) return;
    auto scope = _context.Member(name);
    SettingsCodec<T>::Read(*it, value, _context);
}

}  // namespace Engine
