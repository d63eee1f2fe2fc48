/*
 * Turns level and segment JSON files into descriptions, and registers each description as a
 * template whose build function assembles game objects on demand. Registration does the parsing:
 * RegisterLevelTemplates goes through the level lists, RegisterLevel reads each level and
 * registers the segments it names, and the resulting templates share immutable descriptions.
 * Instantiating a level runs BuildLevel, which instantiates its segments by address, and those run
 * BuildSegment, which instantiates the placed objects. Templates are looked up at build time, so a
 * missing one costs only its own place. Two process-wide sets keep repeated faults from being
 * logged again until ResetLoggedMissing clears them.
 */
#include "scenes/LevelTemplates.h"

#include <memory>
#include <optional>
#include <set>

#include "core/flow/ILevelObjectFields.h"
#include "core/flow/LevelController.h"
#include "core/flow/LevelSegmentsConfig.h"
#include "core/flow/SegmentLevel.h"
#include "core/flow/SegmentTrack.h"
#include "duels/FinishLineLogic.h"
#include "effects/Coloring.h"
#include "engine/anim/Renderer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "scenes/BossFinishTemplates.h"
#include "scenes/GameLayers.h"
#include "scenes/LevelLooks.h"
#include "scenes/MultiplierFinishTemplates.h"

namespace Jolvo::Scenes {
namespace {

// The palette key of the plain track's floor.
constexpr const char* FLOOR_PALETTE_KEY = "Floor";

using Engine::SettingsJson;
using Engine::Vector3;

// One object of a segment, with position and rotation local to the segment's root. Empty fields
// mean that no overrides are applied.
struct PlacedObject {
    std::string templateAddress;
    Vector3 position = Vector3::Zero();
    Vector3 euler = Vector3::Zero();
    SettingsJson fields = SettingsJson::object();
};

// A parsed segment file. The initial values stand for the optional keys that the file leaves out;
// type and length are required, so ReadSegment always overwrites those two.
struct SegmentDescription {
    std::string name;
    SegmentType type = SegmentType::Start;
    int length = 0;
    int assHealth = 0;
    SegmentEntrance startEntrance = SegmentEntrance::None;
    SegmentEntrance endEntrance = SegmentEntrance::None;
    bool isAfterSegmentConnect = true;
    std::vector<PlacedObject> objects;
};

// A parsed level file. The segments are template addresses in laying order, and one address may
// occur several times.
struct LevelDescription {
    std::string name;
    bool raisedStart = false;
    std::vector<std::string> segments;
};

// The longest segment, in floor units: a level of such segments stays far
// within the float range and precision of positions.
constexpr int MAX_LENGTH = 1000;

// Addresses of object templates already reported by BuildSegment. The set is keyed by address
// alone, so an object named by many segments gives one log line.
std::set<std::string>& LoggedMissing() {
    static std::set<std::string> logged;
    return logged;
}

// Segment files that could not be read, so each is logged once however many levels name it.
std::set<std::string>& Unreadable() {
    static std::set<std::string> unreadable;
    return unreadable;
}

// The text after the last slash, used as a default object name: "Segments/Start_Ground" gives
// "Start_Ground", and an address without a slash is returned whole.
std::string LastPart(const std::string& address) {
    size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// [x, y, z] of finite numbers in the float range; none for anything else.
std::optional<Vector3> ReadVector(const SettingsJson& j) {
    if (!j.is_array() || j.size() != 3) return std::nullopt;
    auto x = Engine::JsonNumber::Float(j[0]), y = Engine::JsonNumber::Float(j[1]),
         z = Engine::JsonNumber::Float(j[2]);
    // One bad component rejects the whole vector, so a caller never gets a partly filled position.
    if (!x || !y || !z) return std::nullopt;
    return Vector3(*x, *y, *z);
}

// Loads an asset and copies its root out before releasing the handle, so the result does not
// depend on the asset staying loaded. The error is written only when nothing is returned.
std::optional<SettingsJson> LoadJson(const std::string& address, std::string& error) {
    auto handle = Engine::Assets::LoadAsset<Engine::JsonAsset>(address);
    std::optional<SettingsJson> root;
    if (handle.Result() && handle.Result()->root.is_object())
        root = handle.Result()->root;
    else
        error = handle.Result() ? "it is not a JSON object" : handle.Error();
    handle.Release();
    return root;
}

// The segment read from its file; none, with `error` set, when it is malformed.
std::optional<SegmentDescription> ReadSegment(const std::string& address, std::string& error) {
    auto root = LoadJson(address, error);
    if (!root) return std::nullopt;
    const SettingsJson& j = *root;
    SegmentDescription s;
    s.name = LastPart(address);
    // Kept apart from s.type, whose initial value is Start: only an empty optional can tell a
    // missing or unknown type from a real start segment.
    std::optional<SegmentType> type;
    if (j.contains("type") && j["type"].is_string()) type = ParseSegmentType(j["type"].get<std::string>());
    if (!type) {
        error = "its \"type\" is not a segment type";
        return std::nullopt;
    }
    s.type = *type;
    auto length = j.contains("length") ? Engine::JsonNumber::Integer<int>(j["length"]) : std::nullopt;
    // Both ends are accepted: 0 and 1000 pass, while -2, 1001, a text or a missing key reject the
    // segment.
    if (!length || *length < 0 || *length > MAX_LENGTH) {
        error = fmt::format("its \"length\" is not a whole number of floor units from 0 to {}", MAX_LENGTH);
        return std::nullopt;
    }
    s.length = *length;
    // Unlike type and length, a bad value here is logged and the segment is kept with 0.
    if (j.contains("assHealth")) {
        if (auto assHealth = Engine::JsonNumber::Integer<int>(j["assHealth"]))
            s.assHealth = *assHealth;
        else
            Engine::Log::Errorf("Segment '{}': \"assHealth\" is not an integer in range: it stays 0",
                                address);
    }
    // Both lanes go through the same check, with the pointer naming the field to fill. An absent
    // key leaves None, but a key that is present and not a lane rejects the whole segment.
    for (auto [key, target] :
         {std::pair{"startEntrance", &s.startEntrance}, std::pair{"endEntrance", &s.endEntrance}}) {
        if (!j.contains(key)) continue;
        std::optional<SegmentEntrance> e;
        if (j[key].is_string()) e = ParseSegmentEntrance(j[key].get<std::string>());
        if (!e) {
            error = std::string("its \"") + key + "\" is not a lane";
            return std::nullopt;
        }
        *target = *e;
    }
    if (j.contains("isAfterSegmentConnect") && j["isAfterSegmentConnect"].is_boolean())
        s.isAfterSegmentConnect = j["isAfterSegmentConnect"].get<bool>();
    if (j.contains("objects")) {
        if (!j["objects"].is_array()) {
            error = "its \"objects\" is not a list";
            return std::nullopt;
        }
        // Counts the left-out entries too, so the number in the log is the entry's zero-based
        // place in the file's list.
        int index = 0;
        for (const auto& o : j["objects"]) {
            PlacedObject placed;
            // Position starts empty and rotation starts at zero, which makes the first required
            // and the second optional. A malformed rotation replaces the zero with an empty value
            // and so fails the check below.
            std::optional<Vector3> position, euler = Vector3::Zero();
            if (o.is_object() && o.contains("template") && o["template"].is_string())
                placed.templateAddress = o["template"].get<std::string>();
            if (o.is_object() && o.contains("position")) position = ReadVector(o["position"]);
            if (o.is_object() && o.contains("rotation")) euler = ReadVector(o["rotation"]);
            // An entry that is not a JSON object leaves the address empty, so the test succeeds at
            // its first term and the later ones are not evaluated for it.
            if (placed.templateAddress.empty() || !position || !euler ||
                (o.contains("fields") && !o["fields"].is_object())) {
                Engine::Log::Errorf(
                    "Segment '{}': object {} needs a \"template\", a \"position\" [x, y, z], "
                    "an optional \"rotation\" [x, y, z] and optional \"fields\": left out",
                    address, index);
                ++index;
                continue;
            }
            placed.position = *position;
            placed.euler = *euler;
            if (o.contains("fields")) placed.fields = o["fields"];
            s.objects.push_back(std::move(placed));
            ++index;
        }
    }
    return s;
}

// Always returns a description: when the file fails, the name comes from the address and the
// segment list is empty, which BuildLevel can still build from.
LevelDescription ReadLevel(const std::string& address) {
    LevelDescription level;
    level.name = LastPart(address);
    std::string error;
    auto root = LoadJson(address, error);
    if (!root) {
        Engine::Log::Errorf("Level '{}' cannot be read ({}): it has no segments", address, error);
        return level;
    }
    const SettingsJson& j = *root;
    if (j.contains("name") && j["name"].is_string() && !j["name"].get<std::string>().empty())
        level.name = j["name"].get<std::string>();
    if (j.contains("raisedStart") && j["raisedStart"].is_boolean())
        level.raisedStart = j["raisedStart"].get<bool>();
    // Only a value of the wrong kind is reported here. An absent key passes silently and shows up
    // in BuildLevel as a level without segments.
    if (j.contains("segments") && !j["segments"].is_array())
        Engine::Log::Errorf("Level '{}': its \"segments\" is not a list", address);
    if (j.contains("segments") && j["segments"].is_array()) {
        for (const auto& s : j["segments"]) {
            if (s.is_string())
                level.segments.push_back(s.get<std::string>());
            else
                Engine::Log::Errorf("Level '{}': a segment entry is not an address: skipped", level.name);
        }
    }
    return level;
}

// Builds one instance of a segment at the scene's root; the template's user places it. The
// description is only read, so any number of instances can come from it.
Engine::GameObject* BuildSegment(const SegmentDescription& s, Engine::Scene& scene) {
    auto* root = Engine::GameObject::Create(s.name, &scene);
    // The card carries the type and length that BuildLevel later reads back to lay the track, so
    // it has to match the description.
    auto& card = root->AddComponent<SegmentLevel>();
    card.SetSegmentType(s.type);
    card.SetLenghtSegment(s.length);
    card.SetAssHealthSegment(s.assHealth);
    card.SetStartEntrance(s.startEntrance);
    card.SetEndEntrance(s.endEntrance);
    card.SetIsAfterSegmentConnect(s.isAfterSegmentConnect);
    // The floor reaches the next segment: the first segment laid (the start) takes one floor unit more.
    int floorUnits = s.length + (s.type == SegmentType::Start ? 1 : 0);
    // A start of length 3 gets 3 + 1 = 4 units of floor, because the segment after it is laid at
    // unit 4. Another type of length 3 gets 3 units.
    LevelLooks::GiveFloor(*root, s.type, float(floorUnits) * LevelController::OFFSET_FLOOR_Z);
    // The plain track takes its look from the level's palette.
    if (LevelLooks::FloorColor(s.type) == LevelLooks::For("Floor").color &&
        root->GetComponent<Engine::Renderer>())
        root->AddComponent<JolvoManager::Palitra::Coloring>()._key = FLOOR_PALETTE_KEY;
    for (const auto& o : s.objects) {
        // Looked up for each build and not when the file is read, so an object template registered
        // after the segment is still found.
        if (!Engine::Templates::Has(o.templateAddress)) {
            // The insert reports true only for an address not seen before, which limits the
            // message to the first occurrence.
            if (LoggedMissing().insert(o.templateAddress).second)
                Engine::Log::Infof("Segment '{}' places '{}', which has no template yet: left out", s.name,
                                   o.templateAddress);
            continue;
        }
        Engine::GameObject* placed = Engine::Instantiate(o.templateAddress, &root->GetTransform());
        if (!placed) continue;
        // Set after parenting and in local terms, so the object keeps its place in the segment
        // wherever BuildLevel moves the root.
        placed->GetTransform().SetLocalPosition(o.position);
        placed->GetTransform().SetLocalEulerAngles(o.euler);
        LevelLooks::Give(*placed, o.templateAddress);
        if (!o.fields.empty())
            for (auto* target : placed->GetComponents<ILevelObjectFields>())
                target->ApplyLevelFields(o.fields);
    }
    return root;
}

// Builds the level's root with its controller, start, spawn, segments and finish. The finish point
// is placed even when no segment could be laid.
Engine::GameObject* BuildLevel(const LevelDescription& level, Engine::Scene& scene) {
    using Engine::GameObject;
    auto* root = GameObject::Create(level.name, &scene);
    auto& controller = root->AddComponent<LevelController>();
    controller._levelType = LevelType::Custom;
    const Vector3 raise(0.0f, controller._heightOffset, 0.0f);
    auto* start = GameObject::CreateChild("PointStart", root->GetTransform());
    if (level.raisedStart) start->GetTransform().SetLocalPosition(raise);
    auto* spawn = GameObject::CreateChild("Respawn", root->GetTransform());
    spawn->SetTag("Respawn");
    // Copied from the start point, which must therefore already be raised; both then stand on the
    // same floor.
    spawn->GetTransform().SetLocalPosition(start->GetTransform().LocalPosition());
    controller._pointStart = &start->GetTransform();

    if (level.segments.empty())
        Engine::Log::Errorf("Level '{}' lists no segment: only its finish is placed", level.name);
    // Works out each position from the segments laid before it, using the controller's own
    // offsets, so Lay has to be called in level order.
    SegmentTrack track(controller._offsetFloor, controller._heightOffset, level.raisedStart);
    for (size_t i = 0; i < level.segments.size(); ++i) {
        const std::string& address = level.segments[i];
        // A skipped segment never reaches the track and leaves no gap: the next one takes the
        // place it would have had.
        if (!Engine::Templates::Has(address)) {
            Engine::Log::Errorf("Level '{}': segment {} '{}' has no template: skipped", level.name, i,
                                address);
            continue;
        }
        GameObject* segment = Engine::Instantiate(address, &root->GetTransform());
        if (!segment) continue;
        // A template without a card is still placed, and counts as type Nothing with length 0.
        const auto* card = segment->GetComponent<SegmentLevel>();
        auto placed =
            card ? track.Lay(card->SegmentType(), card->LenghtSegment()) : track.Lay(SegmentType::Nothing, 0);
        segment->GetTransform().SetLocalPosition(placed.position);
        Engine::Trace::Write("level",
                             {{"event", "segment"},
                              {"name", level.name},
                              {"address", address},
                              {"floor", placed.isUp ? "upper" : "ground"},
                              {"position", {placed.position.x, placed.position.y, placed.position.z}}});
    }
    // Asked for after the loop because it depends on everything laid. With nothing laid, it is
    // just the finish offset from the level's origin.
    Vector3 finishAt = track.FinishPosition(controller._offsetFinish);
    auto* finish = GameObject::CreateChild("PointFinish", root->GetTransform());
    finish->GetTransform().SetLocalPosition(finishAt);
    controller._pointFinish = &finish->GetTransform();
    return root;
}

// The usable level addresses of one list, in file order and with duplicates kept; the caller
// removes those. An unreadable list gives an empty result, and entries that are empty or not text
// are dropped.
std::vector<std::string> ListedLevels(const std::string& listAddress) {
    std::vector<std::string> out;
    std::string error;
    auto root = LoadJson(listAddress, error);
    if (!root) return out;
    const SettingsJson& j = *root;
    if (j.contains("levels") && j["levels"].is_array())
        for (const auto& l : j["levels"])
            if (l.is_string() && !l.get<std::string>().empty()) out.push_back(l.get<std::string>());
    return out;
}

}  // namespace

// RegisterLevelTemplates picks these by index, so changing the order would attach the wrong kind
// of finish to an address.
const std::vector<std::string>& LevelTemplates::FinishTemplates() {
    static const std::vector<std::string> finishes = {"Finish/FinishMultiplier", "Finish/FinishBoss_1",
                                                      "Finish/FinishBoss_2"};
    return finishes;
}

// Does not check for an existing template; the callers here test that first.
bool LevelTemplates::RegisterSegment(const std::string& address) {
    std::string error;
    auto segment = ReadSegment(address, error);
    if (!segment) {
        Engine::Log::Errorf("Segment '{}' cannot be read: {}", address, error);
        return false;
    }
    // Shared by the registered function and any copies of it, so the description lives as long as
    // the template needs it and the file is not parsed again for each instance.
    auto shared = std::make_shared<const SegmentDescription>(std::move(*segment));
    Engine::Templates::Register(address,
                                [shared](Engine::Scene& scene) { return BuildSegment(*shared, scene); });
    return true;
}

// Reads the level file at once, so a later change to the file has no effect on this template.
void LevelTemplates::RegisterLevel(const std::string& address) {
    auto level = std::make_shared<const LevelDescription>(ReadLevel(address));
    // The order of tests matters: a segment shared with an earlier level is already a template, a
    // known bad one is not read again, and one without a file is left for BuildLevel to report
    // with the level's name.
    for (const auto& segment : level->segments)
        if (!Engine::Templates::Has(segment) && !Unreadable().count(segment) &&
            Engine::Assets::Exists(segment) && !RegisterSegment(segment))
            Unreadable().insert(segment);
    // Registered even when the file could not be read; such a level consists of its start, spawn
    // and finish points.
    Engine::Templates::Register(address, [level](Engine::Scene& scene) { return BuildLevel(*level, scene); });
}

// With a parent the floor becomes its child; with null it stands alone in the scene.
Engine::GameObject* LevelTemplates::BuildFloor(Engine::Scene& scene, Engine::Transform* parent,
                                               float length) {
    using Engine::GameObject;
    GameObject* floor =
        parent ? GameObject::CreateChild("Floor", *parent) : GameObject::Create("Floor", &scene);
    floor->SetLayer(GameLayers::ROAD);
    auto& box = floor->AddComponent<Engine::BoxCollider>();
    box.SetSize(Vector3(FLOOR_WIDTH, FLOOR_THICKNESS, length));
    // Lowered by half the thickness: at thickness 1 the box spans y from -1 to 0, which puts the
    // walking surface at the object's own height.
    box.SetCenter(Vector3(0.0f, -FLOOR_THICKNESS / 2.0f, 0.0f));
    return floor;
}

Engine::GameObject* LevelTemplates::BuildFinish(const std::string& address, Engine::Scene& scene) {
    using Engine::GameObject;
    auto* root = GameObject::Create(LastPart(address), &scene);
    // The track past the line: its near end at the line.
    GameObject* track = BuildFloor(scene, &root->GetTransform(), FINISH_TRACK_LENGTH);
    // The floor is centred on its position, so moving it by half its length makes it run from z 0,
    // the line, forward to its full length.
    track->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, FINISH_TRACK_LENGTH / 2.0f));
    auto* line = GameObject::CreateChild("FinishLine", root->GetTransform());
    auto& volume = line->AddComponent<Engine::BoxCollider>();
    // A trigger reports what enters it without blocking the way.
    volume.SetIsTrigger(true);
    volume.SetSize(Vector3(FLOOR_WIDTH, FINISH_LINE_HEIGHT, FINISH_LINE_DEPTH));
    // Raised by half its height, so a volume 3 high stands on the floor from y 0 to 3.
    volume.SetCenter(Vector3(0.0f, FINISH_LINE_HEIGHT / 2.0f, 0.0f));
    line->AddComponent<FinishLineLogic>();
    LevelLooks::Give(*root, address);
    return root;
}

int LevelTemplates::RegisterLevelTemplates() {
    GameLayers::Define();
    Engine::Templates::Register(
        FLOOR_TEMPLATE, [](Engine::Scene& scene) { return BuildFloor(scene, nullptr, FLOOR_LENGTH); });
    // The multiplier finish, then the boss finishes: a butt duel and a palm duel.
    MultiplierFinishTemplates::RegisterMultiplierFinish(FinishTemplates()[0]);
    BossFinishTemplates::RegisterBossFinish(FinishTemplates()[1], FinishType::AssFight);
    BossFinishTemplates::RegisterBossFinish(FinishTemplates()[2], FinishType::PalmFight);
    // A level named by both lists is registered and counted once. The count includes levels whose
    // files could not be read, since those become templates too.
    std::set<std::string> registered;
    for (const char* list : {"Settings/LevelSettings", "Settings/LevelSettingsEasier"})
        for (const auto& level : ListedLevels(list))
            if (registered.insert(level).second) RegisterLevel(level);
    return int(registered.size());
}

// Gathers the references of the settings asset into one list and registers those that have a file
// but no template. A config that does not load gives 0.
int LevelTemplates::RegisterGeneratorSegments(const std::string& configAddress) {
    auto handle = Engine::Assets::LoadAsset<LevelSegmentsConfig>(configAddress);
    int registered = 0;
    if (const LevelSegmentsConfig* config = handle.Result()) {
        std::vector<SegmentRef> named = config->_segmentsFull;
        for (const auto& start : config->_startSegment) named.push_back(start.SegmentLevelStart);
        named.push_back(config->_segmentConnect);
        named.push_back(config->_finishConnect);
        for (const SegmentRef& segment : named) {
            if (!segment) continue;
            const std::string& address = segment->SegmentTemplate().Address();
            // A segment named twice is caught by the template check the second time, so it is
            // counted once.
            if (!address.empty() && !Engine::Templates::Has(address) && Engine::Assets::Exists(address))
                registered += RegisterSegment(address) ? 1 : 0;
        }
    }
    // Released only after the loop, which still reads through the config's references.
    handle.Release();
    return registered;
}

// Clears the log memory only; registered templates stay. A segment that was unreadable is read
// again by the next RegisterLevel that names it.
void LevelTemplates::ResetLoggedMissing() {
    LoggedMissing().clear();
    Unreadable().clear();
}

}  // namespace Jolvo::Scenes
