// Feeds arbitrary bytes to the settings loader as a settings file of a record
// that uses every supported field kind. The loader must report, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/SettingsLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Templates.h"

namespace {

// The gap between 1 and 7 keeps a name's position in the list apart from its value: None comes
// third but is 7.
enum class Kind { Selection = 0, Success = 1, None = 7 };
// The unnamed parameter serves only to select the overload for Kind. Each pair deduces to const
// char* and Kind, so names of different lengths still fit in one std::array.
constexpr auto EnumNames(Kind) {
    return std::array{std::pair{"Selection", Kind::Selection}, std::pair{"Success", Kind::Success},
                      std::pair{"None", Kind::None}};
}
// Has no EnumNames overload, unlike Kind, and is one byte wide, so the record covers both sorts of
// enum.
enum class Plain : uint8_t { A, B };

struct Inner {
    Kind kind = Kind::Selection;
    float delay = 0;
    Engine::Vector3 offset;
    // A list of its own type lets the input nest objects as deep as the text goes.
    std::vector<Inner> children;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, kind);
        ENGINE_SETTINGS_FIELD(f, delay);
        ENGINE_SETTINGS_FIELD(f, offset);
        ENGINE_SETTINGS_FIELD(f, children);
    }
};

// The scalars have distinct starting values, so a text that sets nothing still leaves _float at 4
// for the curve evaluation below.
struct Everything {
    int _int = 1;
    int64_t _long = 2;
    uint8_t _byte = 3;
    float _float = 4;
    double _double = 5;
    bool _bool = false;
    std::string _text;
    Kind _kind = Kind::Selection;
    Plain _plain = Plain::A;
    Engine::Vector2 _v2;
    Engine::Vector3 _v3;
    Engine::Vector4 _v4;
    Engine::Vector2Int _v2i;
    Engine::Vector3Int _v3i;
    Engine::Quaternion _q;
    Engine::Color _color;
    Engine::Keyframe _key;
    Engine::AnimationCurve _curve;
    Engine::AssetReference _ref;
    Engine::LocalizedString _localized;
    Inner _inner;
    std::vector<Inner> _inners;
    std::vector<std::vector<int>> _grid;
    std::vector<Engine::AnimationCurve> _curves;
    std::vector<Engine::AssetReference> _refs;
    std::vector<Engine::LocalizedString> _texts;

    // Each member above has its line here. A member added without one would not be offered to the
    // loader, and the fuzzer would not exercise it.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _int);
        ENGINE_SETTINGS_FIELD(f, _long);
        ENGINE_SETTINGS_FIELD(f, _byte);
        ENGINE_SETTINGS_FIELD(f, _float);
        ENGINE_SETTINGS_FIELD(f, _double);
        ENGINE_SETTINGS_FIELD(f, _bool);
        ENGINE_SETTINGS_FIELD(f, _text);
        ENGINE_SETTINGS_FIELD(f, _kind);
        ENGINE_SETTINGS_FIELD(f, _plain);
        ENGINE_SETTINGS_FIELD(f, _v2);
        ENGINE_SETTINGS_FIELD(f, _v3);
        ENGINE_SETTINGS_FIELD(f, _v4);
        ENGINE_SETTINGS_FIELD(f, _v2i);
        ENGINE_SETTINGS_FIELD(f, _v3i);
        ENGINE_SETTINGS_FIELD(f, _q);
        ENGINE_SETTINGS_FIELD(f, _color);
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _curve);
        ENGINE_SETTINGS_FIELD(f, _ref);
        ENGINE_SETTINGS_FIELD(f, _localized);
        ENGINE_SETTINGS_FIELD(f, _inner);
        ENGINE_SETTINGS_FIELD(f, _inners);
        ENGINE_SETTINGS_FIELD(f, _grid);
        ENGINE_SETTINGS_FIELD(f, _curves);
        ENGINE_SETTINGS_FIELD(f, _refs);
        ENGINE_SETTINGS_FIELD(f, _texts);
    }
};

}  // namespace

// libFuzzer calls this once, before the first input. Console output and log capture are switched
// off there because the target runs a great many times. The template gives the address Level_01 an
// entry in the registry; its builder makes no object.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Trace::SetCaptureLog(false);
    Engine::Templates::Register("Level_01", [](Engine::Scene&) { return nullptr; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fresh record for each input, so nothing read from one text can affect the next.
    Everything record;
    // The bytes have no terminating zero, so the length must travel with the pointer.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto report = Engine::SettingsLoader::LoadText(text, "fuzz.json", record);
    // Evaluate what was read: curves with any keys must evaluate without faults.
    (void)record._curve.Evaluate(record._float);
    for (auto& c : record._curves) (void)c.Evaluate(0.5f);
    (void)report.HasErrors();
    return 0;
}
