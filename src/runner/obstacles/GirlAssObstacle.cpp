/*
 * Readies a rival once, in Start, from what the setters have stored, so hair, looks and flags must
 * be set before it. Until Start has fetched the animator, FightAnimator returns null and triggers
 * are skipped.
 */
#include "runner/obstacles/GirlAssObstacle.h"

#include "engine/core/Random.h"

void GirlAssObstacle::SetHairList(std::vector<Engine::GameObject*> hairs) {
    _hairList.clear();
    for (auto* hair : hairs) _hairList.emplace_back(hair);
}

void GirlAssObstacle::Start() {
    _animator = GetComponent<Engine::Animator>();
    _assGrow2 = GetComponent<AssGrow2>();
    if (AssGrow2* grow = _assGrow2.Get()) {
        grow->SetAssSize(float(_assSize));
        grow->Switch(float(_assSize), ::StateAssGrow::Up);
    }
    Engine::Random& random = Engine::Random::Shared();
    if (_isRandomHair && !_hairList.empty()) {
        // Every variant is hidden first, so just the chosen one shows, whatever the template had
        // on.
        for (auto& hair : _hairList)
            if (hair) hair->SetActive(false);
        if (Engine::GameObject* hair = _hairList[size_t(random.Range(0, int(_hairList.size())))].Get())
            hair->SetActive(true);
    }
    if (_isRandomBody && !_skinList.empty())
        if (Engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get())
            renderer->SetSharedMaterial(_skinList[size_t(random.Range(0, int(_skinList.size())))]);
    if (_isCrossFadeAnim)
        if (Engine::Animator* animator = _animator.Get()) {
            const int k = random.Range(0, 2);
            // `k` is 0 or 1, so the offset falls within 0 to 0.3 or 0.5 to 0.8; a draw of 0.1 with
            // `k` 1 gives 0.6.
            const float offset = random.Range(0.0f, 0.3f) + float(k) * 0.5f;
            animator->CrossFade(DANCE_STATE, 0.5f, 0, offset);
        }
}
