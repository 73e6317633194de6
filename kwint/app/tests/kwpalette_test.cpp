// The palette block: the selection bits, the palette's field before its start and after its
// window went, the commands a palette leaves, and the environment's global data block.
#include "kwint/app/kwpalette.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <chrono>
#include <cstring>
#include <thread>

#include "kwint/app/kwmsgline.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace {

// The TEMP folder of this process's tests: the block is made once per run, so all tests of the
// process share it; it goes when the process ends.
const std::string& Palette_Temp() {
    static const std::string temp = [] {
        const std::string t = "/tmp/kwpalette-" + std::to_string(getpid());
        std::filesystem::create_directories(t);
        std::atexit(
            [] { std::filesystem::remove_all("/tmp/kwpalette-" + std::to_string(getpid())); });
        return t;
    }();
    return temp;
}

class KwintPaletteBlock : public KwintTest {
  protected:
    unsigned char* block = nullptr; // the test's own view of the block
    pid_t palette = 0;              // the process that plays a palette
    void SetUp() override {
        KwintTest::SetUp();
        const std::string temp = Palette_Temp();
        std::filesystem::remove(temp + "/TARNOLE.args");
        setenv("TEMP", temp.c_str(), 1);
        Read_User_Settings();
        Reset_Message_Line();
        // The block exists once a palette is started (its program is not installed here).
        Start_Modelling_Palette_Tool();
        void* m = OpenFileMappingA("UVAL3DKWINT_FILEMAPPINGOBJECT");
        ASSERT_NE(m, nullptr);
        block = static_cast<unsigned char*>(MapViewOfFile(m, 128));
        ASSERT_NE(block, nullptr);
    }
    void TearDown() override {
        End_Palette();
        KwintTest::TearDown();
    }
    void Put(int at, int32_t v) {
        for (int k = 0; k < 4; ++k)
            block[at + k] = uint8_t(uint32_t(v) >> (8 * k));
    }
    int32_t Get(int at) const {
        return int32_t(uint32_t(block[at]) | uint32_t(block[at + 1]) << 8 |
                       uint32_t(block[at + 2]) << 16 | uint32_t(block[at + 3]) << 24);
    }
    // A child process plays the modelling palette: its window registered, its handle in field 4.
    void Palette_Alive() {
        palette = fork();
        if (palette == 0) {
            QRNRegisterWindow("TARNOLE");
            for (;;)
                pause();
        }
        for (int i = 0; i < 500 && !IsWindow(int(palette)); ++i)
            usleep(2000);
        ASSERT_EQ(IsWindow(int(palette)), 1);
        Put(Palette_Modelling_Window, int32_t(palette));
    }
    void End_Palette() {
        if (palette <= 0) return;
        kill(palette, SIGKILL);
        waitpid(palette, nullptr, 0);
        palette = 0;
    }
    void Command(int code) {
        Put(Palette_Command_Code, code);
        Put(Palette_Command_Flag, 1);
        Poll_Palette_Command();
    }
};

TEST(KwintPaletteBits, FromTheSelectedPointsAndLinesAndTheViewMode) {
    const struct {
        int points, lines, view_mode, bits;
    } cases[] = {
        {0, 0, 0, 0x00}, {1, 0, 0, 0x01}, {2, 0, 0, 0x05}, {0, 1, 0, 0x06}, {0, 2, 0, 0x26},
        {1, 2, 2, 0x3F}, {2, 0, 2, 0x15}, {1, 1, 0, 0x07}, {0, 3, 2, 0x26},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compute_Palette_Selection_Bits(c.points, c.lines, c.view_mode), c.bits)
            << c.points << " " << c.lines << " " << c.view_mode;
}

TEST_F(KwintPaletteBlock, SelectionBitsAreWrittenOnlyWhenTheyChange) {
    Palette_Alive();
    Services().points = 2;
    Update_Palette_Selection_Bits(0);
    EXPECT_EQ(Get(Palette_Selection_Bits), 0x05);
    const int flushes = plat::Mapping_Flush_Count();
    Update_Palette_Selection_Bits(0);
    EXPECT_EQ(plat::Mapping_Flush_Count(), flushes);
    Services().points = 1, Services().lines = 2;
    Set_View_Mode(2);
    Update_Palette_Selection_Bits(0);
    EXPECT_EQ(Get(Palette_Selection_Bits), 0x3F);
    EXPECT_GT(plat::Mapping_Flush_Count(), flushes);
    // The edit mode goes to the block with the bits.
    Update_Palette_Edit_Mode();
    EXPECT_EQ(Get(Palette_Edit_Mode), 2);
}

TEST_F(KwintPaletteBlock, WithoutALivePaletteNothingIsWrittenUnlessForced) {
    Services().points = 2;
    Put(Palette_Selection_Bits, 0);
    Update_Palette_Selection_Bits(0);
    EXPECT_EQ(Get(Palette_Selection_Bits), 0);
    Update_Palette_Selection_Bits(1);
    EXPECT_EQ(Get(Palette_Selection_Bits), 0x05);
}

TEST_F(KwintPaletteBlock, AWindowGoneFromTheRegistryClearsItsField) {
    Put(Palette_Modelling_Window, 999999); // no such process
    EXPECT_EQ(Modelling_Palette_Alive(), 0);
    EXPECT_EQ(Get(Palette_Modelling_Window), 0);
    Palette_Alive();
    EXPECT_EQ(Modelling_Palette_Alive(), 1);
    End_Palette();
    EXPECT_EQ(Modelling_Palette_Alive(), 0);
    EXPECT_EQ(Get(Palette_Modelling_Window), 0);
}

TEST_F(KwintPaletteBlock, CommandsRunAndTheFlagIsCleared) {
    Palette_Alive();
    // Mirroring only in plane mode.
    Command(54);
    EXPECT_EQ(Get(Palette_Command_Flag), 0);
    EXPECT_EQ(std::string(Message_Line_Text()),
              "Spiegelungen k\x94nnen nur im Ebenenmodus ausgef\x81hrt werden!");
    EXPECT_EQ(Service_Call_Count("Mirror_Modelling_Objects"), 0);
    const struct {
        int code, points, lines, modellable, plane;
        const char* call;    // the command reached, or none
        const char* message; // the message line's text, or none
    } cases[] = {
        {1, 0, 0, 0, 0, "Create_Points_Numerically()", nullptr},
        {2, 0, 0, 0, 0, "Create_Lines_Manually()", nullptr},
        {5, 0, 0, 0, 0, "Import_Lines_And_Points()", nullptr},
        {9, 0, 0, 0, 2, "Create_Circle()", nullptr},
        {51, 0, 0, 0, 0, nullptr, "Es sind aktuell weder Punkte noch Linien ausgew\x84hlt!"},
        {51, 3, 0, 3, 0, "Move_Modelling_Objects(\"Objekte verschieben\", 1, 255, 3, 0)", nullptr},
        {52, 0, 1, 0, 0, "Rotate_Modelling_Objects(\"Objekte drehen\", 1, 255, 0, 0)", nullptr},
        {53, 1, 0, 1, 0, nullptr, "Es sind aktuell keine skalierbaren Objekte ausgew\x84hlt!"},
        {54, 2, 0, 2, 2, "Mirror_Modelling_Objects(\"Objekte spiegeln\", 1, 255, 2, 0)", nullptr},
        {55, 2, 0, 2, 0, nullptr,
         "Ausrichtefunktionen k\x94nnen nur im Ebenenmodus ausgef\x81hrt werden!"},
        {55, 2, 0, 0, 2, nullptr, "Es sind aktuell keine verschiebbaren Punkte ausgew\x84hlt!"},
        {55, 2, 0, 2, 2, "Align_Points_Sheet(\"Punkte ausrichten\")", nullptr},
        {56, 2, 0, 2, 0, nullptr, "Es sind aktuell keine Linien ausgew\x84hlt!"},
        {56, 0, 2, 0, 0, "Intersect_Lines()", nullptr},
        {77, 1, 1, 1, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Reset_Services();
        Services().points = c.points, Services().lines = c.lines,
        Services().modellable_points = c.modellable;
        Set_View_Mode(c.plane);
        Clear_Message_Line();
        Command(c.code);
        EXPECT_EQ(Get(Palette_Command_Flag), 0);
        if (c.call) {
            EXPECT_TRUE(Service_Called(c.call)) << c.call;
        }
        if (c.message) {
            EXPECT_EQ(std::string(Message_Line_Text()), c.message);
        }
        // Codes above 50 count the modellable objects first.
        EXPECT_EQ(Service_Call_Count("Count_Modellable_Objects"), c.code > 50 ? 1 : 0);
        const int commands = int(Service_Calls().size()) - (c.code > 50 ? 1 : 0);
        EXPECT_EQ(commands, c.call ? 1 : 0);
    }
    // Without a live palette a waiting command stays.
    End_Palette();
    Put(Palette_Command_Flag, 1);
    Put(Palette_Command_Code, 1);
    Reset_Services();
    Poll_Palette_Command();
    EXPECT_EQ(Service_Calls().size(), 0u);
}

TEST_F(KwintPaletteBlock, TheCreationPaletteGetsTheEditMode) {
    Put(Palette_Create_Window, 1234);
    Set_View_Mode(2);
    Start_Create_Palette_Tool();
    EXPECT_EQ(Get(Palette_Create_Window), 0);
    EXPECT_EQ(Get(Palette_Edit_Mode), 2);
}

// The palette program started with the frame's handle: its field was 0 when it started, its
// command reaches the input module through the block, and once it has ended its field is 0.
TEST_F(KwintPaletteBlock, ThePaletteProgramAndItsCommand) {
    const std::string standin = std::string(SUITE_BINARY_DIR) + "/kwint/kwint_palette_standin";
    std::filesystem::copy_file(standin, dir + "/exec/TARNOLE.EXE");
    Put(Palette_Modelling_Window, 4321); // left from an earlier run
    setenv("VEMO_PALETTE_COMMAND", "1", 1);
    setenv("VEMO_PALETTE_MS", "300", 1);
    Start_Modelling_Palette_Tool();
    unsetenv("VEMO_PALETTE_COMMAND");
    unsetenv("VEMO_PALETTE_MS");
    const std::string record = std::string(std::getenv("TEMP")) + "/TARNOLE.args";
    bool cleared = false;
    for (int i = 0; i < 500 && !cleared; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Poll_Palette_Command();
        cleared = Read_Text(record).find("cleared") != std::string::npos;
    }
    ASSERT_TRUE(cleared) << Read_Text(record);
    EXPECT_EQ(Read_Text(record), std::to_string(QRNFrameHandle()) + "\n0\ncleared\n");
    EXPECT_TRUE(Service_Called("Create_Points_Numerically()"));
    // The program ends; its field is cleared at the next look.
    bool gone = false;
    for (int i = 0; i < 300 && !gone; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        gone = Modelling_Palette_Alive() == 0;
    }
    EXPECT_TRUE(gone);
    EXPECT_EQ(Get(Palette_Modelling_Window), 0);
}

// The palette programs of the build: a click on a usable button of their window reaches the
// input module as the command of that button; an unusable one sends nothing; the window's close
// clears the field.
TEST_F(KwintPaletteBlock, TheOwnPaletteProgramsSendTheirButtons) {
    const struct {
        const char* program;
        void (*start)(void);
        int field, points, lines;
        int clicked[2]; // buttons 0 .. 5 of the window, the first one unusable or none (-1)
        const char* call;
    } cases[] = {
        {"BILVASTO.EXE", Start_Create_Palette_Tool, Palette_Create_Window, 0, 0, {1, 0},
         "Create_Points_Numerically()"},
        {"TARNOLE.EXE", Start_Modelling_Palette_Tool, Palette_Modelling_Window, 0, 2, {3, 5},
         "Intersect_Lines()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        Reset_Services();
        Services().lines = c.lines, Services().points = c.points;
        const std::string built = std::string(SUITE_BINARY_DIR) + "/exec/" + c.program;
        std::filesystem::copy_file(built, dir + "/exec/" + c.program,
                                   std::filesystem::copy_options::overwrite_existing);
        std::string script;
        for (int k : c.clicked)
            script += Click_At(8 + 36 * k + 16, 38 + 15);
        Write_Text(dir + "/palette.script", script + "sleep 300\n");
        // The palette program's own script (the input module keeps its own from the programs
        // it starts).
        const std::string own = "VEMO_INPUT_SCRIPT_" + std::string(c.program).substr(0, std::strlen(c.program) - 4);
        setenv(own.c_str(), (dir + "/palette.script").c_str(), 1);
        c.start();
        unsetenv(own.c_str());
        bool ran = false;
        for (int i = 0; i < 1500 && !ran; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Poll_Palette_Command();
            ran = Service_Called(c.call);
        }
        EXPECT_TRUE(ran);
        EXPECT_EQ(Get(Palette_Command_Flag), 0);
        const auto commands = std::count(Service_Calls().begin(), Service_Calls().end(), c.call);
        EXPECT_EQ(commands, 1);
        EXPECT_EQ(Service_Calls().size(), size_t(c.field == Palette_Modelling_Window ? 2 : 1))
            << "the unusable button sent nothing"; // the modelling command counts first
        bool gone = false;
        for (int i = 0; i < 1500 && !gone; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            gone = Get(c.field) == 0;
        }
        EXPECT_TRUE(gone);
    }
}

TEST_F(KwintPaletteBlock, TheGlobalDataBlockIsOpenedWhenTheEnvironmentOffersIt) {
    testing::internal::CaptureStdout();
    Open_Global_Data_Storage();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't access MapFile\n");
    EXPECT_EQ(Global_Data_Storage(), nullptr);
    const std::string file = std::string(std::getenv("TEMP")) + "/Windows_Global_Data_Storage";
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << std::string(3000, '\0');
    Open_Global_Data_Storage();
    ASSERT_NE(Global_Data_Storage(), nullptr);
    Global_Data_Storage()[2619] = 'x';
    Flush_Global_Data_Storage();
    EXPECT_EQ(Read_Text(file)[2619], 'x');
}

} // namespace
