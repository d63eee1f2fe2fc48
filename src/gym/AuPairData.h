#pragma once
// The running assistant hire, saved as the file "DataAuPair": TimeBusy is the
// moment the hire started (local clock). The file exists while a hire runs or
// has not yet been found expired; the assistant and the offline pass read it.
// Register() adds the record to the save-file format.
#include "engine/core/DateTime.h"

struct AuPairData {
    static constexpr const char* DATA_AUPAIR_SAVE = "DataAuPair";

    Engine::DateTime TimeBusy;

    static void Register();
    friend bool operator==(const AuPairData&, const AuPairData&) = default;
};
