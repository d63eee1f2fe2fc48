/*
 * Keeps a single SharedPreferenceStore, built on the first call, and forwards opening, closing and
 * abandoning to it so that they share state.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/SharedPreferenceStore.h"

namespace Engine {

namespace {
SharedPreferenceStore& Shared() {
    static SharedPreferenceStore shared(PlayerPrefs::FILE_NAME);
    return shared;
}
}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    return Shared().Store();
}
void PlayerPrefs::Close() {
    Shared().Close();
}
void PlayerPrefs::Abandon() {
    Shared().Abandon();
}

}  // namespace Engine
