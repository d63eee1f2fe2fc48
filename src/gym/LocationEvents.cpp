#include "gym/LocationEvents.h"

#include "gym/UILocation.h"

void LocationEvents::Awake() {
    _panels += OnOpenPanelLocation.Subscribe([this](PanelLocation panel) { OpenPanelLocation(panel); });
    _panels += OnClosePanelLocation.Subscribe([this] { CloseLastPanel(); });
}

void LocationEvents::OnDestroy() {
    _panels.Clear();
}

void LocationEvents::OpenPanelLocation(PanelLocation panel) {
    if (UILocation* ui = _uiLocation.Get()) ui->OpenPanel(panel);
}

void LocationEvents::CloseLastPanel() {
    if (UILocation* ui = _uiLocation.Get()) ui->CloseLastPanel();
}
