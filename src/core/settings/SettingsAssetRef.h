#pragma once
// A settings record shared by address: every holder of the same address reads
// the same loaded record (so state kept on it, such as a haptic cool-down, is
// shared). In a settings file it is the address as a string; empty for none.
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SettingsFields.h"

template <class T>
class SettingsAssetRef {
public:
    SettingsAssetRef() = default;
    explicit SettingsAssetRef(std::string address) : _reference(std::move(address)) {}

    // The shared record, loaded on first use; null for none or a failed load (logged).
    T* Get() const {
        if (!_reference.RuntimeKeyIsValid()) return nullptr;
        if (!_handle.IsValid()) _handle = Engine::Assets::LoadAsset<T>(_reference.Address());
        return _handle.Result();
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const Engine::AssetReference& Reference() const { return _reference; }
    // Lets go of the loaded record (freed with its last holder); the next Get() loads it afresh.
    void Release() {
        _handle.Release();
        _handle = {};
    }
    void SetReference(Engine::AssetReference reference) {
        _reference = std::move(reference);
        _handle = {};
    }

private:
    Engine::AssetReference _reference;
    mutable Engine::AssetHandle<T> _handle;
};

template <class T>
struct Engine::SettingsCodec<SettingsAssetRef<T>> {
    static bool Read(const SettingsJson& j, SettingsAssetRef<T>& value, SettingsContext& c) {
        AssetReference reference;
        if (!SettingsCodec<AssetReference>::Read(j, reference, c)) return false;
        value.SetReference(std::move(reference));
        return true;
    }
};
