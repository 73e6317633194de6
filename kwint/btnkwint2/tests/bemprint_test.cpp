// The design-option prints of the system print list: the option tables of the verifications,
// the design properties with their legends and the material tables, against texts written by
// hand from the table formats, the heading counts checked by the list's own structure, and
// every table rendered by the list printer with heads as wide as their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bemprint.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemops.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwmain.h"

namespace {

// What a print writes, read back.
template <class F> std::string Printed(F f) {
    FILE* file = std::tmpfile();
    f(file);
    std::fflush(file);
    std::rewind(file);
    std::string s;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) s.append(buffer, n);
    std::fclose(file);
    return s;
}

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The width of a list line as printed: the markup codes (0xCE and its letter) take no room.
int Visible_Width(const std::string& l) {
    int w = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i] == '\xCE') {
            ++i;
            continue;
        }
        ++w;
    }
    return w;
}

int Trimmed_Width(const std::string& l) {
    std::string s = l;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return Visible_Width(s);
}

// One table of the list: its heading count as stated and as found, its title and unit lines
// and its rows.
struct Table {
    int stated = 0;
    std::vector<std::string> head, rows;
    bool closed = false;
};

// Walks the "#SHOWTABLE" blocks: the three title counts, that many lines, the table line (head
// and unit counts, the column stops) and the body to "#END_OF_TEXT". A heading count that does
// not match the lines written breaks the walk (the table line is then not a number line).
std::vector<Table> Tables(const std::string& text, std::string* error) {
    std::vector<Table> out;
    const std::vector<std::string> l = Lines(text);
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i] != "#SHOWTABLE") continue;
        Table t;
        int a = 0, b = 0, c = 0;
        if (std::sscanf(l[++i].c_str(), "%d %d %d", &a, &b, &c) != 3) {
            *error = "title counts: " + l[i];
            return out;
        }
        t.stated = a + b + c;
        i += size_t(t.stated);
        int head = 0, units = 0, d1 = 0, d2 = 0, stops = 0;
        const int got = std::sscanf(l[++i].c_str(), "%d %d %d %d %d", &head, &units, &d1, &d2, &stops);
        if (got < 4) {
            *error = "table line after " + std::to_string(t.stated) + " title lines: " + l[i];
            return out;
        }
        if (d1 == 0 && d2 == 0) { // a title table: body lines only
            stops = 0;
        }
        if (stops > 0) ++i; // the stops
        for (int k = 0; k < head + units; ++k) t.head.push_back(l[++i]);
        while (++i < l.size() && l[i] != "#END_OF_TEXT") {
            if (!l[i].empty() && l[i][0] == '#') {
                *error = "table without #END_OF_TEXT: " + l[i];
                return out;
            }
            t.rows.push_back(l[i]);
        }
        t.closed = i < l.size();
        out.push_back(t);
    }
    return out;
}

class BemePrint : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Use(104);
        Set_Position_BemeOps_Level(2);
        Set_Beam_BemeOps_Level(2);
        Set_Creep_Options(1);
        Set_Extended_Checks(0);
        Set_Exposure_Options(0);
        Set_Beam_Creep_Options(1);
        Set_Beam_Exposure_Options(0);
        Set_Position_BemeOps_Pages(4 | 16);
        Set_Beam_BemeOps_Pages(4 | 16);
        Reset_BemeOps_Prints();
        Nchw_Free_All();
    }
    void TearDown() override {
        Nchw_Free_All();
        Reset_BemeOps_Prints();
        Reset_Stab_BemeOps_Run();
        Set_Position_BemeOps_Level(0);
        Set_Beam_BemeOps_Level(0);
        Set_Position_BemeOps_Pages(23);
        Set_Beam_BemeOps_Pages(23);
        Set_Extended_Checks(0);
        Set_Exposure_Options(0);
        Set_Beam_Exposure_Options(0);
        GeoTest::TearDown();
    }
    void Use(int application) {
        Application(application);
        Reset_BemeOps_Prints();
    }
    void Verification(int kind) {
        types.push_back(new Nchw_Type{});
        types.back()->id = kind;
        Nchw_Create_Nachweis(int(types.size()), "", types.back());
    }
    ~BemePrint() override {
        for (Nchw_Type* t : types) delete t;
    }
    std::vector<Nchw_Type*> types;
    // A whole option table of positions: the opening call, the objects, the closing call.
    std::string Position_Table(int verification, int kind, std::vector<std::pair<int, Faltwerk_BemeOps*>> objects,
                               int option = 0) {
        return Printed([&](FILE* f) {
            Print_Faltwerk_BemeOps_Table(f, verification, 0, nullptr, kind, &option);
            for (auto& o : objects) Print_Faltwerk_BemeOps_Table(f, verification, o.first, o.second, kind, &option);
            Print_Faltwerk_BemeOps_Table(f, 0, 0, nullptr, kind, &option);
        });
    }
    std::string Member_Table(int verification, int kind, std::vector<std::pair<int, Stab_BemeOps*>> objects,
                             int option = 0) {
        return Printed([&](FILE* f) {
            Print_Stab_BemeOps_Overview(f, verification, 0, nullptr, kind, &option);
            for (auto& o : objects) Print_Stab_BemeOps_Overview(f, verification, o.first, o.second, kind, &option);
            Print_Stab_BemeOps_Overview(f, 0, 0, nullptr, kind, &option);
        });
    }
};

// A position record with the options the rows below are written from.
Faltwerk_BemeOps Plate_Record() {
    Faltwerk_BemeOps r;
    r.Design_Position = 1;
    r.Din01_Concrete_Grade = r.Ec2_Concrete_Grade = 8; // C20/25
    r.Din01_Steel_Grade = r.Ec2_Steel_Grade = 2;       // B500
    r.Din01_Shear_Steel_Grade = r.Ec2_Shear_Steel_Grade = 2;
    r.Din01_Min_Reinf = r.Ec2_Min_Reinf = 1;
    r.Din01_Transverse_Share = r.Ec2_Transverse_Share = 0.2;
    r.Din01_Shear_Design = r.Ec2_Shear_Design = 1;
    r.Din01_Cover_Compression = r.Ec2_Cover_Compression = 2.0;
    return r;
}

// The list's byte of a code page 850 sign is written as it stands in this file.
TEST_F(BemePrint, PlateDesignTableOfDin1045_1AtLevel2) {
    Faltwerk_BemeOps off = Plate_Record(), on = Plate_Record();
    off.Design_Position = 0;
    const std::string text = Position_Table(7, 31, {{1, &off}, {3, &on}});
    const std::string expected =
        "#SHOWTABLE\n0 1 9\n"
        " ŒHTabelle der zu bemessenden FlÑchenpositionenŒr (Nachweis 7)\n"
        " \n"
        " ŒHErlÑuterungenŒr: Spalte ŒH(M)Œr: Mindestbewehrung fÅr Platten;  Spalte ŒH(Q)Œr: "
        "Querbewehrung - Mindestanteil an der Hauptbewehrung\n"
        " Spalte ŒH(S)Œr: Schubbemessung ('ohne' bzw. 'mit' Schubmindestbewehrung)\n"
        " BStŒ\\lŒr, BStŒ\\qŒr: BetonstahlgÅte fÅr die LÑngs-, Schubbewehrung ('Gitter': Synonym "
        "fÅr GittertrÑger\n"
        " mit fŒ\\ykŒr = 420 MN/m˝. Es werden KEINE zulassungsspezifischen Nachweise gefÅhrt !);  "
        "cŒ\\v,DŒr: Betondeckung der Druckbewehrung; \n"
        " ∞: Druckstrebenwinkel (0 = minimal, * = vereinf. Annahme);  ∫Œ\\qŒr: Winkel der "
        "Querkraftbewehrung;  Spalte ŒH(F)Œr: Fuge;  Spalte ŒH(O)Œr: OberflÑchenbeschaffenheit der "
        "Fuge\n"
        " Spalte ŒH(Z)Œr: Zugspannung senkrecht zur Fuge. Bei angehÑngten Lasten ist die "
        "AufhÑngebewehrung separat zu ermitteln.\n"
        " Beschreibung des Materials siehe 'Materialeigenschaften der Position'\n"
        " Die zul. bezogene Druckzonenhîhe betrÑgt bei Normalbeton Û C50/60 xŒ\\dŒr/d = 0.45, "
        "sonst xŒ\\dŒr/d = 0.35.\n"
        " 1 1 -1 -1 2\n"
        " 6.0 34.0\n"
        " Pos.   Beton      BStŒ\\lŒr   (M)  (Q)  (S)  BStŒ\\qŒr   cŒ\\v,DŒr  ∞   ∫Œ\\qŒr  (F)     (O)     (Z) \n"
        "                     " "              " "            " "  cm " "  ¯       " " ¯                       \n"
        "    3   C20/25    B500    ja  0.20  mit  B500    2.0  0  90.0 nein    ----     -- \n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(text, expected);
    // The first object with design off opens the head alone; the closing call writes the one end.
    EXPECT_EQ(std::count(text.begin(), text.end(), '#') - 1, 1);
}

TEST_F(BemePrint, HeadingCountsFollowClassLevelAndKind) {
    Faltwerk_BemeOps r = Plate_Record();
    const struct {
        int application, level, kind, count;
    } cases[] = {{104, 2, 31, 9}, {104, 1, 31, 7}, {104, 2, 41, 8}, {104, 1, 41, 6}, {105, 2, 31, 9},
                 {105, 2, 41, 9}, {105, 1, 31, 7}, {103, 2, 31, 6}, {103, 1, 41, 6}, {121, 2, 31, 6},
                 {114, 2, 91, 8}, {103, 2, 1, 3},  {104, 2, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.application) + " level " + std::to_string(c.level) + " kind " +
                     std::to_string(c.kind));
        Use(c.application);
        Set_Position_BemeOps_Level(c.level);
        const std::string text = Position_Table(2, c.kind, {{1, &r}});
        EXPECT_EQ(text.substr(0, text.find('\n', 12) + 1), "#SHOWTABLE\n0 1 " + std::to_string(c.count) + "\n");
        std::string error;
        const std::vector<Table> t = Tables(text, &error);
        EXPECT_EQ(error, "");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].rows.size(), 1u);
    }
    // Plane-frame members: 10 at level 2, 7 at level 1; the first member with design off opens
    // the head and gets the deactivated row.
    Use(220);
    for (int level : {2, 1}) {
        Set_Beam_BemeOps_Level(level);
        Stab_BemeOps off;
        off.Design_Member = 0;
        const std::string text = Member_Table(3, 31, {{5, &off}});
        EXPECT_EQ(text.substr(0, 17), level == 2 ? "#SHOWTABLE\n0 1 10" : "#SHOWTABLE\n0 1 7\n");
        std::string error;
        const std::vector<Table> t = Tables(text, &error);
        EXPECT_EQ(error, "");
        ASSERT_EQ(t.size(), 1u);
        ASSERT_EQ(t[0].rows.size(), 1u);
        EXPECT_EQ(t[0].rows[0], "    5      --- deaktiviert ---");
    }
}

TEST_F(BemePrint, RowsOfTheEdgeCases) {
    // A wall's direction choice 4 prints "  ja  ".
    Use(103);
    Faltwerk_BemeOps wall = Plate_Record();
    wall.Din01_Min_Reinf_Direction = 4;
    std::string text = Position_Table(1, 31, {{1, &wall}});
    EXPECT_NE(text.find("\n    1   C20/25    B500    ja  0.20 nein   0.75 \n#END_OF_TEXT\n"), std::string::npos) << text;

    // An unreinforced EC 2 plate at level 2 keeps the blanks of the cover column.
    Use(104);
    Faltwerk_BemeOps plain = Plate_Record();
    plain.Ec2_Unreinforced = 1;
    text = Position_Table(1, 41, {{6, &plain}});
    EXPECT_NE(text.find("\n    6   C20/25  unbewehrt  --  --  intern  mit unbewehrt        --   --   ---    ----   \n"),
              std::string::npos)
        << text;

    // DIN 1045 (7.88) plate row from the stored options.
    Faltwerk_BemeOps din88;
    text = Position_Table(1, 1, {{2, &din88}});
    EXPECT_NE(text.find("\n    2    B25   BSt500      BSt500   -B-  0.00   ja  nein nein  kŒ\\1Œr \n"), std::string::npos)
        << text;

    // Crack class 5 of DIN 1045-1 in variant A: 0.10 in both columns.
    Faltwerk_BemeOps crack;
    crack.Din01_Crack_Width_Class = 5;
    text = Position_Table(1, 32, {{2, &crack}}, 1);
    EXPECT_NE(text.find("\n    2    8   8   8   8   0.10 0.10   ja     0.65    1.00 zentr.Zwang(direkt) nein   langfristig\n"),
              std::string::npos)
        << text;
    // Without its crack check a position writes no row.
    crack.Din01_Crack_Check = 0;
    std::string error;
    const std::vector<Table> t = Tables(Position_Table(1, 32, {{2, &crack}}, 1), &error);
    ASSERT_EQ(t.size(), 1u) << error;
    EXPECT_EQ(t[0].head.size(), 3u);
    EXPECT_TRUE(t[0].rows.empty());

    // Deflection with E_ct,R 0: eps_ct,R printed 0.000.
    Faltwerk_BemeOps defl;
    defl.Ec2_Ect_R = 0;
    text = Position_Table(1, 48, {{4, &defl}});
    EXPECT_NE(text.find("\n    4    15.0   ja   2.21      0.0  0.000  ja    1.00   0.10\n"), std::string::npos) << text;
    // eps = f / E x 1000: 2.21 / 27000 = 0.0819 per mille.
    defl.Ec2_Ect_R = 27000;
    text = Position_Table(1, 48, {{4, &defl}});
    EXPECT_NE(text.find("  27000.0  0.082"), std::string::npos) << text;

    // Kinds 46 and 47 write nothing for positions.
    EXPECT_EQ(Position_Table(1, 46, {{4, &defl}}), "");
    EXPECT_EQ(Position_Table(1, 47, {{4, &defl}}), "");
}

TEST_F(BemePrint, BridgePlateKind91PrintsTheEc2Table) {
    Use(114);
    Faltwerk_BemeOps r = Plate_Record();
    const std::string text = Position_Table(4, 91, {{1, &r}});
    EXPECT_NE(text.find(" xŒ\\dŒr/d: zul. bezogene Druckzonenhîhe"), std::string::npos);
    EXPECT_NE(text.find(" ( (BSt 500 = BSt 500 B), 'Gitter': Synonym fÅr GittertrÑger\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 6.0 40.0\n"), std::string::npos);
}

TEST_F(BemePrint, MemberCrackHeadsHaveTheColumnsOfTheirRows) {
    for (int application : {114, 104}) {
        for (int level : {2, 1}) {
            SCOPED_TRACE(std::to_string(application) + " level " + std::to_string(level));
            Use(application);
            Set_Beam_BemeOps_Level(level);
            Stab_BemeOps r;
            const std::string text = Member_Table(2, application == 114 ? 62 : 32, {{1, &r}}, 2);
            std::string error;
            const std::vector<Table> t = Tables(text, &error);
            ASSERT_EQ(error, "");
            ASSERT_EQ(t.size(), 1u);
            ASSERT_EQ(t[0].head.size(), 3u);
            ASSERT_EQ(t[0].rows.size(), 1u);
            const bool extra = t[0].head[0].find("Mindest-") != std::string::npos;
            EXPECT_EQ(extra, level == 2);
            EXPECT_EQ(t[0].rows[0].find("langfristig") != std::string::npos, level == 2);
            // The head as wide as the row within the blanks of a column.
            EXPECT_NEAR(Trimmed_Width(t[0].head[0]), Trimmed_Width(t[0].rows[0]), 6) << t[0].head[0] << "\n"
                                                                                    << t[0].rows[0];
        }
    }
}

TEST_F(BemePrint, FireRowsTextsAndDeactivatedMembers) {
    Use(220);
    // A member whose fire request (its switch "Brandbemessung") is off prints a deactivated row in
    // the fire tables, one with the request (the record's default) its settings.
    Stab_BemeOps off, on;
    off.Din01_Fire_Design = off.Ec2_Fire_Design = 0;
    for (int kind : {71, 81})
        for (int form : {1, 2}) {
            const std::string text = Member_Table(9, kind, {{8, &off}, {9, &on}}, form);
            EXPECT_NE(text.find("\n    8      --- deaktiviert ---\n    9 "), std::string::npos) << text;
            EXPECT_EQ(text.find("\n    9      --- deaktiviert ---"), std::string::npos) << text;
            std::string error;
            EXPECT_EQ(Tables(text, &error).size(), 1u);
            EXPECT_EQ(error, "");
        }
    Stab_BemeOps fire;
    fire.Member_Kind = 3;
    std::string row = Printed([&](FILE* f) { Print_Fire_Row(f, 8, &fire, 71, 0); });
    EXPECT_EQ(row, "    8      ja        90   10/500 o u l r   1.5    2300  "
                   " untere     ---        ---      4.20    'Kalt'   Quarz    warmgewalzt\n");
    // Strength reduction 1 is the exact method, conductivity 2 the upper limit.
    fire.Din01_Strength_Reduction = 1;
    fire.Din01_Thermal_Conductivity = 2;
    fire.Din01_Fire_Sides = 4 | 1; // top and left
    row = Printed([&](FILE* f) { Print_Fire_Row(f, 8, &fire, 71, 0); });
    EXPECT_NE(row.find("500     o l   1.5    2300    obere"), std::string::npos) << row;
    EXPECT_NE(row.find("'Hei·'"), std::string::npos) << row;
    row = Printed([&](FILE* f) { Print_Fire_Row(f, 8, &fire, 81, 1); });
    EXPECT_EQ(row, "    8   R 90    0.00\n");
}

TEST_F(BemePrint, PositionLegendOnceAndPageReferences) {
    Faltwerk_BemeOps a = Plate_Record(), b = Plate_Record();
    b.Base_Stirrup_Reinf = 0.5;
    const std::string text = Printed([&](FILE* f) {
        Print_Faltwerk_BemeOps_Legend(f, 0, 1, nullptr);
        Print_Faltwerk_BemeOps_Legend(f, 1, 1, &a);
        Print_Faltwerk_BemeOps_Legend(f, 2, 1, &b);
    });
    const size_t legend = text.find("#SHOWGRAFIC\n0 1 0\n ErlÑuterung zu den Bemessungseigenschaften\n0 0 0\n-1\n"
                                    "0 18.0 4.5 0\n27 0.2 0.4 %FONT%\\AREA_BEM.OCM\n0\n#STOREPAGENR\n6\n");
    EXPECT_EQ(legend, 0u) << text;
    EXPECT_NE(text.find("#SHOWGRAFIC\n1 0 0\n Bemessungseigenschaften der Position 1:\n0 0 0\n-1\n0 17.5 2.500000 0\n"),
              std::string::npos);
    EXPECT_NE(text.find("#SHOWGRAFIC\n1 0 1\n Bemessungseigenschaften der Position 2:\n (vgl. "
                        "ErlÑuterungsskizze Seite Œ{P6})\n0 0 0\n-1\n0 17.5 2.700000 0\n"),
              std::string::npos)
        << text;
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "#STOREPAGENR"), 1);
    // The stirrups only with a value above 0.01.
    const std::string first = text.substr(0, text.find("Position 2:"));
    EXPECT_EQ(first.find("ÆBÅgelØ"), std::string::npos);
    EXPECT_NE(text.find("2 4.200000 2.600000 ÆBÅgelØ\n"), std::string::npos);
    EXPECT_NE(text.find("2 5.800000 2.600000 Æ  0.50 cm˝/m˝Ø\n"), std::string::npos);
    EXPECT_NE(text.find("2 12.700000 1.520000 ÆTransformation nachØ\n2 12.700000 1.920000 ÆBaumannØ\n"),
              std::string::npos);
}

TEST_F(BemePrint, FoldedPlateRingMemberLegendAndMemberKind) {
    Use(105);
    Stab_BemeOps ring;
    ASSERT_EQ(ring.Member_Kind, -1);
    const std::string text = Printed([&](FILE* f) {
        Print_Straight_Beam_Design_Properties(f, 1, 0, 1, nullptr, 0, 0);
        Print_Straight_Beam_Design_Properties(f, 0, 0, 1, nullptr, 0, 0);
        Print_Circular_Beam_Design_Properties(f, 0, 0, 1, nullptr);
        Print_Circular_Beam_Design_Properties(f, 4, 5, 1, &ring);
        Print_Circular_Beam_Design_Properties(f, 0, 0, 1, nullptr);
    });
    EXPECT_EQ(text.find("#SHOWGRAFIC\n0 1 0\n ErlÑuterung zu den Bemessungseigenschaften\n0 0 0\n-1\n"
                        "0 18.0 3.3 0\n27 0.2 0.4 %FONT%\\BEAM_BEM.OCM\n0\n#SHOWTABLE\n1 0 3\n"
                        " Bemessungseigenschaften der RundstÑbe\n"),
              0u)
        << text;
    EXPECT_EQ(ring.Member_Kind, 5);
    // Ring: outer 5.0, inner 5.0, reinforcement 0, symmetric layout 1 = Z.
    EXPECT_NE(text.find(std::string("\n") + "     4   5.0 " + "   5.0 " + "    0.00 " + "  0.00   " + "  Z   " +
                        "   --     --     --     -- " + "     8.0" + "\n#END_OF_TEXT\n"),
              std::string::npos)
        << text;
}

TEST_F(BemePrint, MaterialsOfPositions) {
    Faltwerk_BemeOps r = Plate_Record();
    // No DIN 1045-1 or EC 2 verification: the heading and the ratio only.
    std::string text = Printed([&](FILE* f) {
        Print_Faltwerk_BemeOps_Legend(f, 0, 0, nullptr);
        Print_Faltwerk_BemeOps_Legend(f, 3, 0, &r);
    });
    EXPECT_NE(text.find("\n0\n#SHOWTABLE\n1 0 0\n Position 3:\n0 0 -1 -1\n   Maximaler (rechnerischer) "
                        "Bewehrungsgrad:  max ∆ = 8.0%\n#END_OF_TEXT\n"),
              std::string::npos)
        << text;
    // DIN 1045-1 and EC 2 verifications; pages without EC 2 (7) give the DIN block alone.
    Verification(31);
    Verification(41);
    Set_Position_BemeOps_Pages(7);
    text = Printed([&](FILE* f) {
        Print_Faltwerk_BemeOps_Legend(f, 0, 0, nullptr);
        Print_Faltwerk_BemeOps_Legend(f, 3, 0, &r);
    });
    EXPECT_NE(text.find(" Materialeigenschaften der Position 3:\n0 0 -1 -1\n   Nachweise nach DIN 1045-1:  C20/25,  B500\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("EC 2"), std::string::npos);
    EXPECT_NE(text.find("           EŒ\\cmŒr = 24900.0 MN/mŒ/2Œr  fŒ\\ctmŒr = 0.00 MN/mŒ/2Œr\n"), std::string::npos);
    // Exposure classes only with their switch.
    r.Din01_Exposure_Corrosion = 3;
    text = Printed([&](FILE* f) {
        Print_Faltwerk_BemeOps_Legend(f, 0, 0, nullptr);
        Print_Faltwerk_BemeOps_Legend(f, 3, 0, &r);
    });
    EXPECT_EQ(text.find("Expositionsklasse"), std::string::npos);
    Set_Exposure_Options(1);
    Set_Position_BemeOps_Pages(21);
    text = Printed([&](FILE* f) {
        Print_Faltwerk_BemeOps_Legend(f, 0, 0, nullptr);
        Print_Faltwerk_BemeOps_Legend(f, 3, 0, &r);
    });
    EXPECT_NE(text.find("   Expositionsklasse:  XC2, XF1, WO \n\n   Nachweise nach EC 2:  C20/25,  B500\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("EŒ\\sŒr = 200000.0 MN/m˝\n"), std::string::npos);
    // Level 1: neither f_ctm nor exposure.
    Set_Position_BemeOps_Level(1);
    text = Printed([&](FILE* f) {
        Print_Faltwerk_BemeOps_Legend(f, 0, 0, nullptr);
        Print_Faltwerk_BemeOps_Legend(f, 3, 0, &r);
    });
    EXPECT_EQ(text.find("ctm"), std::string::npos);
    EXPECT_EQ(text.find("Expositionsklasse"), std::string::npos);
    // The bridge plate's heading.
    Use(114);
    Set_Position_BemeOps_Level(2);
    Nchw_Free_All();
    Verification(61);
    text = Printed([&](FILE* f) {
        Print_Faltwerk_BemeOps_Legend(f, 0, 0, nullptr);
        Print_Faltwerk_BemeOps_Legend(f, 3, 0, &r);
    });
    EXPECT_NE(text.find("   Nachweise nach DIN-Fb 102:  "), std::string::npos) << text;
}

int Grade_Index(const char* name) {
    for (int i = 0; i < 60; ++i)
        if (std::string(Trim_Blanks(Get_Concrete_Grade_Name_For_List(i, 1))) == name) return i;
    return -1;
}

TEST_F(BemePrint, MaterialsOfMembersCountedOncePerPass) {
    Use(104);
    Set_Beam_BemeOps_Level(1);
    Stab_BemeOps r;
    r.Din01_Concrete_Grade = Grade_Index("C30/37");
    ASSERT_GE(r.Din01_Concrete_Grade, 0);
    r.Din01_Density = 2500;
    auto pass = [&](bool reset) {
        return Printed([&](FILE* f) {
            if (reset) Print_Straight_Beam_Design_Properties(f, 1, 0, 0, nullptr, 0, 0);
            Print_Beam_Materials_DIN1045_1(f, 0, 0, 0, nullptr);
            Print_Beam_Materials_DIN1045_1(f, 2, 3, 0, &r);
            Print_Beam_Materials_DIN1045_1(f, 0, 0, 0, nullptr);
            Print_Beam_Materials_EC2(f, 0, 0, 0, nullptr);
            Print_Beam_Materials_EC2(f, 2, 3, 0, &r);
            Print_Beam_Materials_EC2(f, 0, 0, 0, nullptr);
        });
    };
    // No verification: nothing is opened or closed.
    EXPECT_EQ(pass(true), "");
    // A verification defined within the pass is not seen before the next pass.
    Verification(31);
    EXPECT_EQ(pass(false), "");
    const std::string text = pass(true);
    EXPECT_EQ(text.substr(0, 17), "#SHOWTABLE\n1 0 5\n");
    EXPECT_NE(text.find("\n6.3 28.5 68.0\n"), std::string::npos);
    EXPECT_EQ(text.find("EC 2"), std::string::npos);
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "#END_OF_TEXT"), 1);
    // C30/37 is normal concrete: 2200 whatever the record stores.
    EXPECT_NE(text.find("\n    2   C30/37   2200  B500  "), std::string::npos) << text;
    // With EC 2 verifications but pages 7 the EC 2 table is not written.
    Verification(41);
    Set_Beam_BemeOps_Pages(7);
    EXPECT_EQ(pass(true).find("EC 2"), std::string::npos);
    Set_Beam_BemeOps_Pages(21);
    EXPECT_NE(pass(true).find(" Materialeigenschaften der StÑbe fÅr Nachweise nach EC 2\n"), std::string::npos);
}

// Every table of a fixture set through the list printer: the list reads without a problem and
// the heads are as wide as their rows.
TEST_F(BemePrint, EveryTableRendersWithHeadsAsWideAsTheirRows) {
    std::string list = "#SETFLAGS\n80\n\n";
    auto add = [&](const std::string& name, const std::string& text) {
        list += text;
        std::string error;
        Tables(text, &error);
        EXPECT_EQ(error, "") << name;
    };
    const int kinds_positions[] = {1, 31, 41, 2, 32, 42, 3, 33, 34, 35, 48};
    const int kinds_members[] = {1, 31, 41, 2, 32, 42, 3, 33, 34, 37, 71, 81};
    for (int application : {103, 104, 105, 114, 121, 220}) {
        for (int level : {1, 2}) {
            Use(application);
            Set_Position_BemeOps_Level(level);
            Set_Beam_BemeOps_Level(level);
            Set_Extended_Checks(level == 2);
            for (int kind : kinds_positions)
                for (int option : {1, 2}) {
                    Faltwerk_BemeOps r = Plate_Record();
                    const std::string name = "positions " + std::to_string(application) + "/" + std::to_string(level) +
                                             " kind " + std::to_string(kind) + " option " + std::to_string(option);
                    add(name, Position_Table(1, kind, {{1, &r}}, option));
                }
            for (int kind : kinds_members)
                for (int option : {1, 2}) {
                    Stab_BemeOps r;
                    const std::string name = "members " + std::to_string(application) + "/" + std::to_string(level) +
                                             " kind " + std::to_string(kind) + " option " + std::to_string(option);
                    add(name, Member_Table(1, kind, {{1, &r}}, option));
                }
            if (application != 220) {
                Faltwerk_BemeOps r = Plate_Record();
                add("legend", Printed([&](FILE* f) {
                        Print_Faltwerk_BemeOps_Legend(f, 0, 1, nullptr);
                        Print_Faltwerk_BemeOps_Legend(f, 1, 1, &r);
                    }));
            }
            Stab_BemeOps m;
            add("members " + std::to_string(application), Printed([&](FILE* f) {
                    Print_Straight_Beam_Design_Properties(f, 1, 0, 1, nullptr, 0, 0);
                    Print_Straight_Beam_Design_Properties(f, 1, 1, 1, &m, 120, 140);
                    Print_Straight_Beam_Design_Properties(f, 0, 0, 1, nullptr, 0, 0);
                    Print_Circular_Beam_Design_Properties(f, 0, 0, 1, nullptr);
                    Print_Circular_Beam_Design_Properties(f, 2, 4, 1, &m);
                    Print_Circular_Beam_Design_Properties(f, 0, 0, 1, nullptr);
                }));
        }
    }
    // The widths: a head line and a row of one table differ at most by the blanks of a column.
    std::string error;
    const std::vector<Table> tables = Tables(list, &error);
    ASSERT_EQ(error, "");
    int checked = 0;
    for (const Table& t : tables) {
        if (t.head.empty() || t.rows.empty() || t.rows[0].find("deaktiviert") != std::string::npos) continue;
        int head = 0;
        for (const std::string& h : t.head) head = std::max(head, Trimmed_Width(h));
        for (const std::string& r : t.rows) {
            EXPECT_LE(std::abs(Trimmed_Width(r) - head), 8) << t.head[0] << "\n" << r;
        }
        ++checked;
    }
    EXPECT_GT(checked, 100);
    const std::string font = dir + "/symbols";
    std::filesystem::copy(std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols", font,
                          std::filesystem::copy_options::recursive);
    Geo_Write_Text(dir + "/BEM.OLI", list);
    const std::string run = "VEMO_FONT=" + font + " " + std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((run + " " + dir + "/BEM.OLI " + dir + "/BEM.pdf > " + dir + "/out.log 2>&1").c_str()), 0)
        << Geo_Read_Text(dir + "/out.log");
    EXPECT_GT(std::filesystem::file_size(dir + "/BEM.pdf"), 1000u);
}

} // namespace
