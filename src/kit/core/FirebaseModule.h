#pragma once
// The Firebase modules a game uses, as flags.
namespace OrvantSDK {

enum class FirebaseModule { None = 0, Analytics = 1, Crashlytics = 2, RemoteConfig = 4 };

}  // namespace OrvantSDK
