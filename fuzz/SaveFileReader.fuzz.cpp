// The save-file reader on arbitrary bytes: it must refuse or accept without a
// crash, a hang or a leak, and whatever it accepts must write back to bytes
// that read as the same record.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "SaveFileRecords.h"
#include "engine/storage/BinaryFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool registered = (FuzzRecords::Register(), true);
    (void)registered;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Engine::NrbfReader::Read(bytes);
    if (auto record = Engine::BinaryFormatter::Deserialize<FuzzRecords::Record>(bytes)) {
        auto again = Engine::BinaryFormatter::Deserialize<FuzzRecords::Record>(
            Engine::BinaryFormatter::Serialize(*record));
        // NaN members compare unequal to themselves; compare the bytes instead.
        if (!again ||
            Engine::BinaryFormatter::Serialize(*again) != Engine::BinaryFormatter::Serialize(*record))
            std::abort();
    }
    Engine::BinaryFormatter::Deserialize<FuzzRecords::Entry>(bytes);
    return 0;
}
