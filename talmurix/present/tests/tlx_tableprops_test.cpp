/*
 * Tests TableProps: how update derives the region and grid step from a model or a selection, when
 * it drops the quantity tree, how the 56-byte record is packed, and how named sets are stored in a
 * key file. The geometry tests use small groups of probes. The TableSets tests work on a key file
 * in a temporary folder and search the message log to see whether an error was reported.
 */
#include "talmurix/present/tlx_tableprops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/present/tlx_record.h"
#include "vemowin/core.h"
#include "vemowin/store.h"

namespace {

// A group that deletes its members with itself.
struct Group : GeoGroup {
    // Model hands its probes over with new, and this frees them when a test deletes the group.
    ~Group() override { deleteMembers(); }
};

ViewSelectionList Quantities{};

// Two boxes side by side, the right one half as high as the left. Together they span x from 10 to
// 10 + w and y from 5 to 5 + h, so 1000 by 10 covers 10 to 1010 and 5 to 15.
Group* Model(float w, float h) {
    Group* g = new Group;
    g->addMember(new Probe(1, Box_Of(10, 5, 0, 10 + w / 2, 5 + h, 0)));
    g->addMember(new Probe(2, Box_Of(10 + w / 2, 5, 0, 10 + w, 5 + h / 2, 3)));
    return g;
}

// The margin is about a ten-thousandth of the model's size but at least 0.01: 1000 gives 0.1 and
// 200000 gives 20, while 50 would give 0.005 and is raised to 0.01.
TEST(TableProps, MarginsAndSpacingFromTheModel) {
    struct Case {
        float w, h, margin;
    } cases[] = {{1000, 10, 0.1f}, {50, 20, 0.01f}, {200000, 1, 20}};
    for (const Case& c : cases) {
        Group* g = Model(c.w, c.h);
        TableProps t("", 0x1, 0, 0);
        t.update(g, &Quantities, nullptr);
        EXPECT_EQ(t.flags & Table_Not_Updated, 0u);
        EXPECT_EQ(t.currentObject, g);
        EXPECT_NEAR(t.region.xmin, 10 - c.margin, 1e-4 * (10 + c.margin));
        EXPECT_NEAR(t.region.ymax, 5 + c.h + c.margin, 1e-4 * (5 + c.h));
        EXPECT_EQ(t.region.empty, 0);
        // The expected step is the number step for a twentieth of the diagonal, about 50 for the
        // 1000 by 10 model; x and y share it.
        double step = calcNumberStep(0, 0.05 * std::hypot(double(c.w), double(c.h)), 1);
        EXPECT_FLOAT_EQ(t.gridStep[0], float(step));
        EXPECT_FLOAT_EQ(t.gridStep[1], float(step));
        delete g;
    }
    // No members: the unit region and a step of 1 (the number step of 0 is not positive).
    Group empty;
    TableProps t("", 0x1, 0, 0);
    t.region = {5, 5, 6, 6, 0};
    t.update(&empty, &Quantities, nullptr);
    EXPECT_EQ(t.region.xmin, 0);
    EXPECT_EQ(t.region.xmax, 1);
    EXPECT_EQ(t.gridStep[0], 1);
}

// The data value is handed to setCallbacks. It has to arrive as 1, since 3 would match neither of
// the model's members.
bool Only_First(Geometric* m, intptr_t data) { return m->getNumber() == int32_t(data); }
// Gives the larger corner first, so the test shows that update orders the coordinates itself.
void Flat_Bounds(Box3& out, Geometric* m, intptr_t) {
    Box3 b = m->bounds();
    out = {b.xmax, b.ymax, 0, b.xmin, b.ymin, 0, 0};  // corners in reverse order
}

TEST(TableProps, FilterBoundsGetterSelectionAndFixedValues) {
    Group* g = Model(1000, 10);
    Group sel;
    TableProps t("", 0x1, 0, 1);
    t.setCallbacks(nullptr, nullptr, nullptr, Only_First, Flat_Bounds, 3, 1);
    t.update(g, &Quantities, &sel);
    EXPECT_EQ(t.currentObject, &sel);  // region choice 1: the selection
    EXPECT_EQ(t.region.xmax, 1);       // an empty selection
    // Called this way the group becomes the selection as well, so region choice 1 now leads to a
    // model with members.
    t.update(g, nullptr);
    EXPECT_EQ(t.selection, g);
    EXPECT_EQ(t.currentObject, g);
    // Only member 1: x 10 .. 510, y 5 .. 15, ordered by the bounds getter's corners.
    EXPECT_NEAR(t.region.xmax, 510 + 0.05, 1e-3);
    EXPECT_NEAR(t.region.ymin, 5 - 0.05, 1e-4);
    // Both fixed: only the object context changes; the zero-step guard still holds.
    t.flags |= Table_Fixed_Spacing | Table_Fixed_Region;
    t.region = {1, 2, 3, 4, 0};
    t.gridStep[0] = 0;
    t.gridStep[1] = 0;
    t.update(&Quantities);
    EXPECT_EQ(t.region.xmin, 1);
    EXPECT_EQ(t.gridStep[0], 1);
    EXPECT_EQ(t.gridStep[1], 1);
    // A line table keeps its zero y step.
    TableProps line("", 0x9, 0, 0);
    EXPECT_EQ(line.flags, 0xBu);
    EXPECT_EQ(line.options, 263u);
    EXPECT_EQ(line.gridOrigin[1], 10);
    line.update(g, &Quantities, nullptr);
    EXPECT_EQ(line.gridStep[1], 0);
    EXPECT_EQ(line.gridStep[0], 1);
    delete g;
}

TEST(TableProps, ObjectTreeOfTheQuantityNode) {
    TableProps t("Tabelle", 0, 0, 0);
    Group g;
    Check_Quantity_Tree(t, [&](TableProps& p, const ViewSelectionList* q) {
        if (q) p.update(q);
    });
    // The update with groups and node drops the tree for another node too.
    Two_Text_List a("ux", "Verschiebung", 3), b("uy", "Verschiebung", 4);
    t.update(&g, &a, nullptr);
    ObjectTree* first = t.objectTree();
    ASSERT_NE(first, nullptr);
    // The tree belongs to one node, so update drops it at once and the next objectTree call builds
    // one for b, found by its key 4.
    t.update(&g, &b, nullptr);
    EXPECT_EQ(t.tree, nullptr);
    ASSERT_NE(t.objectTree(), nullptr);
    EXPECT_NE(Tree_Find_Key(t.objectTree(), 4, nullptr, -1), nullptr);
}

TEST(TableProps, RecordsAndClampedChoices) {
    TableProps t("", 0x1 | 0x20, 7, 5);  // mode 7 and choice 5 construct as 0
    EXPECT_EQ(t.mode, 0);
    EXPECT_EQ(t.regionChoice, 0);
    unsigned char r[56];
    std::fill(r, r + 56, 0);
    Rec_Put_F32(r + 8, 9);
    r[16] = 1;
    Rec_Put_U32(r + 36, 0xFFFFFFFF);
    Rec_Put_I32(r + 40, 2);
    // This word packs two values: the lowest four bits are the region choice, 1, and the bits
    // above are the options, 0x1071 >> 4 = 0x107.
    Rec_Put_U32(r + 44, 0x1071);
    Rec_Put_F32(r + 52, 0.5f);
    EXPECT_FALSE(t.assign(nullptr));
    ASSERT_TRUE(t.assign(r));
    EXPECT_EQ(t.regionChoice, 1);
    EXPECT_EQ(t.options, 0x107u);
    // The object's 0x21 survives and the other bits come from the record: 0xFFFFEF5E | 0x21 =
    // 0xFFFFEF7F, with 0x80 and 0x1000 still off.
    EXPECT_EQ(t.flags, (0xFFFFFFFFu & ~0x10A1u) | 0x21u);  // own bits 0x10A1 kept
    EXPECT_EQ(t.mode, 2);
    EXPECT_EQ(t.region.empty, 1);
    EXPECT_EQ(t.limitAbsolute, 0.5f);
    unsigned char o[56];
    // The 0xEE filler shows that toRecord also zeroes the three bytes after the one-byte empty
    // mark at 16.
    std::fill(o, o + 56, 0xEE);
    ASSERT_TRUE(t.toRecord(o));
    EXPECT_EQ(Rec_Get_U32(o + 36), 0xFFFFFFFFu & ~0x10A1u);
    EXPECT_EQ(Rec_Get_U32(o + 44), 0x1071u);
    EXPECT_EQ(o[16], 1);
    EXPECT_EQ(o[17] | o[18] | o[19], 0);
    // A stored mode or choice outside the sheets' lists is taken as the first.
    Rec_Put_I32(r + 40, 9);
    // The low four bits are 15, no valid choice, and become 0; the options above them are
    // unaffected.
    Rec_Put_U32(r + 44, 0x107F);
    ASSERT_TRUE(t.assign(r));
    EXPECT_EQ(t.mode, 0);
    EXPECT_EQ(t.regionChoice, 0);
    EXPECT_EQ(t.options, 0x107u);
    // Keys and slots.
    Create_Table_Props();
    EXPECT_EQ(Table_Props_Key(Line_Table_Props), 1003);
    EXPECT_EQ(Table_Props_Key(Component_Table_Props), 1005);
    EXPECT_EQ(Table_Props_Key(Result_Table_Props), 1002);
    EXPECT_EQ(Component_Table_Props->mode, 3);
    EXPECT_EQ(Table_Props_Slot(5), Line_Table_Props);
    EXPECT_EQ(Table_Props_Slot(4), Component_Table_Props);
    EXPECT_EQ(Table_Props_Slot(6), nullptr);
    // The copy needs a name buffer of its own, because c is destroyed after Free_Table_Props has
    // emptied the slots.
    TableProps c(*Line_Table_Props);
    EXPECT_EQ(c.options, 263u);
    EXPECT_NE(c.name, Line_Table_Props->name);
    Free_Table_Props();
    EXPECT_EQ(Table_Props_Slot(0), nullptr);
    EXPECT_EQ(Table_Props_Line, nullptr);
}

// The user's key file in a folder of its own, with the message log.
class TableSets : public ::testing::Test {
protected:
    std::string dir, log;
    int file = -1;
    void SetUp() override {
        char templ[] = "/tmp/tlxtablesXXXXXX";
        dir = mkdtemp(templ);
        log = dir + "/log.txt";
        setenv("VEMO_HEADLESS", "1", 1);
        setenv("VEMO_LOG", log.c_str(), 1);
        file = QRNKeyFileOpen((dir + "/TALMURIX").c_str());
        ASSERT_GE(file, 0);
    }
    void TearDown() override {
        QRNKeyFileClose(file);
        unsetenv("VEMO_LOG");
        std::string cmd = "rm -rf " + dir;
        std::system(cmd.c_str());
    }
    // Reads the log from its start on each call; a file not written yet gives empty text, so a
    // search finds nothing.
    std::string Log() {
        std::ifstream f(log);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    int Keys() { return QRNKeyFileNoOfKeys(file); }
};

TEST_F(TableSets, StoreReplaceAndLoad) {
    TableProps t("", 0x1, 1, 0);
    t.limitPercent = 20;
    Store_Table_Props(file, 1002, "Decke", &t);
    EXPECT_STREQ(t.name, "Decke");
    t.limitPercent = 30;
    Store_Table_Props(file, 1002, "Decke", &t);
    EXPECT_EQ(Keys(), 1);  // replaced, no temporary entry left
    TableProps u("", 0x1, 0, 0);
    ASSERT_TRUE(Load_Table_Props(file, 1002, "Decke", &u));
    EXPECT_EQ(u.limitPercent, 30);
    EXPECT_EQ(u.mode, 1);
    EXPECT_STREQ(u.name, "Decke");
    EXPECT_EQ(Log().find("Fehler"), std::string::npos);
    EXPECT_FALSE(Load_Table_Props(file, 1002, "Wand", &u));
    EXPECT_NE(Log().find("beim Lesen"), std::string::npos);
}

TEST_F(TableSets, FailedRenameKeepsTheOldSetAndSaysSo) {
    TableProps t("", 0x1, 1, 0);
    t.limitPercent = 20;
    Store_Table_Props(file, 1002, "Decke", &t);
    // The temporary name is taken: the old entry cannot move aside.
    QRNKeyData c{};
    // This takes the name that the store needs for the move, so the second store reports an error
    // and the stored 20 survives.
    ASSERT_EQ(QRNKeyFileNew(file, 1002, "\n\r\t", &c), 0);
    t.limitPercent = 50;
    Store_Table_Props(file, 1002, "Decke", &t);
    EXPECT_NE(Log().find("beim Schreiben"), std::string::npos);
    TableProps u("", 0x1, 0, 0);
    ASSERT_TRUE(Load_Table_Props(file, 1002, "Decke", &u));
    EXPECT_EQ(u.limitPercent, 20);
}

TEST_F(TableSets, EmptyEntryIsAReadErrorAndShortOnesKeepTheZeroFill) {
    QRNKeyData c{};
    ASSERT_EQ(QRNKeyFileNew(file, 1002, "leer", &c), 0);
    TableProps u("", 0x1, 2, 0);
    u.limitPercent = 7;
    // Nothing could be read, so u has to keep its 7 and its mode 2.
    EXPECT_FALSE(Load_Table_Props(file, 1002, "leer", &u));
    EXPECT_EQ(u.limitPercent, 7);
    EXPECT_EQ(u.mode, 2);
    EXPECT_NE(Log().find("beim Lesen"), std::string::npos);
    ASSERT_EQ(QRNKeyFileNew(file, 1002, "kurz", &c), 0);
    unsigned char part[24] = {};
    // Offset 20 is the x grid step, and 24 bytes end right after it. What the entry lacks counts
    // as zero: limitPercent falls from 7 and mode from 2 to 0.
    Rec_Put_F32(part + 20, 4);
    ASSERT_EQ(QRNKeyFileWrite(&c, part, 24), 24);
    ASSERT_TRUE(Load_Table_Props(file, 1002, "kurz", &u));
    EXPECT_EQ(u.gridStep[0], 4);
    EXPECT_EQ(u.limitPercent, 0);
    EXPECT_EQ(u.mode, 0);
}

}  // namespace
