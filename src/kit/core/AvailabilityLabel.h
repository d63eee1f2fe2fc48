#pragma once
// A label of the debug panel that shows whether an ad can be shown: every frame, while auto-updating,
// its status follows the check given at Initialize; "available" in green, "not available" in red,
// "unknown" in white.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace OrvantSDK {

enum class AvailabilityStatus { Unknown = 0, Available = 1, NotAvailable = 2 };

class AvailabilityLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _text;

    void Initialize(std::function<bool()> check);
    bool AutoUpdatingEnabled() const { return _autoUpdatingEnabled; }
    void SetAutoUpdatingEnabled(bool value) { _autoUpdatingEnabled = value; }
    AvailabilityStatus Status() const { return _status; }
    void SetStatus(AvailabilityStatus status);

    void Update() override;

private:
    std::function<bool()> _check;
    bool _autoUpdatingEnabled = false;
    AvailabilityStatus _status = AvailabilityStatus::Unknown;
};

}  // namespace OrvantSDK
