/*
 * Hands out one lazily built SharedPreferenceStore for this file name; the accessor, Close and
 * Abandon go through the same function-local static, so they act on one instance.
 */
#include "engine/storage/PlatformPreferences.h"

#include "engine/storage/SharedPreferenceStore.h"

namespace Engine {

namespace {
SharedPreferenceStore& Shared() {
    static SharedPreferenceStore shared(PlatformPreferences::FILE_NAME);
    return shared;
}
}  // namespace

PreferenceStore& PlatformPreferences::Store() {
    return Shared().Store();
}
void PlatformPreferences::Close() {
    Shared().Close();
}
void PlatformPreferences::Abandon() {
    Shared().Abandon();
}

}  // namespace Engine
