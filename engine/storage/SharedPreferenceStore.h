#pragma once
// A process-wide preference store kept in a named file of the application's
// data directory. Opened on first use, and opened again (after a flush of the
// old one) when the data directory changes. Unflushed writes are flushed when
// the application pauses or quits.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine {

class SharedPreferenceStore {
public:
    explicit SharedPreferenceStore(std::string fileName) : _fileName(std::move(fileName)) {}

    PreferenceStore& Store();
    // Flushes and closes the store; the next use opens it again from the file.
    void Close();
    // Forgets the store without flushing (tests simulating a killed process).
    void Abandon();

private:
    std::string _fileName;
    std::unique_ptr<PreferenceStore> _store;
    Subscriptions _subscriptions;
};

}  // namespace Engine
