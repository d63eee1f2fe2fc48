/*
 * Store() works out the path on every call and swaps stores when it changes, so a reference from
 * an earlier call must not be kept across a path change, Close() or Abandon().
 */
#include "engine/storage/SharedPreferenceStore.h"

#include "engine/core/Application.h"

namespace Engine {

PreferenceStore& SharedPreferenceStore::Store() {
    std::string path = Application::PersistentDataPath() + "/" + _fileName;
    if (_store && _store->FilePath() == path) return *_store;
    if (_store) _store->Flush();
    _store = std::make_unique<PreferenceStore>(path);
    // Subscribed once and kept after Close() or Abandon(), so the handlers must check for a
    // missing store.
    if (_subscriptions.Size() == 0) {
        _subscriptions += Application::Quitting().Subscribe([this] {
            if (_store) _store->Flush();
        });
        _subscriptions += Application::PauseChanged().Subscribe([this](bool paused) {
            if (paused && _store) _store->Flush();
        });
    }
    return *_store;
}

void SharedPreferenceStore::Close() {
    if (_store) _store->Flush();
    _store.reset();
}

void SharedPreferenceStore::Abandon() {
    _store.reset();
}

}  // namespace Engine
