#pragma once
// A sender placed beside an animator: it sends like SendGameCommand, and its
// authoring default names no receiver.
#include "effects/SendGameCommand.h"

class SendOnAnimatorPlay : public SendGameCommand {
public:
    void Reset() override {}
};
