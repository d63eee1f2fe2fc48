/*
 * Reads the core settings to decide whether the in-app presenter is wanted, then adds it to the
 * kit's game object and binds it as IWebPresenter.
 */
#include "kit/web/WebPresenterModuleInstaller.h"

#include "engine/scene/GameObject.h"
#include "kit/core/Orvant.h"
#include "kit/web/InAppWebPresenter.h"

namespace OrvantSDK {

Engine::Routine WebPresenterModuleInstaller::Initialize() {
    SetIsInitialized(true);
    co_return;
}

bool WebPresenterModuleInstaller::IsModuleNeedToBeInstalled() {
    auto* settings = CoreSettings();
    // Missing settings count as the module not being needed.
    return settings && settings->UseInAppWebPresenter();
}

void WebPresenterModuleInstaller::InstallModule() {
    auto* kit = Orvant::Instance();
    if (!kit) return;
    auto& presenter = kit->GetGameObject().AddComponent<InAppWebPresenter>();
    ServiceLocator()->Bind<IWebPresenter>().FromInstance(presenter);
}

}  // namespace OrvantSDK
