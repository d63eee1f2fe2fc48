#pragma once
// A key-value preference store: 32-bit integers, floats and texts under text
// keys, kept in memory and written to one JSON file by Flush().
//
// - The file is human-readable: {"Level": {"type": "int", "value": 3}, ...};
//   floats that JSON cannot hold are written as the texts "NaN", "Infinity"
//   and "-Infinity".
// - Flush() replaces the file atomically (AtomicFile) and only when something
//   changed since the last successful flush: a write of the value already
//   stored (same type, same bits) changes nothing.
// - A damaged (or unreadable) file is moved aside to
//   "<file>.damaged-<UTC yyyyMMddHHmmss>", logged as an error, and the store
//   starts empty.
// - A read of a missing key, or of a key holding another type, gives the
//   default.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PreferenceStore {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    // Opens the store kept in `filePath`, reading the file when it is there.
    explicit PreferenceStore(std::string filePath);

    const std::string& FilePath() const { return _filePath; }

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value) { Set(key, Value(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, Value(value)); }
    void SetString(std::string_view key, std::string_view value) { Set(key, Value(std::string(value))); }
    bool HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed; true when the file holds the store afterwards.
    bool Flush();
    bool IsDirty() const { return _dirty; }
    // Files written by Flush since the store was opened.
    int FlushCount() const { return _flushCount; }
    const Entries& AllEntries() const { return _entries; }
    // Where the last damaged file was moved ("" when none).
    const std::string& DamagedCopyPath() const { return _damagedCopy; }

    // The file format. Parse gives nothing (and a message) for anything but a
    // JSON object of well-formed typed entries.
    static std::optional<Entries> Parse(std::string_view text, std::string* error = nullptr);
    static std::string Format(const Entries& entries);

private:
    void Set(std::string_view key, Value value);
    void Load();
    void MoveAside(const std::string& reason);

    std::string _filePath;
    Entries _entries;
    bool _dirty = false;
    int _flushCount = 0;
    std::string _damagedCopy;
};

}  // namespace Engine
