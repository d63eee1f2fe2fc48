#pragma once
// Grows or shrinks the runner character by one step (its body-size health).
#include "devtools/DevelopmentWidget.h"

class AssSizeDebug : public DevelopmentWidget {
public:
    void ResizeAss(bool isUp);
};
