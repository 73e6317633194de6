// The layer information command on a QZLB keyed file of its own, the class check of the
// layer's owner, and the viewer mode word.
#include "talmurix/viewmodel/tlx_layerinfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "vemowin/input.h"
#include "vemowin/store.h"
#include "workfile.h"

namespace {

// Runs the layer information command against keyed records in a temporary work folder and reads
// its effect from the log or from the list it puts out. The fixture redirects environment, work
// folder and error handler for each test and puts them back afterwards. Further tests cover the
// system information, the viewer mode word and the buttons that repeat while held. These work on
// global viewer state, which each test returns to its former or neutral value.
unsigned last_code = 0;
int32_t Record_Error(ErrorRecord* r) {
    last_code = r->code;
    return 0;
}

class LayerInfo : public ::testing::Test {
protected:
    std::string dir, temp, log;
    ErrorHandler saved = nullptr;
    // Optional, so that they come into being in SetUp, before the variables are overwritten, and
    // are given up in TearDown instead of with the fixture object.
    std::optional<Kept_Env> kept_temp, kept_log;
    void SetUp() override {
        kept_temp.emplace("TEMP");
        kept_log.emplace("VEMO_LOG");
        char templ[] = "/tmp/tlxlayerinfoXXXXXX";
        dir = mkdtemp(templ);
        temp = dir + "/temp";
        std::filesystem::create_directories(temp);
        log = dir + "/log";
        setenv("TEMP", temp.c_str(), 1);
        setenv("VEMO_LOG", log.c_str(), 1);
        setenv("VEMO_HEADLESS", "1", 1);
        // The folder is passed with its closing slash, in the same form as the empty string that
        // resets it.
        Set_Work_Folder((dir + "/").c_str());
        saved = Set_Error_Handler(Record_Error);
        last_code = 0;
    }
    void TearDown() override {
        Set_Error_Handler(saved);
        Set_Work_Folder("");
        kept_log.reset();
        kept_temp.reset();
        // Comes last, when nothing refers to the folder any more.
        std::filesystem::remove_all(dir);
    }
    void Record(int type, const char* key, const std::string& text) {
        int h = QRNKeyFileOpen((dir + "/QZLB").c_str());
        // An ASSERT that fails here ends this helper but not the test that called it.
        ASSERT_GE(h, 0);
        QRNKeyData cursor{};
        ASSERT_EQ(QRNKeyFileNew(h, type, key, &cursor), 0);
        ASSERT_EQ(QRNKeyFileWrite(&cursor, text.data(), int64_t(text.size())), int64_t(text.size()));
        // Written out and closed at once, because the command opens the file by itself and must
        // find the record there.
        QRNKeyFileFlush(h);
        QRNKeyFileClose(h);
    }
    std::string Log() const {
        std::ifstream in(log);
        std::stringstream ss;
        // If there is no log yet, nothing is copied and the result is an empty string, which tests
        // use to show that nothing was reported.
        ss << in.rdbuf();
        return ss.str();
    }
};

// Layer 12, "Lastfall zwölf", of the type.
void Layer_12_Of(FEViewLayer& layer, FEViewLayerType& type) {
    layer.FEViewPartDesc::number = 12;
    layer.setName("Lastfall zw\x94lf");  // Lastfall zwölf
    layer.setOwner(&type);
}

TEST(LayerInfoKeys, TypeAndKeyOfTheRecord) {
    struct Case {
        int32_t type, number, record;
        // The record type is the layer type plus 100. The key is the layer number set right in ten
        // characters, so 1234567890 fills it without a blank.
        const char* key;
    } cases[] = {{3, 12, 103, "        12"}, {1, 0, 101, "         0"}, {27, 1234567890, 127, "1234567890"}};
    for (const Case& c : cases) {
        // Ten characters and the terminating zero.
        char key[11];
        Layer_Information_Key(c.number, key);
        EXPECT_STREQ(key, c.key);
        EXPECT_EQ(Layer_Information_Type(c.type), c.record);
    }
}

TEST_F(LayerInfo, TheRecordOfTheLayerIsShownAsAnOutputListAndItsCopyRemoved) {
    Record(103, "        12", "Maximalwerte\nZeile zwei\n");
    // A neighbour with the same record type, so the layer has to be found by its key and not just
    // by type 103.
    Record(103, "        13", "andere Schicht\n");
    FEViewLayerType type(nullptr, 3, "Verschiebungen");
    FEViewLayer layer;
    Layer_12_Of(layer, type);
    Show_Layer_Information(&layer);
    // Either trace is enough: a PDF named after the layer, with the blank turned into an
    // underscore, or the table's entry in the log.
    EXPECT_TRUE(std::filesystem::exists(temp + "/Lastfall_zw\x94lf.pdf") ||
                Log().find("[Tabelle: Lastfall zw") != std::string::npos)
        << Log();
    EXPECT_FALSE(std::filesystem::exists(dir + "/QZLB.TMP"));
    EXPECT_EQ(Log().find("Fehler beim Lesen"), std::string::npos);
    // A layer without record: the message with the title and the name.
    layer.FEViewPartDesc::number = 14;
    Show_Layer_Information(&layer);
    EXPECT_NE(Log().find("Fehler beim Lesen der Informationen:"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Verschiebungen Verschiebungen 14:"), std::string::npos) << Log();
    // Cuts the link to the type while both objects still exist.
    layer.setOwner(nullptr);
}

TEST_F(LayerInfo, WithoutTheFileTheMessageAndAnOwnerThatIsNoTypeTheClassError) {
    FEViewLayerType type(nullptr, 3, "Verschiebungen");
    FEViewLayer layer;
    layer.FEViewPartDesc::number = 0;
    layer.setName("Eigengewicht");
    layer.setOwner(&type);
    Show_Layer_Information(&layer);
    EXPECT_NE(Log().find("Fehler beim Lesen der Informationen: | Verschiebungen | Eigengewicht"),
              std::string::npos)
        << Log();
    FEViewLayer other;
    // A layer is a valid owner object but not a layer type, so the class check must stop the
    // command.
    layer.setOwner(&other);
    const std::string before = Log();
    Show_Layer_Information(&layer);
    EXPECT_EQ(last_code, 0x2004u);
    // The unchanged log shows that the command ended at the error and added no message of its own.
    EXPECT_EQ(Log(), before);
    layer.setOwner(nullptr);
    // A null layer is accepted and has no effect.
    Show_Layer_Information(nullptr);
}

TEST_F(LayerInfo, TheCurrentLayerOfTheListIsShownAndWithoutOneNothing) {
    Record(103, "        12", "Maximalwerte\n");
    FEViewLayerType type(nullptr, 3, "Verschiebungen");
    FEViewLayer layer;
    Layer_12_Of(layer, type);
    // A copy of the frame record taken before its pointers are turned to local objects. The checks
    // in this test do not end it early, so the restoring lines at the end are reached.
    const Viewer_Frame_Record saved = Viewer_Frame;
    Viewer_Frame.layerList = nullptr;
    Viewer_Frame.currentLayer = nullptr;
    Show_Current_Layer_Information();
    EXPECT_EQ(Log(), "");
    FEViewLayerList list;
    list.currentLayer = &layer;
    // The frame's own layer is still null here, so what is shown must come from the list.
    Viewer_Frame.layerList = &list;
    Show_Current_Layer_Information();
    EXPECT_TRUE(std::filesystem::exists(temp + "/Lastfall_zw\x94lf.pdf") ||
                Log().find("[Tabelle: Lastfall zw") != std::string::npos)
        << Log();
    EXPECT_EQ(Log().find("Fehler beim Lesen"), std::string::npos);
    // The frame's layer when the list has none current: layer 13 has no record.
    list.currentLayer = nullptr;
    FEViewLayer other;
    other.FEViewPartDesc::number = 13;
    other.setName("dreizehn");
    other.setOwner(&type);
    // Now the list has no current layer and the frame has one. The missing record for 13 makes the
    // choice visible, since the message names the layer.
    Viewer_Frame.currentLayer = &other;
    Show_Current_Layer_Information();
    EXPECT_NE(Log().find("Fehler beim Lesen der Informationen: | Verschiebungen Verschiebungen 13: | dreizehn"),
              std::string::npos)
        << Log();
    Viewer_Frame.layerList = saved.layerList;
    Viewer_Frame.currentLayer = saved.currentLayer;
    layer.setOwner(nullptr);
    other.setOwner(nullptr);
}

// A system world that counts how often its information is asked for, and in which mode.
struct Counting_World : FEViewWorld {
    // Starts at -1, a mode the command does not use, so that the check on the mode proves a call
    // took place.
    int shown = 0, mode = -1;
    bool showInfo(int m, void*) override {
        ++shown;
        mode = m;
        return true;
    }
};

TEST(SystemInfo, TheSystemWorldShowsItsInformationWhenThereIsOne) {
    FEViewWorld* saved = Viewer_Frame.systemWorld;
    Viewer_Frame.systemWorld = nullptr;
    Show_System_Info();  // nothing to show, nothing happens
    Counting_World world;
    Viewer_Frame.systemWorld = &world;
    Show_System_Info();
    EXPECT_EQ(world.shown, 1);
    EXPECT_EQ(world.mode, 2);  // as the object information shows it
    Viewer_Frame.systemWorld = saved;
}

TEST(ViewerMode, StoresTheWord) {
    EXPECT_EQ(Get_Viewer_Mode(), 0);
    Set_Viewer_Mode(1);
    EXPECT_EQ(Get_Viewer_Mode(), 1);
    // The word is global and the test expects 0 at its start, so it is set back.
    Set_Viewer_Mode(0);
}

}  // namespace

namespace {

// A test clock: the pause advances it, and the button is let go once the hold is over.
int64_t test_now = 0;
// Length of the simulated hold in milliseconds, set anew for each case.
int64_t hold_ms = 0;
std::vector<std::pair<int64_t, double>> redraws;
double first = 0, second = 0;
// Different sizes and signs, so that a handler which takes the wrong step or the wrong value gives
// a wrong sum.
const double firstStep = 5, secondStep = -10;
int64_t Test_Clock() {
    return test_now;
}
void Test_Pause(int ms) {
    test_now += ms;
    // Clearing the button here makes the release depend on the test clock alone and not on how
    // fast the machine is.
    if (test_now >= hold_ms) M_LEFT = 0;
}
void Record_Redraw(void*) {
    redraws.push_back({test_now, first + second});
}

TEST(HoldToRepeat, StepsEvery70MsOfTheClockWithARedrawEach) {
    setenv("VEMO_HEADLESS", "1", 1);
    // The button is pressed and stays held (its release is far off); the test clock lets it go.
    const std::string script = "/tmp/tlxrepeat_" + std::to_string(getpid());
    std::ofstream(script) << "press 10 10\nsleep 100000\nrelease 10 10\n";
    RepeatValues v = {&first, &firstStep, &second, &secondStep, Record_Redraw, nullptr};
    // The repeat code works on the address of this local record, so it is withdrawn before the
    // test returns.
    Set_Repeat_Values(&v);
    Set_Repeat_Clock(Test_Clock, Test_Pause);
    struct Case {
        void (*handler)();
        int64_t hold;
        std::vector<int64_t> at;
        double firstAfter, secondAfter;
    } cases[] = {
        {Repeat_First_Angle_Up, 200, {0, 70, 140}, 15, 0},
        {Repeat_First_Angle_Down, 50, {0}, -5, 0},
        {Repeat_Second_Angle_Up, 71, {0, 70}, 0, -20},
        {Repeat_Second_Angle_Down, 140, {0, 70, 140}, 0, 30},
    };
    // Steps fall at 0, 70, 140 and so on while the hold lasts. A hold of 200 gives three, as 210
    // would be too late: 3 * 5 = 15. A hold of 140 also gives three, because a step due at the
    // moment of release still counts: 3 * 10 = 30.
    for (const Case& c : cases) {
        first = second = 0;
        redraws.clear();
        test_now = 0;
        hold_ms = c.hold;
        // Script and input state are set again for each case, so the press is played from the
        // start.
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
        c.handler();
        std::vector<int64_t> at;
        for (auto& r : redraws) at.push_back(r.first);
        EXPECT_EQ(at, c.at) << c.hold;
        EXPECT_DOUBLE_EQ(first, c.firstAfter);
        EXPECT_DOUBLE_EQ(second, c.secondAfter);
        // It waited between the polls: the clock moved by pauses of at most 10 ms.
        EXPECT_GE(test_now, c.hold);
        // The last pause begins before the hold is over and lasts at most 10 ms, so the clock
        // stays below hold + 11.
        EXPECT_LT(test_now, c.hold + 11);
    }
    Set_Repeat_Clock(nullptr, nullptr);
    Set_Repeat_Values(nullptr);
    unsetenv("VEMO_INPUT_SCRIPT");
    plat::Input_Reset();
    // The button state is global and is left released for whatever runs next.
    M_LEFT = 0;
    unlink(script.c_str());
}

}  // namespace
