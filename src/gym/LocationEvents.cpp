/*
 * Turns three static events into calls on one UILocation, so whoever asks for a panel needs no
 * reference to it; with none set, a request is dropped silently.
 */
#include "gym/LocationEvents.h"

#include "core/ui/DataProvider.h"
#include "gym/UILocation.h"

void LocationEvents::Awake() {
    _panels += OnOpenPanelLocation.Subscribe([this](PanelLocation panel) { OpenPanelLocation(panel); });
    _panels += OnClosePanelLocation.Subscribe([this] { CloseLastPanel(); });
    _panels += OnActiveAssistancePanel.Subscribe([this](int dollars) { OpenAssistancePanel(dollars); });
}

void LocationEvents::OnDestroy() {
    // The events are static and outlive this component, while their handlers capture it, so they
    // must be removed here.
    _panels.Clear();
}

void LocationEvents::OpenPanelLocation(PanelLocation panel) {
    if (UILocation* ui = _uiLocation.Get()) ui->OpenPanel(panel);
}

void LocationEvents::CloseLastPanel() {
    if (UILocation* ui = _uiLocation.Get()) ui->CloseLastPanel();
}

void LocationEvents::OpenAssistancePanel(int dollars) {
    const Modules::UI::DataProvider data{dollars};
    if (UILocation* ui = _uiLocation.Get()) ui->OpenPanel(PanelLocation::Assistance, &data);
}
