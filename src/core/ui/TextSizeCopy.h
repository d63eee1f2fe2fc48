#pragma once
// On its first frame: word wrapping on for both labels when the current
// language is one of _wrappingLanguages; one frame later (both labels have
// sized themselves) the smaller font size wins: the label with the larger one
// gets automatic sizing off and the smaller size (_textThis on a tie).
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class TextSizeCopy : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _textThis;
    Engine::Ref<Engine::Text> _textLinked;
    std::vector<std::string> _wrappingLanguages;

    void Start() override;

private:
    Engine::Routine Run();
};
