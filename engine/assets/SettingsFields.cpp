/*
 * Warns about keys that the record did not declare, so it must run after DeclareFields has filled
 * _declared.
 */
#include "engine/assets/SettingsFields.h"

namespace Engine {

void SettingsFields::ReportUnknownKeys() {
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        if (_declared.count(it.key())) continue;
        auto scope = _context.Member(it.key());
        _context.Warning("unknown field, ignored");
    }
}

}  // namespace Engine
