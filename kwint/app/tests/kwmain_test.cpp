// The start-up of kwint: the problem class and its settings by application number, the checks
// of the environment, the user's display keys and the window position of the model file.
#include "kwint/app/kwmain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>

#include "kwint/app/kwexit.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "nachweise/TreeCompare.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/loads/actfactors.h"
#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

class KwintStartUp : public KwintTest {
  protected:
    // The start-up of a fresh run for the application number, steps 8 to 13, with what it set
    // written as "key=value" lines.
    std::map<std::string, std::string> Start(int number) {
        const std::string out = dir + "/start_" + std::to_string(number);
        const int status = In_Fresh_Process([&] {
            setenv("VEMO_APPNR", std::to_string(number).c_str(), 1);
            plat::Reset_Current_Object();
            Reset_Services();
            std::ofstream f(out);
            if (!Set_Problem_Class()) {
                f << "known=0\n";
                return 0;
            }
            Configure_Problem_Class();
            int a, b, c, d;
            Lkgen_Get_Limits(&a, &b, &c, &d);
            std::string setters, extra;
            for (const std::string& call : Service_Calls())
                if (call.rfind("Set_", 0) == 0) setters += call + ";";
            for (int k = 0; k < Nchw_Extra_Button_Count(); ++k)
                extra += std::string(Nchw_Extra_Button(k)->picture) + "|";
            const EinwSettings& e = Einw_Settings();
            f << "known=1\nclass=" << Problem_Class() << "\nbridge=" << Bridge_Application()
              << "\nswitches=" << Feature_Extended() << Feature_Load_Links()
              << Feature_Line_Springs() << Feature_Shortcuts() << "\ndef=" << Nachweis_Def_Name()
              << "\nfamilies=" << Nchw_Settings().families << "\nlimits=" << a << " " << b << " "
              << c << " " << d << "\nextra=" << extra << "\ntitle=" << plat::Display_Title()
              << "\nsetters=" << setters
              << "\nimport=" << Service_Called("Install_Loadcase_Import(1)")
              << "\nkled=" << e.kled_switch << "\nload_limit=" << e.load_limit << " "
              << e.limit_program << "\nfatigue=" << e.fatigue_switch
              << "\nimperfections=" << e.imperfection_types
              << "\ncollectives=" << Nchw_Switches().collective_limit
              << "\nhelp=" << Help_File_Count() << " " << (Help_File_Count() ? Help_File(0) : "")
              << "\ncontrol=" << Control_Point_Edition() << "\n";
            return 0;
        });
        EXPECT_EQ(status, 0);
        std::map<std::string, std::string> v;
        std::istringstream in(Read_Text(out));
        for (std::string line; std::getline(in, line);)
            if (size_t eq = line.find('='); eq != std::string::npos)
                v[line.substr(0, eq)] = line.substr(eq + 1);
        return v;
    }
};

TEST_F(KwintStartUp, TheApplicationNumberGivesClassSwitchesAndEditorSettings) {
    const std::string ext = "9999 30000 20000 999", basic = "0 2000 2000 100";
    const struct {
        int number, cls, bridge;
        const char* switches; // Extended, Load_Links, Line_Springs, Shortcuts
        const char* def;
        int families;
        std::string limits;
        const char* title;
    } cases[] = {
        {3, 1, 0, "0000", "NACHW103.DEF", 15, basic, "Scheibe: QUAD"},
        {13, 1, 0, "0000", "NACHW103.DEF", 15, basic, "Scheibe: QUAD"},
        {103, 1, 0, "1001", "NACHW103.DEF", 47, ext, "Scheibe: QUAD"},
        {4, 2, 0, "0000", "NACHW104x.DEF", 15, basic, "Platte: QUAD"},
        {14, 2, 0, "0000", "NACHW104x.DEF", 15, basic, "Platte: QUAD"},
        {104, 2, 0, "1111", "NACHW104x.DEF", 47, ext, "Platte: QUAD"},
        {114, 2, 1, "1011", "NACHW114x.DEF", 47, ext, "Platte: QUAD"},
        {105, 0, 0, "1001", "NACHW105x.DEF", 47, ext, "Faltwerk: QUAD"},
        {115, 0, 1, "1001", "NACHW115x.DEF", 47, ext, "Faltwerk: QUAD"},
        {121, 4, 0, "1000", "nachweis.def", 47, "0 30000 20000 999", "Rotationsschale: QUAD"},
        {220, 3, 0, "1000", "nachweis.def", 63, ext, "ebener Rahmen: QUAD"},
    };
    for (const auto& c : cases) {
        auto v = Start(c.number);
        SCOPED_TRACE(c.number);
        ASSERT_EQ(v["known"], "1");
        EXPECT_EQ(v["class"], std::to_string(c.cls));
        EXPECT_EQ(v["bridge"], std::to_string(c.bridge));
        EXPECT_EQ(v["switches"], c.switches);
        EXPECT_EQ(v["def"], c.def);
        EXPECT_EQ(v["families"], std::to_string(c.families));
        EXPECT_EQ(v["limits"], c.limits);
        EXPECT_EQ(v["title"], c.title);
        const bool extended = c.switches[0] == '1';
        // The national-annex button only with the extended features; the point button of the
        // class always.
        const std::string points = c.cls == 3 ? "ctrlpntb.bmp|" : "dtlnchwb.bmp|";
        EXPECT_EQ(v["extra"], (extended ? std::string("NAD\\Nad-EC2-Button.bmp|") : "") + points);
        EXPECT_EQ(v["fatigue"], extended ? "1" : "0");
        EXPECT_EQ(v["control"], c.cls == 3 ? "1" : "0");
        EXPECT_EQ(v["import"], c.number == 104 ? "1" : "0");
        EXPECT_EQ(v["imperfections"], c.cls == 3 ? "3" : "0");
        EXPECT_EQ(v["kled"], c.cls == 3 ? "1" : "0");
        if (c.cls == 3) {
            EXPECT_EQ(v["load_limit"], "500 Q7-DUMA");
            EXPECT_EQ(v["collectives"], "9999");
        }
        // The design options of surfaces and members, set from the generation of the component
        // (of the highest version here): the extended checks first, then the pages and levels
        // of the sheets the class uses, then the creep and exposure switches.
        std::string setters;
        const int n = c.number;
        const bool newer = extended; // 3, 4, 13 and 14 are of the older generation
        const bool checks = n == 104 || n == 114 || n == 105 || n == 115;
        setters += std::string("Set_Extended_Checks(") + (checks ? "1" : "0") + ");";
        if (!newer) {
            setters += "Set_Position_BemeOps_Pages(7);Set_Position_BemeOps_Level(1);"
                       "Set_Beam_BemeOps_Pages(7);Set_Beam_BemeOps_Level(1);";
        } else {
            if (c.cls != 3)
                setters += "Set_Position_BemeOps_Pages(23);Set_Position_BemeOps_Level(2);"
                           "Set_Surface_Deflection_Section(1);";
            if (c.cls != 4)
                setters += "Set_Beam_BemeOps_Pages(23);Set_Beam_BemeOps_Level(2);"
                           "Set_Member_General_Section(1);";
            const std::string exposure = c.bridge ? "0" : "1";
            setters += "Set_Creep_Options(1);Set_Beam_Creep_Options(1);Set_Exposure_Options(" +
                       exposure + ");Set_Beam_Exposure_Options(" + exposure + ");";
        }
        EXPECT_EQ(v["setters"], setters);
        // Help: the class's main file first.
        EXPECT_NE(v["help"].find(c.cls == 3 ? "KwintHelp.hlp" : "UVAL3D.HLP"), std::string::npos);
    }
}

// The design-option settings follow the component's version string: a plate of 2006 is of the
// older generation, a folded plate of 2019 has the extended checks.
TEST_F(KwintStartUp, TheDesignOptionSettingsFollowTheComponentVersion) {
    setenv("VEMO_VERSION", "3/2006", 1);
    auto v = Start(104);
    EXPECT_EQ(v["setters"], "Set_Extended_Checks(0);Set_Position_BemeOps_Pages(7);"
                            "Set_Position_BemeOps_Level(1);Set_Beam_BemeOps_Pages(7);"
                            "Set_Beam_BemeOps_Level(1);");
    setenv("VEMO_VERSION", "1/2019", 1);
    v = Start(105);
    EXPECT_EQ(v["setters"].rfind("Set_Extended_Checks(1);Set_Position_BemeOps_Pages(23);", 0), 0u)
        << v["setters"];
    unsetenv("VEMO_VERSION");
}

TEST_F(KwintStartUp, AnUnknownApplicationNumberShowsItsBox) {
    auto v = Start(7);
    EXPECT_EQ(v["known"], "0");
    const std::string log = Log();
    EXPECT_NE(log.find("Eingabemodul"), std::string::npos);
    EXPECT_NE(log.find("unbekannte Problemklasse:"), std::string::npos);
    EXPECT_NE(log.find("(CurOb-Applic-Number=7)"), std::string::npos);
}

TEST_F(KwintStartUp, EachMissingFolderOfTheEnvironmentStopsTheStart) {
    for (const char* missing : {"DATA", "EXEC", "TEMP"}) {
        const std::string kept = std::getenv(missing);
        unsetenv(missing);
        const int before = plat::Message_Count();
        EXPECT_EQ(Check_QRN_Environment(), 1) << missing;
        EXPECT_EQ(plat::Message_Count(), before + 1);
        setenv(missing, "", 1); // empty counts as not set
        EXPECT_EQ(Check_QRN_Environment(), 1) << missing;
        setenv(missing, kept.c_str(), 1);
    }
    EXPECT_NE(
        Log().find(
            "ABBRUCH | QRN ist nicht korrekt installiert | (DATA, EXEC oder/und TEMP unbekannt)"),
        std::string::npos)
        << Log();
    EXPECT_EQ(Check_QRN_Environment(), 0);
    EXPECT_EQ(std::string(Data_Path()), dir + "/data");
    EXPECT_EQ(std::string(Program_Path()), dir + "/exec");
    EXPECT_EQ(std::string(Job_Path()), dir + "/temp");
}

TEST_F(KwintStartUp, TheIdentifierHasOneToFourCharacters) {
    EXPECT_EQ(Set_Component_Identifier("QUAD"), 1);
    EXPECT_STREQ(Component_Identifier(), "QUAD");
    EXPECT_EQ(Set_Component_Identifier("Q"), 1);
    EXPECT_EQ(Set_Component_Identifier("QUADX"), 0);
    EXPECT_EQ(Set_Component_Identifier(""), 0);
    EXPECT_EQ(Set_Component_Identifier(nullptr), 0);
    EXPECT_STREQ(Component_Identifier(), "Q");
}

TEST_F(KwintStartUp, TheDisplayKeysAreWholeNumbersWithTheirDefaults) {
    const struct {
        const char* space; // MENUE.SPACE, or none
        const char* saver; // SCREENSAVE.FUNC
        const char* delay; // SCREENSAVE.DELAY
        int want_space, want_saver, want_delay;
    } cases[] = {
        {nullptr, nullptr, nullptr, 9, 1, 120},
        {"12", "0", "30", 12, 0, 30},
        {"x", "1", "60s", 9, 1, 120},
        {" 7 ", "2", "", 7, 2, 120},
    };
    for (const auto& c : cases) {
        auto put = [](const char* k, const char* v) { v ? setenv(k, v, 1) : unsetenv(k); };
        put("MENUE.SPACE", c.space);
        put("SCREENSAVE.FUNC", c.saver);
        put("SCREENSAVE.DELAY", c.delay);
        Read_User_Settings();
        const User_Settings& u = Kwint_User_Settings();
        EXPECT_EQ(u.menu_space, c.want_space) << (c.space ? c.space : "-");
        EXPECT_EQ(u.screen_save_function, c.want_saver);
        EXPECT_EQ(u.screen_save_delay, c.want_delay);
        EXPECT_EQ(u.double_click_time, 3);
        EXPECT_EQ(u.menu_click_time, 2);
        // The ball animation after the delay, or no screen saver.
        if (c.want_saver == 1) {
            EXPECT_EQ(Screen_Care_Function(), &Play_Balls);
            EXPECT_EQ(Screen_Care_Delay(), c.want_delay);
        } else {
            EXPECT_EQ(Screen_Care_Function(), nullptr);
        }
    }
    for (const char* k : {"MENUE.SPACE", "SCREENSAVE.FUNC", "SCREENSAVE.DELAY"})
        unsetenv(k);
    // The window's colour slots.
    EXPECT_EQ(plat::Gfx_Rgb(Background_CI()), 0xFFFBF0u);
    EXPECT_EQ(plat::Gfx_Rgb(Light_Grey_CI()), 0xAAAAAAu);
    EXPECT_EQ(plat::Gfx_Rgb(RED_CI), 0xD20000u);
    EXPECT_EQ(plat::Gfx_Rgb(GREEN_CI), 0x32C832u);
    // The two further colours: the palette's nearest to (30, 160, 180) and (0, 120, 0), within
    // half a step of its colour cube in every channel.
    for (auto [ci, r, g, b] : {std::array<int, 4>{Teal_CI(), 30, 160, 180},
                               std::array<int, 4>{Dark_Green_CI(), 0, 120, 0}}) {
        const uint32_t rgb = plat::Gfx_Rgb(ci);
        EXPECT_LE(std::abs(int(rgb >> 16) - r), 26);
        EXPECT_LE(std::abs(int(rgb >> 8 & 255) - g), 26);
        EXPECT_LE(std::abs(int(rgb & 255) - b), 26);
    }
}

TEST_F(KwintStartUp, TheStoredWindowIsAtLeast600By480) {
    const struct {
        const char* section;
        int x, y, w, h, splitter, layout;
    } cases[] = {
        {"WINDOWS_POSITION\n 10 20 500 400 0\n 180 1\n", 10, 20, 600, 480, 180, 1},
        {"WINDOWS_POSITION\n 0 0 1024 768 1\n 200 3\n", 0, 0, 1024, 768, 200, 3},
        {"WINDOWS_POSITION\n 0 0 99999 99999 0\n 200 9\n", 0, 0, 8000, 6000, 200, 2},
    };
    for (const auto& c : cases) {
        std::ofstream("QUAD.KWD") << "\nGLOBALS 5\n 0.8\n\n" << c.section << "\nPLANES 0\n";
        Read_Windows_Position("QUAD");
        int v[5];
        QRNGetCreateWindowPos(&v[0], &v[1], &v[2], &v[3], &v[4]);
        EXPECT_EQ(v[0], c.x);
        EXPECT_EQ(v[1], c.y);
        EXPECT_EQ(v[2], c.w);
        EXPECT_EQ(v[3], c.h);
        EXPECT_EQ(Splitter_Position(), c.splitter);
        EXPECT_EQ(Window_Layout(), c.layout);
    }
    // The section written back reads the same.
    FILE* f = std::fopen("OUT.KWD", "w");
    ASSERT_EQ(Write_Windows_Position(f), 1);
    std::fclose(f);
    EXPECT_EQ(Read_Text("OUT.KWD"), "\nWINDOWS_POSITION\n 0 0 8000 6000 0\n 200 2\n");
    // A file without the section or with a short record hands nothing on.
    std::ofstream("QUAD.KWD") << "WINDOWS_POSITION\n 1 2 3\n";
    Read_Windows_Position("QUAD");
    int v[5];
    QRNGetCreateWindowPos(&v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_EQ(v[2], 8000);
    // The stored window of 8000 x 6000 must not become the next tests' screen.
    QRNSetCreateWindowPos(0, 0, 640, 480, 0);
}

} // namespace

namespace {

// The whole program in this process: the end through the exit dialog with "Datenzustand
// speichern" on runs the save and clears the snapshot files.
TEST_F(KwintStartUp, TheEndWithSavingRunsTheSave) {
    std::ofstream("QUAD_002.KWD") << "x\n";
    int cx = 0, cy = 0;
    Exit_Dialog_Centre(&cx, &cy);
    if (cx < 0) cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int x0 = cx - 152, y0 = cy - 150;
    Script(
        "menu Datenzustand\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 13\n"
        "sheet Eingabe beenden\n" +
        Click_At(x0 + 278, y0 + 279));
    char program[] = "kwint", identifier[] = "QUAD";
    char* argv[] = {program, identifier, nullptr};
    // The combination-factor library's own defaults, which the start-up replaces by the bridge
    // options' record (railway temperature 1.35, road psi0 of wind 0.50).
    Set_Bridge_Factor_Settings(Bridge_Factor_Defaults());
    EXPECT_EQ(Input_Module_Main(2, argv), 0);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().gamma[2][8], 1.35);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().psi[0][0][11], 0.50);
    QRNSetCloseFct(nullptr);
    QRNSetSizeFct(nullptr);
    // The save ran: the model file and the return information are written.
    EXPECT_NE(Read_Text("QUAD.KWD").find("\nGLOBALS 5\n"), std::string::npos);
    EXPECT_EQ(Read_Text("QUAD.RTI"), "SAVE 1\nHIST Eingabedaten definiert/bearbeitet\n");
    EXPECT_FALSE(std::filesystem::exists("QUAD_002.KWD"));
    Init_Grafik_Mode();
}

} // namespace
