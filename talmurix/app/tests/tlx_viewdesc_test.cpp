// View descriptions, TLXS.INI and binary object paths.
#include "talmurix/app/tlx_viewdesc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_view_fixture.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "vemowin/gfx.h"
#include "vemowin/core.h"
#include "vemowin/store.h"
#include "workfile.h"

namespace {

// Rewinds first because a writer leaves the stream at its end. The caller keeps the stream and has
// to close it.
std::string Text_Of(std::FILE* f) {
    std::rewind(f);
    std::string s;
    // c is an int so that a byte such as 0xAF, which the layer records contain, stays distinct
    // from EOF.
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    return s;
}

// The rewind puts the reader at the first byte of the text. The caller closes the stream, and the
// temporary file goes with it.
std::FILE* File_Of(const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// n parts, each in the one before, below the top group; the deepest.
FEViewPart* Parts_Below(GeoGroup* top, int n, int firstNumber, const char* name) {
    GeoGroup* parent = top;
    FEViewPart* part = nullptr;
    for (int i = 0; i < n; ++i) {
        part = new FEViewPart(firstNumber + i, name);
        // The link is needed in both directions: a path is written from the object alone, which
        // takes the way up, and read by going down through the members.
        parent->addMember(part);
        part->setOwner(parent);
        parent = part;
    }
    return part;
}

// The layer is in no list yet; the caller adds it to a group and sets its owner. Path and data
// position are equal for all of them, so tests tell layers apart by number and parent.
FEViewLayer* Layer(int number) {
    auto* layer = new FEViewLayer();
    layer->FEViewPartDesc::number = number;
    layer->path = Dup_String("L001.TLX");
    layer->dataPosition = 0;
    return layer;
}

// A layer list with two kinds and their layers, a system world with groups 5 > 7 > 9, and the
// current view with its system display; TLXS.INI goes into a fresh work folder.
struct Desc_Setup : View_System {
    std::string folder;
    FEViewLayerList* list;
    FEViewLayer* first;
    FEViewLayer* third;
    FEViewPart* groups[3];
    // ViewProps gets the address of this int where it takes a print layout, so the tests must not
    // reach code that reads the layout.
    int layout = 0;
    ViewProps view{&system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    Desc_Setup() {
        Reset_Viewer_Setup();  // no hooks of a viewer set up by an earlier read of a system file
        // mkdtemp replaces the X characters in place, so the template has to be a writable array
        // and not a string literal.
        char tmpl[] = "/tmp/tlx_viewdesc.XXXXXX";
        folder = mkdtemp(tmpl);
        // With the slash at the end the settings land inside the folder as TLXS.INI, where the
        // SettingsFile tests open them.
        Set_Work_Folder((folder + "/").c_str());
        list = new FEViewLayerList(1, "TALMURIX", "Liste", "/tmp/", "TALMURIX", 300, 200,
                                   nullptr, nullptr);
        const char* kinds[2] = {"Lastfall", "Lastkollektiv"};
        for (int k = 0; k < 2; ++k) {
            // The kinds get the numbers 2 and 3 and each holds layers 1 to 3, so a layer number
            // alone is ambiguous. The member third is reached by kind 3, then layer 3, which is
            // the pair of 0x100001 records used below.
            auto* type = new FEViewLayerType(list, 2 + k, kinds[k]);
            list->addMember(type);
            for (int n = 1; n <= 3; ++n) {
                FEViewLayer* layer = Layer(n);
                type->addMember(layer);
                layer->setOwner(type);
                if (k == 0 && n == 1) first = layer;
                if (k == 1 && n == 3) third = layer;
            }
        }
        // The list and the frame each hold a pointer to the current layer; both are set so that
        // they start out equal.
        list->setCurrentLayer(first);
        Viewer_Frame.layerList = list;
        Viewer_Frame.currentLayer = first;
        auto* world = new FEViewWorld(1, "System");
        Viewer_Frame.systemWorld = world;
        Viewer_Frame.currentGroup = world;
        GeoGroup* parent = world;
        for (int i = 0; i < 3; ++i) {
            groups[i] = new FEViewPart(5 + 2 * i, "Gruppe");
            parent->addMember(groups[i]);
            groups[i]->setOwner(parent);
            parent = groups[i];
        }
        Current_Graphic_View = &view;
        Reset_Window_Slots();
    }
    // The global pointers to the view and the list are cleared before their objects go, and the
    // world is deleted through the frame before the record is replaced by a default one. Otherwise
    // the next test would start with pointers to deleted groups and layers.
    ~Desc_Setup() {
        Current_Graphic_View = nullptr;
        Viewer_Frame.layerList = nullptr;
        delete list;
        delete Viewer_Frame.systemWorld;
        Viewer_Frame = Viewer_Frame_Record();
        Reset_Window_Slots();
        std::string cmd = "rm -rf " + folder;
        std::system(cmd.c_str());
    }
    std::string Written(FEViewLayer* layer) {
        std::FILE* f = std::tmpfile();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
        // function returns a string.
        EXPECT_TRUE(Write_View_Description(f, layer));
        std::string s = Text_Of(f);
        std::fclose(f);
        return s;
    }
};

// Counts plain substrings, overlapping ones too, since the search goes on one character after each
// hit.
int Count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

} // namespace

// The values are moved away from their defaults, written, put back and read, so a record lost on
// either side shows up as a default.
TEST(ViewDescription, AFreshStartReadsBackWhatWasWritten) {
    Desc_Setup s;
    Viewer_Frame.windowKind = Window_Table;
    Viewer_Frame.currentGroup = s.groups[2];
    // 123.5 and -40.25 are exact in binary and fit into the six decimals of the geometry line, so
    // the text form loses nothing.
    s.system.azimuth = 123.5f;
    s.system.inclination = -40.25f;
    s.system.viewerDistance = 7;
    s.system.pivot = {1, 2, 3};
    s.view.gridMode = 3;
    s.view.spare = 4;
    PixelPoint slot;
    Place_Move_Window(&slot, 2, 100, 80);
    Set_Move_Window_Handle(2, 17);
    Save_Window_Position(2);
    ASSERT_TRUE(Write_Settings_File(s.third));

    // A fresh start: everything back at its defaults.
    Viewer_Frame.windowKind = Window_Graphic;
    Viewer_Frame.currentGroup = Viewer_Frame.systemWorld;
    s.list->setCurrentLayer(s.first);
    Viewer_Frame.currentLayer = s.first;
    // 30, 20 and 0 are what an untouched setup writes, as the geometry line in RecordsInTheirOrder
    // shows.
    s.system.azimuth = 30, s.system.inclination = 20, s.system.viewerDistance = 0;
    s.system.pivot = {0, 0, 0};
    s.view.gridMode = 1, s.view.spare = 0;
    // Without this the positions saved above could still count as loaded, and the last check would
    // say nothing about the read.
    Reset_Window_Slots();
    Read_Settings_File(s.list);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Table);
    EXPECT_EQ(Viewer_Frame.currentGroup, s.groups[2]);
    EXPECT_EQ(Viewer_Frame.currentLayer, s.third);
    EXPECT_EQ(s.list->currentLayer, s.third);
    EXPECT_FLOAT_EQ(s.system.azimuth, 123.5f);
    EXPECT_FLOAT_EQ(s.system.inclination, -40.25f);
    EXPECT_FLOAT_EQ(s.system.viewerDistance, 7);
    EXPECT_FLOAT_EQ(s.system.pivot.z, 3);
    EXPECT_EQ(s.view.gridMode, 3);
    EXPECT_EQ(s.view.spare, 4);
    EXPECT_EQ(Pick_Flag(), 0);  // the display mode 3 is "off"
    EXPECT_TRUE(Window_Positions_Loaded());
}

TEST(ViewDescription, RecordsInTheirOrder) {
    Desc_Setup s;
    // groups[1] lies below groups[0], so its path has two steps, 5 and then 7.
    Viewer_Frame.currentGroup = s.groups[1];
    const std::string text = s.Written(s.third);
    // The literals are split after \xAE because a hex escape takes in every hex digit that
    // follows, and the F and E of the class name are such digits.
    const std::vector<std::string> order = {
        "0x10000a ", "0x100001 3 \xAE" "FEViewLayerType\xAF", "0x100001 3 \xAE" "FEViewLayer\xAF",
        "0x100004\n", "0x100005\n", "0x100008 0\n", "0x100013 5 560\n", "0x100013 7 560\n",
        "0x100006\n", "0 30.000000 20.000000 0.000000\n", "0x100007\n", "0x10000e\n0x10000f\n",
        "0x100010\n0x100011\n", "0x10000b\n"};
    size_t at = 0;
    for (const std::string& r : order) {
        const size_t found = text.find(r, at);
        ASSERT_NE(found, std::string::npos) << r << " in\n" << text;
        // Searching on from one past the start of the last hit enforces the order but not
        // adjacency: further records in between go unnoticed.
        at = found + 1;
    }
    EXPECT_EQ(Count(text, "0x100002"), 0);  // no menu-state writer installed
}

TEST(ViewDescription, DecimalCodesOnlyTheEndAndBrokenPaths) {
    Desc_Setup s;
    int notified = 0;
    static int* counter;
    // The lambda captures nothing, so it reaches the local count through a static pointer. The
    // assignment is separate from the declaration so that a repeated run points to its own local.
    counter = &notified;
    Group_Changed_Hook = [](Geometric*) { ++*counter; };
    // Each row gives the text, the expected window kind, the index of the expected group (-1 for
    // the system world) and whether the current layer becomes third. In the first row 1048584 is
    // 1048576 + 8, that is 0x100008.
    struct { const char* text; int kind; int group; bool third; } cases[] = {
        {"1048584 2\n0x10000b\n", 2, -1, false},  // 0x100008 in decimal
        {"0x10000b\n0x100008 2\n", 0, -1, false}, // only the end record
        {"0x100013 5 560\n0x100013 7 560\n0x10000b\n", 0, 1, false},
        {"0x100013 5 560\n0x100013 8 560\n0x10000b\n", 0, -1, false},  // a step not found
        {"0x100001 3 \xAE" "FEViewLayerType\xAF\n0x100001 3 \xAE" "FEViewLayer\xAF\n", 0, -1, true},
        {"0x100001 4 \xAE" "FEViewLayerType\xAF\n0x100001 3 \xAE" "FEViewLayer\xAF\n", 0, -1, false},
        {"0x100001 3 \xAE" "FEViewLayerType\xAF\n", 0, -1, false},  // a kind is no layer
        {"garbage\n0x100008 2\n", 0, -1, false},  // reading stops at a line without a number
    };
    for (auto& c : cases) {
        // Everything a row can change is put back, so a row that expects no effect can't be
        // satisfied or spoiled by the row before.
        Viewer_Frame.windowKind = 0;
        Viewer_Frame.currentGroup = Viewer_Frame.systemWorld;
        s.list->setCurrentLayer(s.first);
        Viewer_Frame.currentLayer = s.first;
        notified = 0;
        std::FILE* f = File_Of(c.text);
        // The read answers true even for garbage or a path that leads nowhere; of the inputs here
        // it is the null stream at the end that gives false.
        EXPECT_TRUE(Read_View_Description(f, s.list)) << c.text;
        std::fclose(f);
        EXPECT_EQ(Viewer_Frame.windowKind, c.kind) << c.text;
        // The cast gives both branches of the conditional one pointer type.
        EXPECT_EQ(Viewer_Frame.currentGroup,
                  c.group < 0 ? static_cast<Geometric*>(Viewer_Frame.systemWorld) : s.groups[c.group])
            << c.text;
        EXPECT_EQ(Viewer_Frame.currentLayer, c.third ? s.third : s.first) << c.text;
        // One call for each read, not one for each path step, and also when the text names no
        // group or the path breaks off.
        EXPECT_EQ(notified, 1) << c.text;
    }
    // The lambda writes through a pointer to a local of this test, so the hook must not outlive
    // it.
    Group_Changed_Hook = nullptr;
    EXPECT_FALSE(Read_View_Description(nullptr, s.list));
}

TEST(ViewDescription, ALayerElevenDeepWritesNeitherLayerRecordsNorSlots) {
    Desc_Setup s;
    // Ten nested parts below the list make the layer the eleventh step of its path. The window
    // kind and the end record are still written.
    FEViewPart* part = Parts_Below(s.list, 10, 20, "Ebene");
    FEViewLayer* deep = Layer(1);
    part->addMember(deep);
    deep->setOwner(part);
    const std::string text = s.Written(deep);
    EXPECT_EQ(Count(text, "0x100001"), 0);
    EXPECT_EQ(Count(text, "0x100004"), 0);
    EXPECT_EQ(Count(text, "0x100008 0"), 1);
    EXPECT_EQ(Count(text, "0x10000b"), 1);
}

TEST(ViewDescription, WindowPositionsOnlyAfterLayerRecordsThatResolve) {
    Desc_Setup s;
    const std::string slots = "0x100004\n0 2 300 200 1\n0 -1 -1 -1 0\n0x100005\n";
    const std::string layer = "0x100001 3 \xAE" "FEViewLayerType\xAF\n0x100001 3 \xAE" "FEViewLayer\xAF\n";
    // The kinds have the numbers 2 and 3, so 9 leads nowhere.
    const std::string wrong = "0x100001 9 \xAE" "FEViewLayerType\xAF\n";
    struct { std::string text; bool loaded; } cases[] = {
        {layer + slots, true}, {slots + layer, false}, {wrong + slots, false}, {slots, false},
    };
    for (auto& c : cases) {
        // The loaded mark would otherwise carry over from the first row, which is the one that
        // expects true.
        Reset_Window_Slots();
        std::FILE* f = File_Of(c.text + "0x10000b\n");
        Read_View_Description(f, s.list);
        std::fclose(f);
        EXPECT_EQ(Window_Positions_Loaded(), c.loaded) << c.text;
    }
}

TEST(ViewDescription, ATruncatedGeometryBlockKeepsTheValuesRead) {
    Desc_Setup s;
    int rebuilt = 0;
    static int* counter;
    counter = &rebuilt;
    // The scene source is called when the view builds its picture, so the count shows whether a
    // read with a geometry block led to a rebuild.
    s.view.bindSceneSource(Viewer_Frame.systemWorld, [](GeoGroup*, int32_t) {
        ++*counter;
        return new PictureLayer(0, 1e-5f);
    }, 0);
    // The first line is complete and gives azimuth 45 and inclination 10. The second has three
    // numbers where the first has four.
    std::FILE* f = File_Of("0x100006\n0 45 10 2\n0 1 2\n0x100007\n0x100008 2\n0x10000b\n");
    EXPECT_TRUE(Read_View_Description(f, s.list));
    std::fclose(f);
    EXPECT_FLOAT_EQ(s.system.azimuth, 45);
    EXPECT_FLOAT_EQ(s.system.inclination, 10);
    EXPECT_FLOAT_EQ(s.system.pivot.x, 0);  // the short line leaves the second triple
    EXPECT_EQ(Viewer_Frame.windowKind, 2);  // the records after the block are read
    // The number of rebuilds in one read is left open; the second read has to raise the count
    // further.
    const int once = rebuilt;
    EXPECT_GT(once, 0);
    // Cut off inside the block: the values before stay, nothing hangs.
    f = File_Of("0x100006\n0 50 11 0\n0 1");
    Read_View_Description(f, s.list);
    std::fclose(f);
    EXPECT_FLOAT_EQ(s.system.azimuth, 50);
    EXPECT_GT(rebuilt, once);
}

TEST(SettingsFile, AFailedWriteKeepsThePreviousFile) {
    Desc_Setup s;
    Viewer_Frame.windowKind = Window_Table;
    ASSERT_TRUE(Write_Settings_File(s.first));
    const std::string path = s.folder + "/TLXS.INI";
    std::ifstream in(path);
    std::stringstream before;
    before << in.rdbuf();
    // Makes sure that the snapshot holds real content, since two empty strings would compare equal
    // below.
    ASSERT_NE(before.str().find("0x100008 2"), std::string::npos);
    // A writer of the table window's block that fails half-way.
    Table_Window_Settings_Writer = [](std::FILE* f) { std::fputs("0 1 2", f); return 0; };
    // Another window kind than in the first write, so a file that was replaced after all would
    // differ from the snapshot.
    Viewer_Frame.windowKind = Window_Line_Graphic;
    EXPECT_FALSE(Write_Settings_File(s.first));
    Table_Window_Settings_Writer = nullptr;
    std::ifstream again(path);
    std::stringstream after;
    after << again.rdbuf();
    EXPECT_EQ(after.str(), before.str());
    EXPECT_FALSE(plat::File_Exists(s.folder + "/TLXS.TMP"));
}

TEST(SettingsFile, FramePosition) {
    Desc_Setup s;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read. The position record stands second here, so the reader has to get
    // past another one.
    std::ofstream(s.folder + "/TLXS.INI") << "0x100008 0\n0x10000a 10 20 800 600 1\n0x10000b\n";
    Read_Frame_Position();
    int v[5];
    QRNGetCreateWindowPos(&v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_EQ(v[0], 10);
    EXPECT_EQ(v[3], 600);
    EXPECT_EQ(v[4], 1);
    std::ofstream(s.folder + "/TLXS.INI") << "0x10000a 1 2 3\n";
    Read_Frame_Position();  // incomplete: nothing handed on
    QRNGetCreateWindowPos(&v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_EQ(v[0], 10);
}

namespace {

// A memory stream for the two callbacks below: writing appends to bytes, reading advances at. With
// failAfter = 2, two calls succeed and the third returns 0; the default -1 doesn't fail.
struct Buffer {
    std::vector<unsigned char> bytes;
    size_t at = 0;
    int failAfter = -1;  // items until the callback fails
};
size_t Put_Bytes(void* data, size_t size, size_t count, void* h) {
    auto* b = static_cast<Buffer*>(h);
    if (b->failAfter == 0) return 0;
    if (b->failAfter > 0) --b->failAfter;
    auto* p = static_cast<unsigned char*>(data);
    b->bytes.insert(b->bytes.end(), p, p + size * count);
    return count;
}
// Delivers the whole block or nothing: on failure it returns 0 and leaves the read position where
// it was.
size_t Get_Bytes(void* data, size_t size, size_t count, void* h) {
    auto* b = static_cast<Buffer*>(h);
    if (b->failAfter == 0 || b->at + size * count > b->bytes.size()) return 0;
    if (b->failAfter > 0) --b->failAfter;
    std::copy_n(b->bytes.begin() + long(b->at), size * count, static_cast<unsigned char*>(data));
    b->at += size * count;
    return count;
}

} // namespace

TEST(ObjectPaths, BinaryGroupAndLayerPathsRoundTrip) {
    Desc_Setup s;
    Buffer b;
    ASSERT_EQ(Write_Object_Path(Put_Bytes, &b, s.groups[2]), 1);
    // A count of 4 bytes, then 8 bytes for each step, its number and its class number: 4 + 3 * 8 =
    // 28. The byte checks below rely on the low byte coming first.
    ASSERT_EQ(b.bytes.size(), 4u + 3 * 8);
    EXPECT_EQ(b.bytes[0], 3);
    EXPECT_EQ(b.bytes[4], 5);  // the top step first
    Object_Path_Result r;
    EXPECT_EQ(Read_Object_Path(Get_Bytes, &b, &r), 1);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.object, s.groups[2]);

    Buffer l;
    ASSERT_EQ(Write_Layer_Path(Put_Bytes, &l, s.third), 1);
    // A layer path is resolved from a group the caller names, here the layer list, while
    // Read_Object_Path starts at the system world.
    EXPECT_EQ(Read_Object_Path_In_Group(Get_Bytes, &l, s.list, &r), 1);
    EXPECT_EQ(r.object, s.third);

    // A step that is not there: status 0 with that step's number and class number.
    Buffer m;
    Write_Object_Path(Put_Bytes, &m, s.groups[2]);
    // Offset 12 is the count (4 bytes) plus the first step (8 bytes).
    m.bytes[12] = 8;  // the second step's number 7 becomes 8
    EXPECT_EQ(Read_Object_Path(Get_Bytes, &m, &r), 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.number, 8);
    EXPECT_EQ(r.classNumber, 560);
    EXPECT_EQ(r.object, nullptr);
    // The callback failing: status 2.
    Buffer f;
    Write_Object_Path(Put_Bytes, &f, s.groups[2]);
    f.failAfter = 2;
    EXPECT_EQ(Read_Object_Path(Get_Bytes, &f, &r), 0);
    EXPECT_EQ(r.status, 2);
    Buffer w;
    w.failAfter = 1;
    EXPECT_EQ(Write_Object_Path(Put_Bytes, &w, s.groups[2]), 0);
}

TEST(ObjectPaths, AGroupSixtyDeepIsWrittenAsTheSystemWorld) {
    Desc_Setup s;
    // Three groups and 57 parts make 60 steps. What is written is a bare count of 0, which reads
    // back as the system world itself.
    FEViewPart* part = Parts_Below(s.groups[2], 57, 100, "Tief");
    Buffer b;
    ASSERT_EQ(Write_Object_Path(Put_Bytes, &b, part), 1);
    ASSERT_EQ(b.bytes.size(), 4u);
    EXPECT_EQ(b.bytes[0], 0);
    Object_Path_Result r;
    EXPECT_EQ(Read_Object_Path(Get_Bytes, &b, &r), 1);
    EXPECT_EQ(r.object, Viewer_Frame.systemWorld);
    // Nor does the description name it: the current group stays the system world.
    Viewer_Frame.currentGroup = part;
    EXPECT_EQ(Count(s.Written(s.first), "0x100013"), 0);
}

namespace {
// Adapts the keyed file's byte count to the item count that the path functions expect; a partial
// transfer is reported as 0, a failure.
size_t Key_Write(void* data, size_t size, size_t count, void* cursor) {
    const int64_t n = int64_t(size * count);
    return QRNKeyFileWrite(static_cast<QRNKeyData*>(cursor), data, n) == n ? count : 0;
}
size_t Key_Read(void* data, size_t size, size_t count, void* cursor) {
    const int64_t n = int64_t(size * count);
    return QRNKeyFileRead(static_cast<QRNKeyData*>(cursor), data, n) == n ? count : 0;
}
} // namespace

// The print selection stores paths in its keyed file: written and read through its cursor.
TEST(ObjectPaths, PathsThroughAKeyedFile) {
    Desc_Setup s;
    const int file = QRNKeyFileOpen((s.folder + "/PRLT").c_str());
    ASSERT_GE(file, 0);
    QRNKeyData cursor{};
    ASSERT_EQ(QRNKeyFileNew(file, 2032, "Ansicht", &cursor), 0);
    // Both paths go one after the other into the same record, so they have to be read back in this
    // order, the layer path first.
    ASSERT_EQ(Write_Layer_Path(Key_Write, &cursor, s.third), 1);
    ASSERT_EQ(Write_Object_Path(Key_Write, &cursor, s.groups[1]), 1);
    QRNKeyFileFlush(file);
    QRNKeyData back{};
    ASSERT_EQ(QRNKeyFileSearch(file, 2032, "Ansicht", &back), 0);
    Object_Path_Result r;
    EXPECT_EQ(Read_Object_Path_In_Group(Key_Read, &back, s.list, &r), 1);
    EXPECT_EQ(r.object, s.third);
    EXPECT_EQ(Read_Object_Path(Key_Read, &back, &r), 1);
    EXPECT_EQ(r.object, s.groups[1]);
    // Past the end of the record the callback fails.
    EXPECT_EQ(Read_Object_Path(Key_Read, &back, &r), 0);
    EXPECT_EQ(r.status, 2);
    QRNKeyFileClose(file);
}
