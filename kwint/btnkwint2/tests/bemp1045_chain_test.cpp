// The DIN 1045-1 and EC 2 pages end to end: the square plate of the examples loaded, its position's
// design options edited by an event script on the sheet, the save, the design record of the
// exchange file, and the mesh generator and FE calculation on it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bemp1045.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "vemowin/ui.h"

namespace fs = std::filesystem;

namespace {

int Run_Program(const std::string& folder, const std::string& program, const std::string& argument) {
    const std::string command = "cd '" + folder + "' && '" + SUITE_BINARY_DIR + "/exec/" +
                                program + "' " + argument + " > " + program + ".log 2>&1";
    const int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The whitespace-separated words of the design record that begins with its count line; end
// receives the place after the line of its last word.
std::vector<std::string> Record_Words(const std::string& text, size_t at, int* ints, int* reals,
                                      size_t* end) {
    std::vector<std::string> words;
    if (std::sscanf(text.c_str() + at, "%d %d", ints, reals) != 2) return words;
    size_t p = text.find('\n', at) + 1;
    while (int(words.size()) < *ints + *reals && p < text.size()) {
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
            ++p;
        const size_t e = text.find_first_of(" \n\r\t", p);
        words.push_back(text.substr(p, e - p));
        p = e;
    }
    *end = text.find('\n', p) + 1;
    return words;
}

class Din01Chain : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(104);
        Set_BemeOps_Generation(104, "Highest Version");
        Set_Position_BemeOps_Page(4, Position_BemeOps_Din01_Page);
        Set_Position_BemeOps_Page(16, Position_BemeOps_Ec2_Page);
    }
    void TearDown() override {
        Clear_Model();
        Set_Position_BemeOps_Level(0);
        Set_Extended_Checks(0);
        GeoTest::TearDown();
    }
    // The square plate of the examples loaded, its plate of a general material made a
    // reinforced-concrete C20/25 position; its design-option record.
    Faltwerk_BemeOps* Square_Position() {
        fs::copy_file(examples + "/QUAD.KWD", "QUAD.KWD", fs::copy_options::overwrite_existing);
        if (Load_Data_State() != 1) return nullptr;
        Model_Area* a = First_Area();
        while (a && a->kind != Area_Position)
            a = a->next;
        if (!a || !a->material || !a->design_options) return nullptr;
        a->material->kind = 0;
        a->material->grade = 8;
        double density = 0;
        EXPECT_EQ(Get_Position_Concrete_Class(a->design_options, &density), 8);
        return a->design_options;
    }
    // The position's record of the saved QUADXXQZ.EIN: its words and its text.
    std::vector<std::string> Saved_Record(std::string* record) {
        const std::string qz = Geo_Read_Text("QUADXXQZ.EIN");
        const size_t at = qz.find("   77 110\n");
        EXPECT_NE(at, std::string::npos) << qz;
        if (at == std::string::npos) return {};
        int ints = 0, reals = 0;
        size_t end = 0;
        std::vector<std::string> words = Record_Words(qz, at, &ints, &reals, &end);
        EXPECT_EQ(ints, 77);
        EXPECT_EQ(int(words.size()), ints + reals);
        *record = qz.substr(at, end - at);
        return words;
    }
    // The record in place of the example's zero record, run through the mesh generator and the
    // FE calculation: both end with STAT 1.
    void Run_Chain(const std::string& record) {
        std::string example = Geo_Read_Text(examples + "/QUADXXQZ.EIN");
        const size_t at = example.find("   77 110\n");
        ASSERT_NE(at, std::string::npos);
        const size_t end = example.find('\n', example.find('\n', at + 10) + 1) + 1;
        example.replace(at, end - at, record);
        const std::string folder = dir + "/chain";
        fs::create_directory(folder);
        Geo_Write_Text(folder + "/QUADXXQZ.EIN", example);
        fs::copy_file(examples + "/QUADXXUV.EIN", folder + "/QUADXXUV.EIN");
        ASSERT_EQ(Run_Program(folder, "uvalgn3d", "QUADXXUV.EIN"), 0)
            << Geo_Read_Text(folder + "/uvalgn3d.log");
        EXPECT_NE(Geo_Read_Text(folder + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(folder + "/QUAD.ERF");
        ASSERT_EQ(Run_Program(folder, "uvaldy3d", "QUADXXUV.000"), 0)
            << Geo_Read_Text(folder + "/uvaldy3d.log");
        EXPECT_NE(Geo_Read_Text(folder + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(folder + "/QUAD.ERF");
    }
    const std::string examples = std::string(SUITE_SOURCE_DIR) + "/examples/square";
};

// The material switch off and C30/37 chosen on the page, accepted and saved: the record in
// QUADXXQZ.EIN holds the class index 10 (integer 18) and f_ck 30 (real 27) of C30/37, counted
// from 1; in place of the example's zero record it runs through the chain.
TEST_F(Din01Chain, AClassChosenOnThePageReachesTheExchangeFileAndTheChain) {
    Faltwerk_BemeOps* r = Square_Position();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Din01_Grade_From_Material, 1);
    Script("sheet Positionsbezogene Bemessungsoptionen\n"
           "click \"DIN 1045-1\"\n"
           "click \"Betong\xC3\xBCte entspr. Materialdaten\"\n"
           "choose \"C30/37\"\n"
           "click \"Allgemein\"\n" // the sheet opens on its first page again
           "click \"OK\"\n");
    ASSERT_EQ(Edit_Position_BemeOps(r), 1) << Log();
    EXPECT_EQ(r->Din01_Grade_From_Material, 0);
    EXPECT_EQ(r->Din01_Concrete_Grade, 10);
    ASSERT_EQ(Save_Data_State(), 1) << Log();
    std::string record;
    const std::vector<std::string> words = Saved_Record(&record);
    ASSERT_EQ(words.size(), 187u);
    EXPECT_EQ(words[17], "10");
    EXPECT_DOUBLE_EQ(std::atof(words[77 + 26].c_str()), 30.0);
    Run_Chain(record);
}

// "vemo-standard" kept and w_req 20 entered on the EC 2 page with "Ausnutzung berechnen" on:
// reals 81 to 84 of the saved record are w_req, f_ct,R = f_ctm of C20/25 = 0.30 * 20^(2/3),
// E_ct,R = 40000 (1 - e^(-f_ct,R / 2.7)) and the softening factor 1.0.
TEST_F(Din01Chain, TheStandardTensionLawOfTheEc2PageReachesTheExchangeFileAndTheChain) {
    Faltwerk_BemeOps* r = Square_Position();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Ec2_Wreq_Given, 1);
    EXPECT_EQ(r->Ec2_Tension_From_Grade, 1);
    Script("sheet Positionsbezogene Bemessungsoptionen\n"
           "click \"Eurocode 2\"\n"
           "mouse 260 215\nwheel -200\nsleep 250\n"
           "field \"w\" 20\n"
           "wheel 200\nsleep 50\n"
           "click \"Allgemein\"\n" // the sheet opens on its first page again
           "click \"OK\"\n");
    ASSERT_EQ(Edit_Position_BemeOps(r), 1) << Log();
    EXPECT_DOUBLE_EQ(r->Ec2_Wreq, 20);
    ASSERT_EQ(Save_Data_State(), 1) << Log();
    std::string record;
    const std::vector<std::string> words = Saved_Record(&record);
    ASSERT_EQ(words.size(), 187u);
    const double fct = 0.30 * std::pow(20.0, 2.0 / 3.0);
    EXPECT_NEAR(std::atof(words[77 + 80].c_str()), 20.0, 1e-6);
    EXPECT_NEAR(std::atof(words[77 + 81].c_str()), fct, 5e-6);
    EXPECT_NEAR(std::atof(words[77 + 82].c_str()), 40000 * (1 - std::exp(-fct / 2.7)), 5e-6);
    EXPECT_NEAR(std::atof(words[77 + 83].c_str()), 1.0, 1e-9);
    Run_Chain(record);
}

// Both pages shown from their top to their end (the wheel steps through them) on the 640 x 480
// screen, with the layout check at each place: nothing is cut by the page's edge or by its note
// column, and no text or control comes over another.
std::vector<std::string> page_findings;
int page_checks = 0;
void Note_Page_Findings() {
    ++page_checks;
    for (const std::string& f : plat::Check_Top_Sheet_Layout())
        if (std::find(page_findings.begin(), page_findings.end(), f) == page_findings.end())
            page_findings.push_back(f);
}

TEST_F(Din01Chain, BothPagesLayOutEveryTextAndControlFreeAndWhole) {
    Faltwerk_BemeOps* r = Square_Position();
    ASSERT_NE(r, nullptr);
    std::string steps;
    for (int k = 0; k < 14; ++k) steps += "wheel -2\nsleep 150\n";
    for (const char* page : {"DIN 1045-1", "Eurocode 2"}) {
        page_findings.clear();
        page_checks = 0;
        Set_CallSometimesFunc_to_PS(Note_Page_Findings);
        Script(std::string("sheet Positionsbezogene Bemessungsoptionen\nclick \"") + page +
               "\"\nsleep 150\nmouse 260 215\n" + steps + "key 27\n");
        Edit_Position_BemeOps(r);
        Set_CallSometimesFunc_to_PS(nullptr);
        EXPECT_EQ(Log().find("Skript beendet"), std::string::npos) << page << Log();
        EXPECT_GT(page_checks, 10) << page << ": the check ran while the page scrolled";
        for (const std::string& f : page_findings)
            ADD_FAILURE() << page << ": " << f;
    }
}

// The DIN 1045-1 page takes the EC 2 page's values over by its two texts at the page's end:
// "Materialangaben" the class and the material switch alone, "Nachweisparameter" the check
// parameters alone (the material and its reduction factor stay), both together both; the EC 2
// block stays as it was, and the saved record carries what was taken. The reduction factor is
// not carried: with the material it arrives as 0, which the check makes DIN 1045-1's 0.85 (the
// user's 0.8 on the DIN page gives way with the rest of the page's material).
TEST_F(Din01Chain, TheDin01PageTakesTheEc2PagesValuesOver) {
    const struct {
        const char* clicks;
        bool material, params;
    } cases[] = {
        {"click \"Materialangaben\"\n", true, false},
        {"click \"Nachweisparameter\"\n", false, true},
        {"click \"Materialangaben\"\nsleep 50\nclick \"Nachweisparameter\"\n", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        Faltwerk_BemeOps* r = Square_Position();
        ASSERT_NE(r, nullptr);
        r->Ec2_Grade_From_Material = 0, r->Ec2_Concrete_Grade = 10; // C30/37
        r->Ec2_Kzt = 0.5, r->Ec2_Bar_Diameter_Pos_1 = 12, r->Ec2_Fatigue_Range_Shear = 70;
        r->Ec2_Crack_Width = r->Ec2_Crack_Width_Neg = 0.2;
        r->Din01_Alpha = 0.8;
        const Faltwerk_BemeOps din = *r;
        Script(std::string("sheet Positionsbezogene Bemessungsoptionen\n"
                           "click \"DIN 1045-1\"\n"
                           "mouse 260 215\nwheel -400\nsleep 250\n") +
               c.clicks + "sleep 50\nwheel 400\nsleep 50\nclick \"Allgemein\"\nclick \"OK\"\n");
        ASSERT_EQ(Edit_Position_BemeOps(r), 1) << Log();
        EXPECT_EQ(r->Din01_Grade_From_Material, c.material ? 0 : din.Din01_Grade_From_Material);
        EXPECT_EQ(r->Din01_Concrete_Grade, c.material ? 10 : din.Din01_Concrete_Grade);
        EXPECT_DOUBLE_EQ(r->Din01_Alpha, c.material ? 0.85 : 0.8);
        EXPECT_DOUBLE_EQ(r->Din01_Kzt, c.params ? 0.5 : din.Din01_Kzt);
        EXPECT_DOUBLE_EQ(r->Din01_Bar_Diameter_Pos_1, c.params ? 12 : din.Din01_Bar_Diameter_Pos_1);
        EXPECT_DOUBLE_EQ(r->Din01_Fatigue_Range_Shear, c.params ? 70 : din.Din01_Fatigue_Range_Shear);
        EXPECT_DOUBLE_EQ(r->Din01_Crack_Width, c.params ? 0.2 : din.Din01_Crack_Width);
        EXPECT_EQ(r->Ec2_Concrete_Grade, 10);
        EXPECT_DOUBLE_EQ(r->Ec2_Kzt, 0.5);
        EXPECT_DOUBLE_EQ(r->Ec2_Bar_Diameter_Pos_1, 12);
    }
    // The codes: equal ones change nothing, others are refused.
    EXPECT_EQ(Transfer_Material_Faltwerk_BemeOps(1, 1), 1);
    EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(4, 4), 1);
    EXPECT_EQ(Transfer_Material_Faltwerk_BemeOps(2, 4), 0);
    EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(1, 16), 0);
}

// The member's fire request on the EC 2 page of its sheet, end to end: the edge beam of the
// two-position example (20 x 30 cm, its model with the fire request off as older inputs stored
// it) gets "Brandbemessung" switched on by an event script on its sheet; the save writes the
// request into its place of the design record ("70 116", design real 90 among the places of the
// reserved reals that carry the fire settings); the mesh generator hands it to the design
// module's check-point record (the packed word 234 of the EC 2 settings: switch + 1000
// conductivity + 10^4 class + 10^5 zones), and a verification of the hot design (kind 81, the
// zone method) designs the beam's points hot. Switched off again on the sheet, the same chain
// leaves the beam out: its points stand in the point protocol as not asking for a fire design
// (6127 in place of 6105) and carry
// no hot design.
class MemberFireChain : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(105);
        Set_BemeOps_Generation(105, "Highest Version");
        Set_Beam_BemeOps_Page(16, Beam_BemeOps_Ec2_Page);
    }
    void TearDown() override {
        Clear_Model();
        Set_Beam_BemeOps_Page(16, nullptr);
        Set_Beam_BemeOps_Level(0);
        GeoTest::TearDown();
    }
    // The two-position example loaded as this component.
    bool Load_Example() {
        fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/examples/twopos/ZWEI.KWD", "QUAD.KWD",
                      fs::copy_options::overwrite_existing);
        return Load_Data_State() == 1;
    }
    // Its edge beam, the one member of the model (found anew: a save may rebuild the lines).
    static Model_Line* Edge_Beam() {
        for (Model_Line* l = First_Line(); l; l = l->next)
            if (l->member_options && l->beam) return l;
        return nullptr;
    }
    // The switch "Brandbemessung" of the EC 2 page clicked (at the page's end) and the sheet
    // accepted.
    int Toggle_Fire_Request(Model_Line* beam) {
        Script("sheet Stabbezogene Bemessungsoptionen\n"
               "click \"Eurocode 2\"\n"
               "mouse 260 215\nwheel -600\nsleep 250\n"
               "click \"Brandbemessung\"\n"
               "sleep 50\nwheel 600\nsleep 50\n"
               "click \"Allgemein\"\n"
               "click \"OK\"\n");
        return Edit_Beam_BemeOps(beam->member_options, Beam_Member_Kind(beam->beam));
    }
    // The saved model's chain with one hot design (kind 81, zone method) over load case 1: the
    // design real 90 of the beam's record, the packed word 234 of its first check point, the
    // point protocol and the print protocol's results.
    struct Run_Result {
        std::string request, protocol;
        float packed = -1;
    };
    Run_Result Run_Fire_Chain() {
        Run_Result out;
        EXPECT_EQ(Save_Data_State(), 1) << Log();
        const std::string qz = Geo_Read_Text("QUADXXQZ.EIN");
        const size_t at = qz.find("   70 116\n");
        EXPECT_NE(at, std::string::npos) << qz;
        if (at == std::string::npos) return out;
        int ints = 0, reals = 0;
        size_t end = 0;
        const std::vector<std::string> words = Record_Words(qz, at, &ints, &reals, &end);
        EXPECT_EQ(ints, 70);
        EXPECT_EQ(reals, 116);
        if (words.size() != 186u) return out;
        out.request = words[70 + 89];
        const std::string folder = dir + "/chain";
        fs::remove_all(folder);
        fs::create_directory(folder);
        Geo_Write_Text(folder + "/QUADXXQZ.EIN", qz);
        std::string uv = Geo_Read_Text("QUADXXUV.EIN");
        const size_t groups = uv.find("ALTGROUPS\n");
        const size_t close = groups == std::string::npos ? groups : uv.find(" -1\n", groups);
        EXPECT_NE(close, std::string::npos) << uv;
        if (close == std::string::npos) return out;
        uv.insert(close + 4, "\n#NACHWEISE\n 1 81 0 1 0 'Brand' 0 /\n /\n 0 0 0 /\n    1 0 1 '1.0 LF 1' /\n"
                             "        1 1.000000 1.000000 /\n 0 /\n");
        Geo_Write_Text(folder + "/QUADXXUV.EIN", uv);
        if (fs::exists("QUAD_EC2.NAD")) fs::copy_file("QUAD_EC2.NAD", folder + "/QUAD_EC2.NAD");
        EXPECT_EQ(Run_Program(folder, "uvalgn3d", "QUADXXUV.EIN"), 0) << Geo_Read_Text(folder + "/uvalgn3d.log");
        const std::string nwp = Geo_Read_Text(folder + "/QUADnwp2.xtr");
        EXPECT_GE(nwp.size(), 1000u);
        if (nwp.size() >= 1000) std::memcpy(&out.packed, nwp.data() + 234 * 4, 4);
        EXPECT_EQ(Run_Program(folder, "uvaldy3d", "QUADXXUV.000"), 0) << Geo_Read_Text(folder + "/uvaldy3d.log");
        EXPECT_EQ(Run_Program(folder, "uvalnw3d", "QUADXXUV.000"), 0) << Geo_Read_Text(folder + "/QUAD.ERF");
        out.protocol = Geo_Read_Text(folder + "/QUADnw.erf");
        return out;
    }
};

TEST_F(MemberFireChain, TheFireRequestOfTheMemberSheetDecidesWhetherTheMemberIsDesignedHot) {
    ASSERT_TRUE(Load_Example()) << Log();
    Model_Line* beam = Edge_Beam();
    ASSERT_NE(beam, nullptr) << Log();
    ASSERT_EQ(beam->member_options->Ec2_Fire_Design, 0) << "the example's stored request";
    ASSERT_EQ(Toggle_Fire_Request(beam), 1) << Log();
    EXPECT_EQ(beam->member_options->Ec2_Fire_Design, 1);
    const Run_Result on = Run_Fire_Chain();
    EXPECT_EQ(on.request, "1.000000");
    EXPECT_EQ(int(on.packed) % 10, 1) << on.packed;
    EXPECT_EQ(on.protocol.find("#NO -6105"), std::string::npos) << on.protocol;
    EXPECT_EQ(on.protocol.find("#NO -6127"), std::string::npos) << on.protocol;
    beam = Edge_Beam();
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(Toggle_Fire_Request(beam), 1) << Log();
    EXPECT_EQ(beam->member_options->Ec2_Fire_Design, 0);
    const Run_Result off = Run_Fire_Chain();
    EXPECT_EQ(off.request, "0.000000");
    EXPECT_EQ(int(off.packed) % 10, 0) << off.packed;
    EXPECT_EQ(int(off.packed) / 10, int(on.packed) / 10) << "the settings travel alike";
    EXPECT_NE(off.protocol.find("#NO -6127"), std::string::npos) << off.protocol;
    EXPECT_EQ(off.protocol.find("#NO -6105"), std::string::npos) << off.protocol;
}

// The EC 2 page of the edge beam's sheet shown from its top to its end, its fire request last:
// the request's switch and note are not cut by the page's edge or its note column, and no text
// or control comes over them.
TEST_F(MemberFireChain, TheEc2PageOfTheMemberLaysOutItsFireRequestFreeAndWhole) {
    ASSERT_TRUE(Load_Example()) << Log();
    Model_Line* beam = Edge_Beam();
    ASSERT_NE(beam, nullptr);
    std::string steps;
    for (int k = 0; k < 40; ++k) steps += "wheel -2\nsleep 150\n";
    page_findings.clear();
    page_checks = 0;
    Set_CallSometimesFunc_to_PS(Note_Page_Findings);
    Script("sheet Stabbezogene Bemessungsoptionen\nclick \"Eurocode 2\"\nsleep 150\nmouse 260 215\n" + steps +
           "key 27\n");
    Edit_Beam_BemeOps(beam->member_options, Beam_Member_Kind(beam->beam));
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Log().find("Skript beendet"), std::string::npos) << Log();
    EXPECT_GT(page_checks, 10) << "the check ran while the page scrolled";
    for (const std::string& f : page_findings)
        if (f.find("Brandbemessung") != std::string::npos || f.find("im Brandfall") != std::string::npos)
            ADD_FAILURE() << f;
}

} // namespace
