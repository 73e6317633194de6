// Result layers and layer lists: headers, errors, captions, the value cache, index files,
// multi-layer files, the current layer, and the chain's real files.
#include "talmurix/viewmodel/tlx_layer.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/objects/tlx_textstream.h"

namespace fs = std::filesystem;

namespace {

// Records raised errors with their formatted messages and goes on.
struct Message_Recorder {
    // Static because the error handler is a plain function without an object. Entry i of the
    // messages belongs to entry i of the codes. As the lists are shared, each new recorder empties
    // them, and two recorders should not be alive together.
    static inline std::vector<std::string> said;
    static inline std::vector<unsigned> codes;
    ErrorHandler previous;
    // Installs the handler first and keeps the one it replaces, which the destructor puts back, so
    // a test that ends early through an ASSERT also leaves the old handler in place.
    Message_Recorder() : previous(Set_Error_Handler(Record)) {
        Init_Object_Library();
        Register_Viewer_File_Errors();
        said.clear();
        codes.clear();
    }
    ~Message_Recorder() { Set_Error_Handler(previous); }
    static int32_t Record(ErrorRecord* r) {
        const ErrorFacility* f = nullptr;
        const ErrorMessage* m = nullptr;
        // Leaves m null when the code has no registered text; the message is then recorded as an
        // empty string, and the two lists stay aligned.
        Find_Error_Text(r->code, &f, &m);
        char text[300] = {};
        if (m) {
            va_list copy;
            // Formatting uses up an argument list, so it works on a copy and leaves the one in the
            // record untouched.
            va_copy(copy, *r->arguments);
            std::vsnprintf(text, sizeof text, m->format, copy);
            va_end(copy);
        }
        codes.push_back(r->code);
        said.push_back(text);
        // Returning lets the raising code carry on, so a test can look at the state after an
        // error.
        return 0;
    }
};

// A folder of its own for each test.
struct Folder {
    fs::path dir;
    Folder() {
        // A writable array, because mkdtemp replaces the six X in place with the characters of the
        // new name.
        char t[] = "/tmp/tlx_layer.XXXXXX";
        dir = mkdtemp(t);
    }
    ~Folder() { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) const {
        // The unnamed stream is closed at the end of this statement, so the text is complete on
        // disk when the path is returned. Binary mode keeps line ends and bytes above 0x7F as they
        // are.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    // The slash is needed because a list puts its prefix directly in front of the file names; the
    // prefix may just as well end in the beginning of a name.
    std::string prefix() const { return dir.string() + "/"; }
};

// The stand-in world: its values are a value title and table 0 (row numbers, `values` values
// of which the last 3 from the rest of the line).
struct Test_World : FEViewWorld {
    // Rows and values per row that both read methods expect; a test with other data has to set
    // them before it loads.
    int32_t count = 2, values = 4;
    // Counts the reads from text only, so a load served from the cache leaves it unchanged.
    int reads = 0;
    void readValues(std::istream& in, void*) override {
        ++reads;
        char title[100];
        // The title stands before the rows and must be taken off the stream first, or the table
        // would start reading at the tag.
        Read_Tagged_String(in, title, 100);
        readValueTableText(0, in, count, values, 0, VT_ROW_NUMBERS, 3);
    }
    void writeValuesBinary(std::streambuf& channel) const override {
        writeValueTablesBinary(channel);
    }
    void readValuesBinary(std::streambuf& channel, void*) override {
        // The binary form holds the tables without the title, so nothing is skipped here.
        readValueTableBinary(0, channel, count, values, 0, VT_ROW_NUMBERS);
    }
};

// Header word, version, number and name, followed by the values title and two rows. The literal is
// split after \xAE because a hex escape takes in all hex digits that follow, and the 3 would
// become part of it.
const char* layer3 = "TALMURIX\n250\n\xAE" "3\xAF\n\xAE" "Lastfall 3\xAF\n"
                     "\xAE \xAF\n1 1.5 2 3 4\n2 5 6 7 8\n";

TEST(Layers, HeaderUnderAList) {
    Init_Object_Library();
    Folder f;
    std::string p = f.write("L003.TLX", layer3);
    // Versions from 200 up to 300 are accepted here, so the 250 of the layer fits.
    FEViewLayerList list(1, nullptr, "TALMURIX", f.prefix().c_str(), "TALMURIX", 300, 200,
                         nullptr, nullptr);
    FEViewLayerType type(&list, 1, "Lastfall");
    // The constructor already reads the header, which is why number, name and version can be
    // checked without a load.
    FEViewLayer layer(&type, p.c_str(), 0, nullptr);
    EXPECT_TRUE(layer.loadable());
    EXPECT_EQ(layer.getNumber(), 3);
    EXPECT_STREQ(layer.FEViewPartDesc::name, "Lastfall 3");
    EXPECT_EQ(layer.version, 250u);
    std::ifstream in(p, std::ios::binary);
    // A separate stream on the same file shows that the stored position is a plain offset from its
    // start.
    in.seekg(layer.dataPosition);
    EXPECT_EQ(in.peek(), '\n');  // just after the closing »
    std::ifstream opened;
    ASSERT_TRUE(layer.open(opened, 1));  // header mode: right after the version
    char tag[100];
    ASSERT_TRUE(Read_Tagged_String(opened, tag, 100));
    EXPECT_STREQ(tag, "3");
}

TEST(Layers, AVersionOutsideTheListIsRefusedAndTheOwnerKept) {
    Init_Object_Library();
    Message_Recorder r;
    Folder f;
    std::string text = layer3;
    // The header word and its line end take 9 characters, so the version starts at offset 9. 301
    // is one above the highest version the list accepts.
    text.replace(9, 3, "301");
    std::string p = f.write("L003.TLX", text);
    FEViewLayerList list(1, nullptr, "TALMURIX", f.prefix().c_str(), "TALMURIX", 300, 200,
                         nullptr, nullptr);
    FEViewLayerType type(&list, 1, "Lastfall");
    FEViewLayer layer(&type, p.c_str(), 0, nullptr);
    EXPECT_FALSE(layer.loadable());
    // The layer is refused but still knows its type, so it can be named in a message.
    EXPECT_EQ(layer.ownerConst(), &type);
    ASSERT_EQ(r.codes.size(), 1u);
    EXPECT_EQ(r.codes[0], 24577u);
    EXPECT_EQ(r.said[0], "Unzulaessige Version der Eingabedateien (Lastfall 3.00).");
    // A header that cannot be read: 24578; a missing file: silent.
    std::string broken = f.write("L004.TLX", "TALMURIX x");
    // The word is right, but x is no version number, so the header cannot be read to its end.
    FEViewLayer b(&type, broken.c_str(), 0, nullptr);
    FEViewLayer missing(&type, (f.prefix() + "nothing").c_str(), 0, nullptr);
    EXPECT_FALSE(b.loadable());
    EXPECT_FALSE(missing.loadable());
    // The list is the total for three layers: one code for the wrong version, one for the broken
    // header and none for the missing file.
    EXPECT_EQ(r.codes, (std::vector<unsigned>{24577, 24578}));
}

TEST(Layers, Captions) {
    Init_Object_Library();
    FEViewLayer alone;
    // Without an owner there is no type name to show, and a null layer gets the same placeholder.
    EXPECT_STREQ(Layer_Caption(&alone), "?????");
    EXPECT_STREQ(Layer_Caption(nullptr), "?????");
    FEViewLayerType system(nullptr, 0, "System");
    FEViewLayer zero;
    zero.setOwner(&system);
    // Number 0 stands for a type with a single, unnumbered layer: the caption is the type name
    // alone.
    zero.FEViewPartDesc::number = 0;
    EXPECT_STREQ(Layer_Caption(&zero), "System");
    FEViewLayerType lastfall(nullptr, 1, "Lastfall");
    FEViewLayer three;
    three.setOwner(&lastfall);
    three.FEViewPartDesc::number = 3;
    EXPECT_STREQ(Layer_Caption(&three), "Lastfall 3");
}

TEST(Layers, TheCacheServesALayerAfterItsFileIsGone) {
    Init_Object_Library();
    Binary_Ok = true;
    Message_Recorder r;
    Folder f;
    std::string p = f.write("L003.TLX", layer3);
    std::filebuf cache;
    // Opening for reading and writing alone would fail on a file that does not exist; trunc
    // creates it.
    ASSERT_TRUE(cache.open(f.dir / "TLQZ.TMP", std::ios::in | std::ios::out | std::ios::binary |
                                                    std::ios::trunc));
    FEViewLayerType type(nullptr, 1, "Lastfall");
    FEViewLayer layer(&type, p.c_str(), 0, &cache);
    ASSERT_TRUE(layer.loadable());
    Test_World w;
    ASSERT_TRUE(layer.load(&w));
    // Indices start at 0: table 0, row 1, value 3 is the last number of the second line.
    EXPECT_EQ(w.valueAt(0, 1, 3, nullptr), 8.0f);
    EXPECT_TRUE(layer.cacheValues(&w));
    EXPECT_FALSE(layer.cacheValues(&w));  // once per channel
    // With the file gone, the next load can succeed from the cache alone.
    fs::remove(p);
    // A new world, so that the values checked below cannot be left over from the first load.
    Test_World fresh;
    ASSERT_TRUE(layer.load(&fresh));
    EXPECT_EQ(fresh.reads, 0);  // not from the file
    EXPECT_EQ(fresh.valueAt(0, 0, 0, nullptr), 1.5f);
    EXPECT_EQ(fresh.valueAt(0, 1, 3, nullptr), 8.0f);
    EXPECT_TRUE(r.codes.empty());

    // With the flag down the file is read, the cache failure a warning.
    f.write("L003.TLX", layer3);
    // A lowered flag makes the read from the cache count as failed, though the channel still holds
    // the values. The layer then falls back to its file.
    Binary_Ok = false;
    Test_World fromFile;
    EXPECT_TRUE(layer.load(&fromFile));
    EXPECT_EQ(fromFile.reads, 1);
    EXPECT_EQ(fromFile.valueAt(0, 1, 2, nullptr), 7.0f);
    EXPECT_EQ(r.codes, (std::vector<unsigned>{24579}));
    // The flag is global; left down, it would make cache reads in later tests fail.
    Binary_Ok = true;
}

TEST(Layers, AFileThatVanishedIsFatal) {
    Init_Object_Library();
    // The viewer's file error texts, which an earlier viewer run in this process let go.
    Register_Viewer_File_Errors();
    Folder f;
    std::string p = f.write("L003.TLX", layer3);
    FEViewLayerType type(nullptr, 1, "Lastfall");
    FEViewLayer layer(&type, p.c_str(), 0, nullptr);
    // Removed after the constructor has read the header, so the layer is loadable and the failure
    // comes from opening the file for its values.
    fs::remove(p);
    Test_World w;
    // No recorder is installed here, as it would let the call return. The exit takes place in a
    // child process, and the pattern is matched against its error output.
    EXPECT_EXIT(layer.loadFromFile(&w), testing::ExitedWithCode(3),
                "TLXERR: Fehler bei der Dateieroeffnung \\(Lastfall 3\\)\\.");
}

std::string Layer_File(int number, const char* title) {
    // Word and version share a line here, while the layer text above puts them on two; the reader
    // accepts both.
    return "TALMURIX 250\n\xAE" + std::to_string(number) + "\xAF\n\xAE" + title + "\xAF\n";
}

TEST(LayerLists, IndexFileWithASubList) {
    Init_Object_Library();
    Folder f;
    f.write("nw1.tlx", Layer_File(2, "Erste"));
    // Rows nest: the first opens sub-list 4, the second layer type 5 inside it, the third names a
    // single layer file, and the three -1 close type, sub-list and main list. \x84 is cut off from
    // chen because c is a hex digit.
    f.write("QZIX.DEF", std::string("TALMURIX 300\n0 4 \xAENachweise\xAF \xAE" "Bemessung\xAF\n"
                                    "1 5 \xAE" "Fl\x84" "chen\xAF\n0 \xAEnw1.tlx\xAF\n-1\n-1\n-1\n"));
    FEViewLayerList main(1, nullptr, "TALMURIX", f.prefix().c_str(), "TALMURIX", 300, 200, nullptr,
                         nullptr);
    EXPECT_EQ(main.scanFiles("qzix.def"), 1);  // found in any case
    ASSERT_EQ(main.size(), 1);
    // Members come back as a general type; the cast by descriptor gives null if the entry is of
    // another class, which the next check catches.
    auto* sub = static_cast<FEViewLayerList*>(main.memberAt(0)->castTo(&FEViewLayerList::descriptor));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getNumber(), 4);
    EXPECT_STREQ(sub->word, "Nachweise");
    EXPECT_STREQ(sub->FEViewPartDesc::name, "Bemessung");
    ASSERT_EQ(sub->size(), 1);
    auto* type = static_cast<FEViewLayerType*>(sub->memberAt(0)->castTo(&FEViewLayerType::descriptor));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getNumber(), 5);
    EXPECT_STREQ(type->FEViewPartDesc::name, "Fl\x84" "chen");  // Flächen
    ASSERT_EQ(type->size(), 1);
    auto* layer = static_cast<FEViewLayer*>(type->memberAt(0)->castTo(&FEViewLayer::descriptor));
    EXPECT_EQ(layer->getNumber(), 2);
    // The layer sits two levels down, so the count has to go through the sub-list and its type.
    EXPECT_EQ(main.loadableLayerCount(), 1);
    EXPECT_EQ(main.firstLoadableLayer(), layer);
    char caption[100];
    // Flag 1 adds the list's name in brackets after its word.
    Format_Layer_Name(layer, caption, 100, 1);
    EXPECT_STREQ(caption, "Nachweise [Bemessung]: Fl\x84" "chen 2");
}

TEST(LayerLists, CaptionsWithAndWithoutNames) {
    Init_Object_Library();
    FEViewLayerList main(1, nullptr, "TALMURIX", "/tmp/", "TALMURIX", 300, 200, nullptr, nullptr);
    FEViewLayerList* sub = main.addSubList(4, "Nachweise", "Bemessung", nullptr, nullptr);
    ASSERT_NE(sub, nullptr);
    // Passing the list as owner gives the type its way up, which captions follow; addMember gives
    // the list its way down to the type. Both links are needed.
    auto* type = new FEViewLayerType(sub, 1, "Lastfall");
    ASSERT_TRUE(sub->addMember(type));
    auto* layer = new FEViewLayer();
    layer->setOwner(type);
    layer->FEViewPartDesc::number = 2;
    ASSERT_TRUE(type->addMember(layer));
    char b[100];
    struct Case {
        int number;
        int flags;
        const char* caption;
    };
    // A number of 0 drops the type as well as the number, and the caption ends with the list.
    const Case cases[] = {
        {2, 1, "Nachweise [Bemessung]: Lastfall 2"},
        {2, 0, "Nachweise: Lastfall 2"},
        {0, 1, "Nachweise [Bemessung]"},
    };
    for (const Case& k : cases) {
        layer->FEViewPartDesc::number = k.number;
        // The result is the length of the caption without the terminating zero.
        EXPECT_EQ(Format_Layer_Name(layer, b, 100, k.flags), int(std::strlen(k.caption)));
        EXPECT_STREQ(b, k.caption);
    }
    layer->FEViewPartDesc::number = 2;
    // The name is released before the pointer is cleared; clearing it alone would lose the string.
    Free_String(type->FEViewPartDesc::name);
    type->FEViewPartDesc::name = nullptr;
    Format_Layer_Name(layer, b, 100, 1);
    // With no type name to use, the caption falls back to a general word before the number.
    EXPECT_STREQ(b, "Nachweise [Bemessung]Ergebnissatz 2");
    // Ten bytes hold nine characters and the terminating zero, which is just the length of the
    // first word.
    Format_Layer_Name(layer, b, 10, 1);  // cut to the buffer
    EXPECT_STREQ(b, "Nachweise");
    Format_List_Path(sub, b, 100, 0);
    EXPECT_STREQ(b, "Nachweise");
}

TEST(LayerLists, LayersAreFoundCaseInsensitivelyAndSortedByNumber) {
    Init_Object_Library();
    Folder f;
    // Found by name in the order a, b, c: numbers 3, 1, 2.
    f.write("La.tlx", Layer_File(3, "C"));
    f.write("Lb.TLX", Layer_File(1, "A"));
    f.write("lc.tlx", Layer_File(2, "B"));
    // Matches the pattern and has a valid version, so the header word alone decides that it is
    // left out.
    f.write("Lx.tlx", "OTHER 250\n\xAE" "9\xAF\n");  // wrong header word: dropped
    Message_Recorder r;
    FEViewLayerList main(1, nullptr, "TALMURIX", f.prefix().c_str(), "TALMURIX", 300, 200,
                         nullptr, nullptr);
    // The last argument says that a file holds one layer. The pattern is joined to the prefix and
    // matches names in upper and lower case.
    FEViewLayerType* type = main.addLayerType(1, "Lastfall", "L*.TLX", false);
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->size(), 3);
    // Members stand in the order of their numbers 1, 2, 3, not in the order in which the files
    // were found.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(type->memberAt(i)->getNumber(), i + 1);
    // A multi-layer file of three blocks (the scan ends at the first empty line).
    f.write("M.tlx", Layer_File(7, "X") + "data\n" + Layer_File(5, "Y") + Layer_File(6, "Z") +
                         "\n" + Layer_File(8, "after the end"));
    FEViewLayerType* multi = main.addLayerType(2, "Kombi", "m.tlx", true);
    ASSERT_NE(multi, nullptr);
    // Layers 7, 5 and 6 come from the one file and are sorted to 5, 6, 7; number 8 stands behind
    // the empty line and is not reached.
    ASSERT_EQ(multi->size(), 3);
    EXPECT_EQ(multi->memberAt(0)->getNumber(), 5);
    EXPECT_EQ(multi->memberAt(2)->getNumber(), 7);
    Test_World w;
    w.count = 0;
    auto* seven = static_cast<FEViewLayer*>(multi->memberAt(2)->castTo(&FEViewLayer::descriptor));
    std::ifstream in;
    // Mode 0 goes to the layer's own data. For 7, which ended up last but is the first block, that
    // is the line right after its header.
    ASSERT_TRUE(seven->open(in, 0));
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "data");
}

// Each pair holds the layer left and the layer chosen, in the order of the calls; null stands for
// none.
std::vector<std::pair<FEViewLayer*, FEViewLayer*>> calls;
FEViewLayer* Refuse = nullptr;

FEViewLayer* Record_Change(FEViewLayer* prev, FEViewLayer* next) {
    calls.push_back({prev, next});
    // The returned layer is the one that becomes current, so giving back prev refuses the change.
    // The test for a null next is needed because Refuse is usually null too, and a change to no
    // layer would otherwise be turned down.
    return next && next == Refuse ? prev : next;
}

TEST(LayerLists, TheCallbackDecidesTheCurrentLayer) {
    Init_Object_Library();
    calls.clear();
    // On the heap so that the test decides when the list goes and can look at the calls its
    // destructor makes.
    auto* main = new FEViewLayerList(1, nullptr, "TALMURIX", "/tmp/", "TALMURIX", 300, 200,
                                     nullptr, Record_Change);
    EXPECT_EQ(calls.size(), 1u);  // (none, none) at construction
    FEViewLayerList* sub = main->addSubList(4, "Nachweise", "Bemessung", nullptr, nullptr);
    auto* type = new FEViewLayerType(sub, 1, "Lastfall");
    sub->addMember(type);
    auto* a = new FEViewLayer();
    auto* b = new FEViewLayer();
    for (FEViewLayer* l : {a, b}) {
        l->setOwner(type);
        type->addMember(l);
    }
    // Drops the calls made while the lists were set up, so the counts below start at zero.
    calls.clear();
    // The result is the layer that was current before the call, so the first choice gives null.
    EXPECT_EQ(sub->setCurrentLayer(a), nullptr);
    EXPECT_EQ(sub->setCurrentLayer(a), a);  // the same choice again: no call
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(sub->currentLayer, a);
    // The choice was made in the sub-list and is passed up, so that both lists name the same
    // layer.
    EXPECT_EQ(main->currentLayer, a);
    // A refused change leaves every list naming the layer that stays current.
    Refuse = b;
    sub->setCurrentLayer(b);
    // A refused change has reached the callback as well and counts as the second call.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(sub->currentLayer, a);
    EXPECT_EQ(main->currentLayer, a);
    // Lifted before the same choice is repeated, which now goes through.
    Refuse = nullptr;
    sub->setCurrentLayer(b);
    EXPECT_EQ(main->currentLayer, b);
    EXPECT_EQ(type->currentIndex, 0);  // the layer left was the first
    calls.clear();
    delete main;  // each list tells its callback that its current layer goes
    ASSERT_FALSE(calls.empty());
    // The last call names no successor, so the receiver is not left holding a layer that is about
    // to be deleted.
    EXPECT_EQ(calls.back().second, nullptr);
}

// The files the chain writes for examples/square.
TEST(RealFiles, TheChainsSystemAndLayerFiles) {
    Init_Object_Library();
    Binary_Ok = true;
    // The path is empty if the chain could not be run; the test then stops before it looks for
    // files.
    std::string dir = Run_Square_Example();
    ASSERT_FALSE(dir.empty()) << "the calculation chain did not run";
    Message_Recorder r;
    // The system file in header mode: version 300, then the root object's class tag.
    FEViewLayer syst((dir + "/QUADsyst.tlx").c_str(), "TALMURIX", 0, nullptr);
    ASSERT_TRUE(syst.loadable());
    EXPECT_EQ(syst.version, 300u);
    std::ifstream in;
    ASSERT_TRUE(syst.open(in, 1));
    char root[100];
    ASSERT_TRUE(Read_Tagged_String(in, root, 100));
    EXPECT_STREQ(root, "FEPlate3DView");

    // The load case layer, found by the list's pattern.
    FEViewLayerList main(1, nullptr, "TALMURIX", (dir + "/QUAD").c_str(), "TALMURIX", 300, 200,
                         nullptr, nullptr);
    FEViewLayerType* type = main.addLayerType(1, "Lastfall", "L*.TLX", false);
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->size(), 1);
    auto* layer = static_cast<FEViewLayer*>(type->memberAt(0)->castTo(&FEViewLayer::descriptor));
    EXPECT_TRUE(layer->loadable());
    EXPECT_EQ(layer->getNumber(), 1);
    EXPECT_STREQ(layer->FEViewPartDesc::name, "Nutzlast");
    Test_World w;
    // The table reader takes its size from these two members, so they must match the file before
    // the load: 81 rows with 18 values each.
    w.count = 81;
    w.values = 18;
    ASSERT_TRUE(layer->loadFromFile(&w));
    EXPECT_TRUE(r.codes.empty());
    // An independent split of the same lines: after the title line, 81 lines of a row number
    // and 18 numbers.
    std::ifstream raw(dir + "/QUADL001.tlx", std::ios::binary);
    std::string line;
    // Passes over four lines, the last of them the title line, so that the next one read is row 1.
    for (int i = 0; i < 4; ++i) std::getline(raw, line);
    for (int e = 0; e < 81; ++e) {
        ASSERT_TRUE(std::getline(raw, line));
        std::istringstream split(line);
        int row = 0;
        split >> row;
        EXPECT_EQ(row, e + 1);
        for (int c = 0; c < 18; ++c) {
            double v = 0;
            split >> v;
            // The float comparison allows a few units in the last place, so a tiny number and 0
            // would count as different. Values below 1e-20 are therefore taken as 0 on this side.
            if (std::abs(v) < 1e-20) v = 0;
            EXPECT_FLOAT_EQ(w.valueAt(0, e, c, nullptr), float(v)) << e << " " << c;
        }
    }
}

} // namespace

namespace {

TEST(LayerLists, MutatedIndexFilesFailCleanly) {
    Init_Object_Library();
    // A valid index to start from: a sub-list with a type that has a single file and a multi-layer
    // file, then a second type in the main list. Each level is closed by its own -1.
    Message_Recorder r;
    const std::string index = "0 4 \xAENachweise\xAF \xAE" "Bemessung\xAF\n1 5 \xAE" "F\xAF\n"
                              "0 \xAEnw1.tlx\xAF\n2 \xAEm.tlx\xAF\n-1\n-1\n1 6 \xAEG\xAF\n-1\n-1\n";
    // The fixed seed gives the same sequence of damaged inputs in each run, so a failure can be
    // repeated.
    std::mt19937 rng(79);
    for (int i = 0; i < 100000; ++i) {
        // A new list per round keeps one damaged index from affecting the next, and its destructor
        // has to cope with whatever was built. Errors raised on the way go to the recorder.
        FEViewLayerList main(1, nullptr, "TALMURIX", "/nonexistent/", "TALMURIX", 300, 200,
                             nullptr, nullptr);
        std::istringstream in(Mutated(index, rng));
        Read_Layer_Index(in, &main, main.prefix, nullptr, main.headerWord);
        // The prefix names a folder that does not exist, so even an index that is still valid
        // gives no loadable layer.
        EXPECT_EQ(main.loadableLayerCount(), 0);
    }
}

} // namespace

namespace {

TEST(LayerLists, StreamForms) {
    Init_Object_Library();
    Folder f;
    f.write("L002.TLX", Layer_File(2, "Zwei"));
    FEViewLayerList main(1, "W", "TALMURIX", f.prefix().c_str(), "TALMURIX", 300, 200, nullptr,
                         nullptr);
    std::ostringstream out;
    main.storeText(out);
    // The form ends with the highest and lowest version and the number of type rows, here 0. The
    // word W passed to the constructor does not appear in it.
    EXPECT_EQ(out.str(), "\xAE" "1\xAF\n\xAETALMURIX\xAF\n\xAE" + f.prefix() +
                             "\xAF\xAETALMURIX\xAF 300 200 0\n");
    // Read back with one type row: the type finds its layer under the prefix.
    std::string text = out.str();
    // The text ends in a 0 and a line end, so the 0 is at size - 2. It becomes a count of 1
    // followed by one type row, and the old line end closes that row.
    text.replace(text.size() - 2, 1, "1\n1 \xAE" "Lastfall\xAF \xAEL*.TLX\xAF");
    std::istringstream in(text);
    FEViewLayerList back(in);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(back.maxVersion, 300);
    EXPECT_EQ(back.minVersion, 200);
    EXPECT_EQ(back.word, nullptr);  // not part of the form
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.loadableLayerCount(), 1);
    // Binary: nothing is written, a read gives an empty list.
    Binary_Ok = true;
    std::stringbuf c;
    main.storeBinary(c);
    EXPECT_EQ(c.str(), "");
    // Reads from the channel that received nothing; an empty channel must not count as a read
    // error, as the flag below confirms.
    FEViewLayerList empty(c);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_TRUE(Binary_Ok);
}

} // namespace
