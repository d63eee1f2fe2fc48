#pragma once
// The save files: one record per file "<data directory>/<name>.dat", in the
// binary serialisation format of engine/storage (BinaryFormatter). Record
// types register their members once (Engine::RecordType<T>::Register).
//
// - Load gives nothing (a null pointer) when the file is missing (quietly), or
//   unreadable, damaged, or holding another record class (one log line each).
// - Save replaces the file atomically (Engine::AtomicFile): a crash mid-save
//   leaves the old record or the new one, never a mix.
// - File names are letters, digits, '_', '-' and '.', without "..": any other
//   name is refused with a log line (false, nothing).
// Main thread only.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BinaryFormatter.h"

namespace Modules::Saves {

class Serializer {
public:
    static constexpr const char* EXTENSION = ".dat";

    template <class T>
    static std::shared_ptr<T> Load(const std::string& filename) {
        if (!CheckName(filename, "load")) return nullptr;
        std::string bytes;
        if (!ReadFile(filename, bytes)) return nullptr;
        std::string error;
        auto record = Engine::BinaryFormatter::Deserialize<T>(bytes, &error);
        if (!record) {
            Engine::Log::Warningf("Save file {}{} not loaded: {}", filename, EXTENSION, error);
            return nullptr;
        }
        return std::make_shared<T>(std::move(*record));
    }

    template <class T>
    static bool Save(const std::string& filename, const T& data) {
        if (!CheckName(filename, "save")) return false;
        if (!Engine::RecordType<T>::IsRegistered()) {
            Engine::Log::Errorf("Save file {}{} not saved: record type not registered", filename, EXTENSION);
            return false;
        }
        return WriteFile(filename, Engine::BinaryFormatter::Serialize(data));
    }

    // Removes the file; a missing file is no error.
    static void Delete(const std::string& filename);
    static bool IsFileExist(const std::string& filename);

    // "<data directory>/<filename>.dat".
    static std::string PathOf(const std::string& filename);
    static bool IsValidFileName(const std::string& filename);

private:
    static bool CheckName(const std::string& filename, const char* action);
    // False when missing (quietly) or unreadable (logged).
    static bool ReadFile(const std::string& filename, std::string& bytes);
    static bool WriteFile(const std::string& filename, const std::string& bytes);
};

}  // namespace Modules::Saves
