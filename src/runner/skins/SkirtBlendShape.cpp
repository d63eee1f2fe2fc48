/*
 * Scales a weight between renderers each frame: 40 at difference 0.5 gives 60.
 */
#include "runner/skins/SkirtBlendShape.h"

void SkirtBlendShape::Update() {
    if (!sender || !receiver) return;
    receiver->SetBlendShapeWeight(0, sender->GetBlendShapeWeight(blendshapeId) * (difference + 1.0f));
}
