/*
 * Builds the paths, checks the names and moves the raw bytes for the Load and Save templates,
 * which turn records into bytes and back. PathOf, ReadFile and WriteFile do no name check of their
 * own, so a caller must have passed CheckName first, as Delete and IsFileExist do here.
 */
#include "core/saves/Serializer.h"

#include "engine/core/Application.h"
#include "engine/storage/FileSystem.h"

namespace Modules::Saves {

std::string Serializer::PathOf(const std::string& filename) {
    return Engine::Application::PersistentDataPath() + "/" + filename + EXTENSION;
}

bool Serializer::IsValidFileName(const std::string& filename) {
    // The search for ".." is needed because a single '.' passes the character test below: "a.b" is
    // accepted and "a..b" is not.
    if (filename.empty() || filename.find("..") != std::string::npos) return false;
    for (unsigned char c : filename) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool Serializer::CheckName(const std::string& filename, const char* action) {
    if (IsValidFileName(filename)) return true;
    Engine::Log::Errorf(
        "Save file name \"{}\" refused ({}): only letters, digits, '_', '-' and '.' are allowed", filename,
        action);
    return false;
}

bool Serializer::ReadFile(const std::string& filename, std::string& bytes) {
    auto& fs = Engine::FileSystem::Current();
    std::string path = PathOf(filename);
    // Testing for the file first keeps a missing save quiet; from here on a failure means that an
    // existing file could not be read, which is logged.
    if (!fs.Exists(path)) return false;
    std::string error;
    if (!fs.ReadAll(path, bytes, &error)) {
        Engine::Log::Warningf("Save file {}{} not loaded: {}", filename, EXTENSION, error);
        return false;
    }
    return true;
}

bool Serializer::WriteFile(const std::string& filename, const std::string& bytes) {
    return Engine::AtomicFile::Write(PathOf(filename), bytes);
}

void Serializer::Delete(const std::string& filename) {
    if (!CheckName(filename, "delete")) return;
    std::string error;
    if (!Engine::FileSystem::Current().Remove(PathOf(filename), &error))
        Engine::Log::Warningf("Save file {}{} not deleted: {}", filename, EXTENSION, error);
}

bool Serializer::IsFileExist(const std::string& filename) {
    if (!CheckName(filename, "look up")) return false;
    return Engine::FileSystem::Current().Exists(PathOf(filename));
}

}  // namespace Modules::Saves
