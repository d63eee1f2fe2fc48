/*
 * Keeps an availability status and mirrors it in a text label. Initialize stores the check and
 * resets the status, and Update then polls the check while auto-updating is on.
 */
#include "kit/core/AvailabilityLabel.h"

namespace OrvantSDK {

void AvailabilityLabel::Initialize(std::function<bool()> check) {
    _check = std::move(check);
    SetStatus(AvailabilityStatus::Unknown);
}

void AvailabilityLabel::SetStatus(AvailabilityStatus status) {
    _status = status;
    // The status is stored before this test, so Status() is right even with no label attached.
    if (!_text) return;
    switch (status) {
        case AvailabilityStatus::Available:
            _text->SetText("available");
            _text->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
            break;
        case AvailabilityStatus::NotAvailable:
            _text->SetText("not available");
            _text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
            break;
        case AvailabilityStatus::Unknown:
            _text->SetText("unknown");
            _text->SetColor(Engine::Color::White());
            break;
    }
}

void AvailabilityLabel::Update() {
    // When switched off, the last status stays, including one set by hand; when on, the next frame
    // overwrites it.
    if (!_autoUpdatingEnabled || !_check) return;
    SetStatus(_check() ? AvailabilityStatus::Available : AvailabilityStatus::NotAvailable);
}

}  // namespace OrvantSDK
