/*
 * Checks the binary record format from both sides: records written and read back, the exact bytes
 * of a small record, and hand-built messages that the reader must accept or refuse. RegisterTypes
 * has to run first, because reading and writing go through the registered names and members. The
 * hand-built messages link objects by id, so a member may refer to an object that comes later.
 * Damaged input is expected to give an empty optional and a message with the reason.
 */
#include "engine/storage/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/NrbfBytes.h"

using namespace Engine;

namespace {

// No enumerator is 0, so a member of this type needs an explicit default, as Everything::Scene
// has.
enum class Arena : int32_t { Palm = 3, PalmV2 = 4 };

struct Point {
    float x = 0, y = 0, z = 0;
    bool operator==(const Point&) const = default;
};

struct Item {
    int32_t Level = 0;
    std::string Name;
    bool operator==(const Item&) const = default;
};

// A root with a list of records, used where a message has to be followed from list to array to
// item.
struct Holder {
    std::string Id;
    std::vector<Item> Items;
    bool operator==(const Holder&) const = default;
};

// A member for each kind under test. Optionals, record lists and sets come in pairs, of which
// Sample fills one and leaves the other at its default.
struct Everything {
    bool Flag = false;
    uint8_t Byte = 0;
    int16_t Short = 0;
    int32_t Int = 0;
    uint32_t UInt = 0;
    int64_t Long = 0;
    float Float = 0;
    double Double = 0;
    DateTime Time;
    Arena Scene = Arena::Palm;
    std::string Text;
    std::string Repeated;
    Point Position;
    std::optional<Item> Maybe;
    std::optional<Item> Nothing;
    std::vector<int32_t> Numbers;
    std::vector<float> Floats;
    std::vector<std::string> Steps;
    std::vector<Item> Items;
    std::vector<Item> NoItems;
    std::set<std::string> Tags;
    std::set<std::string> NoTags;
    std::optional<std::string> Skin;
    std::optional<std::string> NoSkin;
    bool operator==(const Everything&) const = default;
};

// Another class with the same first member, for "a file of another record".
struct Other {
    int32_t Level = 0;
    bool operator==(const Other&) const = default;
};

// Absent from RegisterTypes, so Deserialize refuses it before it looks at the bytes.
struct Unregistered {
    int32_t Level = 0;
};

// Ties each type to the class and member names that appear in the file. The hand-built messages
// repeat these strings, so a change here has to be made there as well.
void RegisterTypes() {
    RecordType<Arena>::Register("Jolvo.Test.Arena");
    RecordType<Point>::Register("Jolvo.Test.Point",
                                {Field("x", &Point::x), Field("y", &Point::y), Field("z", &Point::z)},
                                {.valueType = true});
    RecordType<Item>::Register("Jolvo.Test.Item", {Field("Level", &Item::Level), Field("Name", &Item::Name)});
    RecordType<Holder>::Register("Jolvo.Test.Holder",
                                 {Field("Id", &Holder::Id), Field("Items", &Holder::Items)});
    RecordType<Other>::Register("Jolvo.Test.Other", {Field("Level", &Other::Level)});
    // A new member of Everything needs an entry here and a value in Sample, or the round trip does
    // not cover it.
    RecordType<Everything>::Register(
        "Jolvo.Test.Everything",
        {Field("Flag", &Everything::Flag),         Field("Byte", &Everything::Byte),
         Field("Short", &Everything::Short),       Field("Int", &Everything::Int),
         Field("UInt", &Everything::UInt),         Field("Long", &Everything::Long),
         Field("Float", &Everything::Float),       Field("Double", &Everything::Double),
         Field("Time", &Everything::Time),         Field("Scene", &Everything::Scene),
         Field("Text", &Everything::Text),         Field("Repeated", &Everything::Repeated),
         Field("Position", &Everything::Position), Field("Maybe", &Everything::Maybe),
         Field("Nothing", &Everything::Nothing),   Field("Numbers", &Everything::Numbers),
         Field("Floats", &Everything::Floats),     Field("Steps", &Everything::Steps),
         Field("Items", &Everything::Items),       Field("NoItems", &Everything::NoItems),
         Field("Tags", &Everything::Tags),         Field("NoTags", &Everything::NoTags),
         Field("Skin", &Everything::Skin),         Field("NoSkin", &Everything::NoSkin)});
}

using Bytes = Testing::NrbfBytes;

class BinaryFormatterTest : public ::testing::Test {
protected:
    // Googletest runs this once before the first test of the suite, so the types are not
    // registered again for each test.
    static void SetUpTestSuite() { RegisterTypes(); }

    static Everything Sample() {
        Everything e;
        e.Flag = true;
        // Above 127: read as a signed byte it would come back as -56.
        e.Byte = 200;
        e.Short = -12345;
        e.Int = -7;
        // Beyond the int32_t maximum of 2147483647; taken as signed it would turn negative.
        e.UInt = 4000000000u;
        e.Long = -1234567890123456789;
        // Has no exact binary form, so equality holds only if the very same float comes back.
        e.Float = 0.1f;
        e.Double = -2.5e300;
        e.Time = DateTime(2026, 12, 27, 16, 30, 5, 250, DateTimeKind::Local);
        e.Scene = Arena::PalmV2;
        // The first letter takes two bytes in UTF-8, so a length counted in characters would be
        // one short.
        e.Text = "Örtlich \"quoted\"";
        e.Repeated = "Location_02";
        e.Position = {1.5f, -0.1f, 100.0f};
        e.Maybe = Item{9, "Location_02"};
        e.Numbers = {1, -2, 2147483647};
        e.Floats = {0.5f, -0.0f};
        e.Steps = {"step_1", "", "step_1"};
        e.Tags = {"step0_go_to_gym", "step_1", ""};
        // Set, while NoSkin stays unset: the two states must come back different.
        e.Skin = "";
        // More than 255 entries, so a count kept in one byte would not do. The names repeat every
        // seven items: items 0 and 7 are both called item0.
        for (int i = 0; i < 300; ++i) e.Items.push_back({i, "item" + std::to_string(i % 7)});
        return e;
    }
};

TEST_F(BinaryFormatterTest, EveryMemberKindReadsBackEqual) {
    Everything e = Sample();
    std::string bytes = BinaryFormatter::Serialize(e);
    std::string error;
    auto back = BinaryFormatter::Deserialize<Everything>(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, e);
    // Compared by itself, so the test does not depend on whether DateTime's equality looks at the
    // kind.
    EXPECT_EQ(back->Time.Kind(), DateTimeKind::Local);
    // A default record too: empty texts, lists and arrays, no optional record.
    auto empty = BinaryFormatter::Deserialize<Everything>(BinaryFormatter::Serialize(Everything{}), &error);
    ASSERT_TRUE(empty) << error;
    EXPECT_EQ(*empty, Everything{});
}

TEST_F(BinaryFormatterTest, WritesTheRecordLayoutOfTheFormat) {
    Item item{5, "ab"};
    // The record is object 1 and the library has id 2, so the text gets the next free id, 3. The
    // level, 5, is stored in place and needs no id.
    std::string expected = Bytes()
                               .Header()
                               .Library()
                               .B(5)
                               .I(1)
                               .T("Jolvo.Test.Item")
                               .I(2)
                               .T("Level")
                               .T("Name")
                               .B(0)
                               .B(1)  // Primitive, String
                               .B(8)  // Int32
                               .I(2)  // library
                               .I(5)  // Level
                               .B(6)
                               .I(3)
                               .T("ab")
                               .B(11)
                               .s;
    // Compared byte for byte, so a change of record kind, id order or member order shows up here
    // even if reading back still works.
    EXPECT_EQ(BinaryFormatter::Serialize(item), expected);
}

// The way the platform's own formatter writes a record: referenced objects
// after the root, class metadata reused, a list with spare capacity.
TEST_F(BinaryFormatterTest, ReadsForwardReferencesSharedMetadataAndRunsOfNulls) {
    std::string list = RecordRegistry::ListClassName("Jolvo.Test.Item");
    // Followed by id: holder 1 names list 4, list 4 names array 5, and the array's four slots are
    // items 6 and 7 and a run of two nulls. The list's size of 2 tells how many slots count. Item
    // 7 takes its members from object 6 instead of listing them again, and its name is a reference
    // to text 3, the holder's Id.
    std::string bytes = Bytes()
                            .Header()
                            .Library()
                            .B(5)
                            .I(1)
                            .T("Jolvo.Test.Holder")
                            .I(2)
                            .T("Id")
                            .T("Items")
                            .B(1)
                            .B(3)
                            .T(list)
                            .I(2)
                            .B(6)
                            .I(3)
                            .T("loc")
                            .B(9)
                            .I(4)
                            .B(4)
                            .I(4)
                            .T(list)
                            .I(3)
                            .T("_items")
                            .T("_size")
                            .T("_version")
                            .B(4)
                            .B(0)
                            .B(0)
                            .T("Jolvo.Test.Item[]")
                            .I(2)
                            .B(8)
                            .B(8)
                            .B(9)
                            .I(5)
                            .I(2)
                            .I(7)
                            .B(7)
                            .I(5)
                            .B(0)
                            .I(1)
                            .I(4)
                            .B(4)
                            .T("Jolvo.Test.Item")
                            .I(2)
                            .B(9)
                            .I(6)
                            .B(9)
                            .I(7)
                            .B(13)
                            .B(2)
                            .B(5)
                            .I(6)
                            .T("Jolvo.Test.Item")
                            .I(2)
                            .T("Level")
                            .T("Name")
                            .B(0)
                            .B(1)
                            .B(8)
                            .I(2)
                            .I(10)
                            .B(6)
                            .I(8)
                            .T("a")
                            .B(1)
                            .I(7)
                            .I(6)
                            .I(20)
                            .B(9)
                            .I(3)
                            .B(11)
                            .s;
    std::string error;
    auto holder = BinaryFormatter::Deserialize<Holder>(bytes, &error);
    ASSERT_TRUE(holder) << error;
    // The spare null slots add no items, and the shared text loc turns up both as the Id and as
    // the second name.
    EXPECT_EQ(*holder, (Holder{"loc", {{10, "a"}, {20, "loc"}}}));
}

TEST_F(BinaryFormatterTest, AFileOfAnotherRecordClassGivesNothing) {
    std::string error;
    // Other also begins with an int32_t Level, so it is the class name that has to tell the two
    // apart.
    EXPECT_FALSE(BinaryFormatter::Deserialize<Item>(BinaryFormatter::Serialize(Other{3}), &error));
    EXPECT_NE(error.find("Jolvo.Test.Item expected, found Jolvo.Test.Other"), std::string::npos) << error;
    EXPECT_FALSE(BinaryFormatter::Deserialize<Unregistered>(BinaryFormatter::Serialize(Other{3}), &error));
    EXPECT_EQ(error, "record type not registered");
}

TEST_F(BinaryFormatterTest, EveryTruncationIsRefused) {
    Everything e = Sample();
    // Every prefix is parsed on its own, so the work grows with the square of the message size;
    // three items keep it small.
    e.Items.resize(3);
    std::string bytes = BinaryFormatter::Serialize(e);
    // Runs from the empty prefix to one byte short of the whole, so a message that lacks only its
    // last byte is refused too.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        ASSERT_FALSE(BinaryFormatter::Deserialize<Everything>(std::string_view(bytes).substr(0, n), &error))
            << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(BinaryFormatterTest, MalformedMessagesAreRefusedWithAReason) {
    // Takes the bytes by value and adds an Item's class description up to the point where its
    // Level would follow; the caller appends the values and the damage. Passing another class or
    // member name tests the name checks.
    auto itemClass = [](Bytes b, const std::string& name, const std::string& member) {
        return b.B(5).I(1).T(name).I(2).T(member).T("Name").B(0).B(1).B(8).I(2);
    };
    // A valid start shared by several cases; each copies it, so what one case appends does not
    // reach the next.
    Bytes good = itemClass(Bytes().Header().Library(), "Jolvo.Test.Item", "Level");
    struct Case {
        const char* name;
        std::string bytes;
        // Part of the expected message; it shows that the refusal came for the intended cause and
        // not for an earlier one.
        const char* reason;
    };
    // Counts such as 0x7FFFFFFF have next to no data behind them, so a reader that set memory
    // aside first would ask for over two thousand million entries. The run of nulls past the end
    // puts 3 nulls into an array of 2, and the id used twice gives a text the 1 that the item
    // already has.
    const Case cases[] = {
        {"empty", "", "truncated"},
        {"unregistered class",
         itemClass(Bytes().Header().Library(), "Jolvo.Test.Unknown", "Level").I(1).B(10).B(11).s,
         "unregistered class Jolvo.Test.Unknown"},
        {"renamed member",
         itemClass(Bytes().Header().Library(), "Jolvo.Test.Item", "Levels").I(1).B(10).B(11).s,
         "member Levels does not match"},
        {"foreign library", Bytes().Header().B(12).I(2).T("mscorlib").s, "unknown library"},
        {"version 2", Bytes().B(0).I(1).I(-1).I(2).I(0).s, "format version"},
        {"text longer than the data", Bytes(good).I(1).B(6).I(3).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0x07).s,
         "text of"},
        {"six-byte text length", Bytes(good).I(1).B(6).I(3).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0xFF).B(0x01).s,
         "text length out of range"},
        {"huge primitive array", Bytes().Header().B(15).I(1).I(0x7FFFFFFF).B(8).s, "array length"},
        {"negative array", Bytes().Header().B(16).I(1).I(-1).s, "negative array length"},
        {"huge object array", Bytes().Header().B(16).I(1).I(0x7FFFFFFF).s, "array length"},
        {"nulls past the end", Bytes().Header().B(16).I(1).I(2).B(13).B(3).s, "run of nulls past the end"},
        {"huge null run", Bytes().Header().B(16).I(1).I(0x7FFFFFF0).B(14).I(0x7FFFFFF0).s, "array length"},
        {"huge member count", Bytes().Header().Library().B(5).I(1).T("Jolvo.Test.Item").I(0x7FFFFFFF).s,
         "member count of 2147483647"},
        {"metadata never defined", Bytes().Header().B(1).I(1).I(9).s, "no class metadata"},
        {"id used twice", Bytes(good).I(1).B(6).I(1).T("x").B(11).s, "used twice"},
        {"reference to nothing", Bytes(good).I(1).B(9).I(42).B(11).s, "missing object 42"},
        {"root is a text", Bytes().Header().B(6).I(1).T("x").B(11).s, "root is not an object"},
        {"method call record", Bytes().Header().B(21).s, "unexpected record 21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(BinaryFormatter::Deserialize<Item>(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // Here Id is null and Items holds a text instead of a list; the error has to name the list
    // that was expected.
    std::string textForList = Bytes()
                                  .Header()
                                  .Library()
                                  .B(5)
                                  .I(1)
                                  .T("Jolvo.Test.Holder")
                                  .I(2)
                                  .T("Id")
                                  .T("Items")
                                  .B(1)
                                  .B(3)
                                  .T(RecordRegistry::ListClassName("Jolvo.Test.Item"))
                                  .I(2)
                                  .B(10)
                                  .B(6)
                                  .I(3)
                                  .T("x")
                                  .B(11)
                                  .s;
    EXPECT_FALSE(BinaryFormatter::Deserialize<Holder>(textForList, &error));
    EXPECT_NE(error.find("list of Jolvo.Test.Item expected"), std::string::npos) << error;
}

TEST_F(BinaryFormatterTest, DeepNestingEndsAtTheDepthLimitAndCyclesAreNotFollowed) {
    // A chain of nested records deeper than the limit.
    Bytes deep;
    deep.Header().Library();
    std::string list = RecordRegistry::ListClassName("Jolvo.Test.Item");
    // Taken from the reader's own limit, so the test follows if that changes. List ids start at
    // 100 and array ids at 1000, so they stay apart for up to 900 rounds.
    int depth = NrbfReader::MAX_DEPTH + 5;
    for (int i = 0; i < depth; ++i) {
        // Each round opens a list whose _items array is written in place, and the next round's
        // list becomes that array's only element. Nothing is closed at the end, so the depth limit
        // has to be hit before the data runs out.
        deep.B(4)
            .I(100 + i)
            .T(list)
            .I(3)
            .T("_items")
            .T("_size")
            .T("_version")
            .B(4)
            .B(0)
            .B(0)
            .T("Jolvo.Test.Item[]")
            .I(2)
            .B(8)
            .B(8);
        deep.B(16).I(1000 + i).I(1);
    }
    std::string error;
    EXPECT_FALSE(BinaryFormatter::Deserialize<Holder>(deep.s, &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;

    // A list whose items array holds its own holder: refused, not followed round.
    std::string cycle = Bytes()
                            .Header()
                            .Library()
                            .B(5)
                            .I(1)
                            .T("Jolvo.Test.Holder")
                            .I(2)
                            .T("Id")
                            .T("Items")
                            .B(1)
                            .B(3)
                            .T(list)
                            .I(2)
                            .B(10)
                            .B(9)
                            .I(4)
                            .B(4)
                            .I(4)
                            .T(list)
                            .I(3)
                            .T("_items")
                            .T("_size")
                            .T("_version")
                            .B(4)
                            .B(0)
                            .B(0)
                            .T("Jolvo.Test.Item[]")
                            .I(2)
                            .B(8)
                            .B(8)
                            .B(9)
                            .I(5)
                            .I(1)
                            .I(0)
                            .B(16)
                            .I(5)
                            .I(1)
                            .B(9)
                            .I(1)
                            .B(11)
                            .s;
    // Holder 1 names list 4, list 4 names array 5, and the array's one slot refers back to 1. An
    // Item is expected in that slot and a Holder is found, so the class check ends the loop.
    EXPECT_FALSE(BinaryFormatter::Deserialize<Holder>(cycle, &error));
    EXPECT_NE(error.find("expected, found"), std::string::npos) << error;
}

// References may name one object many times; the copies they stand for are bounded.
TEST_F(BinaryFormatterTest, ManyReferencesToOneLargeObjectAreRefused) {
    // Builds a Holder whose list has the given number of slots, all of them references to the
    // single Item 3000. Its name is 1 << 20, or 1048576, characters long, so the message stays
    // near one megabyte while the record it describes grows by a megabyte for each reference.
    auto message = [](int references) {
        std::string list = RecordRegistry::ListClassName("Jolvo.Test.Item");
        Bytes b;
        b.Header().Library();
        b.B(5).I(1).T("Jolvo.Test.Holder").I(2).T("Id").T("Items").B(1).B(3).T(list).I(2);
        b.B(10).B(9).I(2000);
        b.B(4)
            .I(2000)
            .T(list)
            .I(3)
            .T("_items")
            .T("_size")
            .T("_version")
            .B(4)
            .B(0)
            .B(0)
            .T("Jolvo.Test.Item[]")
            .I(2)
            .B(8)
            .B(8);
        b.B(9).I(2001).I(references).I(0);
        b.B(16).I(2001).I(references);
        for (int i = 0; i < references; ++i) b.B(9).I(3000);
        b.B(5).I(3000).T("Jolvo.Test.Item").I(2).T("Level").T("Name").B(0).B(1).B(8).I(2);
        b.I(1).B(6).I(3001).T(std::string(1 << 20, 'x'));
        b.B(11);
        return b.s;
    };
    std::string error;
    // Three references ask for about 3 MB and pass, so sharing an object is allowed as such; a
    // hundred would need about 100 MB and must be refused.
    auto few = BinaryFormatter::Deserialize<Holder>(message(3), &error);
    ASSERT_TRUE(few) << error;
    EXPECT_EQ(few->Items.size(), 3u);
    EXPECT_FALSE(BinaryFormatter::Deserialize<Holder>(message(100), &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace
