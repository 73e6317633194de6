// The viewer's own saved views replayed through zor: on the slab with a beam (examples/beam
// through the chain) the viewer's windows store a graphic view, the slab's deflection table
// and the beam's moment line graphic into the print selection, as a user does; zor (the
// program, print lists left out) rebuilds "_TLX.OLI" from it, with a heading and a comment and
// without a view left out. The table's deflections are the result file's (read here), the
// moment curve peaks at the result file's largest beam moment and at w L^2 / 8, the shear at
// w L / 2, and the graphic holds the records the viewer's own rebuild draws.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "talmurix/app/tests/tlx_saveviews_fixture.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/present/tlx_xyplot.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "vemogrft/doc.h"
#include "zor/tests/zor_chain_util.h"

namespace {

namespace fs = std::filesystem;

constexpr double q = 5.0, L = 4.0;  // kN/m2 on the slab, the beam's span in m

class ZorViewReplay : public PrintViewWindows {
protected:
    ZorViewReplay() {
        example = "beam";
        id = "BALK";
    }
    std::string Chain_Folder() override {
        static const fs::path dir = zor_chain::Run_Example("zor_views", "beam", 104);
        return dir.string();
    }
    // zor on the work folder with -P: only the saved graphics; its exit status.
    int Run_Zor() const {
        const std::string exec = std::string(SUITE_BINARY_DIR) + "/exec";
        const fs::path temp = work / "TEMP";
        fs::create_directories(temp);
        const std::string command = "cd " + work.string() + " && env EXEC=" + exec + " TEMP=" +
                                    temp.string() + " VEMO_HEADLESS=1 VEMO_APPNR=104 " +
                                    "VEMO_PROGRAMNAME=MOBRANTEL " + exec + "/zor " +
                                    (work / id).string() + " -P > zor.log 2>&1";
        const int rc = std::system(command.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    // The row of the object's list of the kind whose key word (tables) or title is the text.
    static ViewSelectionListRow* Row_Of(Geometric* object, intptr_t kind, const std::string& text) {
        auto* rows = static_cast<ViewSelectionList*>(
            Call_Group_Callback(object, reinterpret_cast<void*>(kind), nullptr));
        for (int i = 0; rows && i < rows->count; ++i) {
            ViewSelectionListRow* r = Menu_List_Row(rows, i);
            if (r->id == Menu_Id_Sublist || !r->data) continue;
            if (kind == 0) {
                auto* d = static_cast<const TableQuantityDesc*>(r->data);
                if (d->tableKey && text == d->tableKey) return r;
            } else if (r->text2 && text == r->text2) {
                return r;
            }
        }
        return nullptr;
    }
};

// A comment appended through the viewer's writer of print-list elements.
void Write_Comment(const char* text) {
    PrintListElement e;
    e.kind = Print_Kind_Text;
    e.flags = Print_Flag_New;
    std::snprintf(e.name, sizeof e.name, "%s", "Text");
    TextBlock t{0, int32_t(std::strlen(text)), const_cast<char*>(text)};
    Text_Block_Put(&e.extra, &t);
    ASSERT_EQ(Write_Print_List_Element(&e, uint32_t(Print_List_Key_Count()) + 1), 1);
    Block_Buffer_Free(&e.extra);
}

// Marks the stored element of the name as not printed (bit 0), as the manager's check box does.
void Leave_Out(const std::string& name) {
    QRNKeyData cursor;
    PrintListElement e;
    bool found = false;
    for (int more = Read_First_Print_List_Element(&cursor, &e); more == 1 && !found;
         more = Read_Next_Print_List_Element(&cursor, &e)) {
        std::string n = e.name;
        while (!n.empty() && n.back() == ' ') n.pop_back();
        if (n == name) {
            found = true;
            e.flags |= Print_Flag_Not_Printed;
            ASSERT_EQ(Write_Print_List_Element(&e, e.position), 1);
        }
        Free_Element_Block(&e);
    }
    ASSERT_TRUE(found) << name;
}

Geometric* First_Beam(Geometric* world) {
    Geometric* found = nullptr;
    Walk(world, [&](Geometric* o) {
        if (!found && Is_Shell_Beam(o) && !Is_Shell_Line(o)) found = o;
    });
    return found;
}

}  // namespace

TEST_F(ZorViewReplay, TheViewersSavedViewTableAndLineGraphicCarryTheResultFilesValues) {
    auto* position = First<FEShellPosition>();
    ASSERT_NE(position, nullptr);
    ViewSelectionListRow* deform = Row_Of(position, 0, "PL_DEFORM");
    ASSERT_NE(deform, nullptr);
    Geometric* beam = First_Beam(Viewer_Frame.systemWorld);
    ASSERT_NE(beam, nullptr);
    ViewSelectionListRow* moments = Row_Of(beam, 3, "Momente");
    ASSERT_NE(moments, nullptr);

    // What the user stores in the viewer: a heading and a comment, the graphic window's view,
    // the table, the curve, and a view left out of the print.
    ASSERT_EQ(Print_List_Add_Heading("Kapitel", "Platte mit Unterzug", 0), 1);
    Write_Comment("Bemerkung zum Unterzug");
    ASSERT_EQ(Store_Print_View(0, "Grafik", 0), 1);
    Store_Table_View(position, deform);
    Store_Line_View(beam, moments);
    ASSERT_EQ(Store_Print_View(0, "Versteckt", 0), 1);
    Leave_Out("Versteckt");
    Close_Print_List();
    ASSERT_TRUE(fs::exists(work / "BALKPRLT"));

    EXPECT_EQ(Run_Zor(), 0) << Zor_Read(work / "zor.log") << Zor_Read(work / "BALK.EQZ");
    const std::string file = Read_Whole_File(work / "BALK_TLX.OLI");
    ASSERT_FALSE(file.empty()) << Zor_Read(work / "BALK.EQZ");
    EXPECT_EQ(file.rfind("\n#INCLUDE\n%EXEC%\\MOBRANTEL\\HEADER.OLI\n", 0), 0u);
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(file, doc)) << (doc.problems.empty() ? "" : doc.problems[0]);
    const grft::Block *table = nullptr, *plot = nullptr;
    int grafics = 0, tables = 0, plots = 0;
    for (const grft::Block& b : doc.blocks) {
        // The comment's logo is a drawing of its own: a symbol record.
        bool logo = false;
        for (const grft::Record& r : b.records)
            logo = logo || r.text.find("UserCommentLogo") != std::string::npos;
        grafics += b.kind == grft::BlockKind::Grafic && !logo;
        tables += b.kind == grft::BlockKind::Table;
        plots += b.kind == grft::BlockKind::XYPlot;
        if (b.kind == grft::BlockKind::Table && !table) table = &b;
        if (b.kind == grft::BlockKind::XYPlot && !plot) plot = &b;
    }
    EXPECT_EQ(grafics, 1);  // the view left out is not there
    EXPECT_EQ(tables, 1);
    EXPECT_EQ(plots, 1);
    const size_t heading = file.find("\n#CONTENTS\n Platte mit Unterzug\n");
    const size_t comment = file.find("Bemerkung zum Unterzug");
    ASSERT_NE(heading, std::string::npos) << file;
    ASSERT_NE(comment, std::string::npos) << file;
    EXPECT_LT(heading, comment);

    // Every node row of the table (number, x, y, uz) holds the result file's deflection there.
    const zor_chain::Erg erg(work / "BALKXX.ERG");
    ASSERT_GT(erg.nodes, 0);
    ASSERT_NE(table, nullptr);
    int rows = 0;
    double deepest = 0;
    for (const std::string& line : table->lines) {
        std::istringstream in(zor_chain::Unmarked(line));
        int node;
        double x, y, uz;
        if (!(in >> node >> x >> y >> uz)) continue;
        ++rows;
        const double expected = erg.at(x, y, 0.0, 8);
        ASSERT_FALSE(std::isnan(expected)) << x << " " << y;
        EXPECT_NEAR(uz, expected, 0.0005 + 1e-6) << x << " " << y;
        deepest = std::max(deepest, uz);
    }
    EXPECT_EQ(rows, erg.nodes);
    EXPECT_GT(deepest, 0.0);  // the load and the deflection in +Z

    // The line graphic's curves by their captions: the deflection, the shear force and the
    // bending moment along the beam (y = 0). The slab spans b = 4 m onto the beam, which
    // carries w = q b / 2 over L: w L / 2 at its ends, w L^2 / 8 at mid-span.
    ASSERT_NE(plot, nullptr);
    auto peak_of = [&](const std::string& caption) {
        double peak = NAN;
        for (const grft::XYCurve& c : plot->curves) {
            if (c.labels.size() < 2 || c.labels[1].find(caption) != 0) continue;
            peak = 0;
            for (const auto& [a, b] : c.values) peak = std::max({peak, std::fabs(a), std::fabs(b)});
        }
        return peak;
    };
    const double peak = peak_of("Moment um");
    const double w = q * 4.0 / 2.0;
    EXPECT_NEAR(peak_of("Querkraft"), w * L / 2.0, 0.02 * w * L / 2.0);
    EXPECT_NEAR(peak_of("Durchbiegung"), erg.at(L / 2.0, 0.0, 0.0, 8), 0.0005 + 1e-6);
    // The result file's beam elements (after the node blocks: a head record and the slots of
    // each element) hold the bending moments at their ends in words 4 and 10.
    double ergLargest = 0;
    for (long head = (erg.A + 1) * erg.nodes + 1; (head + 1) * 4 * erg.W <= long(erg.bytes.size());
         head += erg.A + 1)
        for (int k : {4, 10}) ergLargest = std::max(ergLargest, std::fabs(erg.word(head + 1, k)));
    EXPECT_NEAR(peak, ergLargest, 0.0015);
    EXPECT_NEAR(peak, w * L * L / 8.0, 0.02 * w * L * L / 8.0);

    // The list printer renders zor's file; its text holds the comment, the captions and the
    // mid-span moment.
    const size_t body = file.find("\n#CONTENTS");
    ASSERT_NE(body, std::string::npos);
    Write_Whole_File(work / "body.oli", file.substr(body));
    const std::string render = std::string("VEMO_FONT=") + SUITE_SOURCE_DIR + "/vemoextr/symbols " +
                               SUITE_BINARY_DIR + "/platform/oliprint " +
                               (work / "body.oli").string() + " " + (work / "body.pdf").string() +
                               " > " + (work / "oliprint.log").string() + " 2>&1";
    ASSERT_EQ(std::system(render.c_str()), 0) << Read_Whole_File(work / "oliprint.log");
    const std::string text = zor_chain::Pdf_Text(work / "body.pdf");
    EXPECT_NE(text.find("Durchbiegung"), std::string::npos) << text;
    EXPECT_NE(text.find("Bemerkung zum Unterzug"), std::string::npos) << text;
    EXPECT_NE(text.find(zor_chain::Printed(peak)), std::string::npos) << text;

    fs::rename(work / "BALK_TLX.OLI", work / "zor.oli");

    // The graphic is the one the viewer itself prints from the same selection file: the
    // viewer's rebuild of the print file, in this process, draws the same records.
    const grft::Block* zorGraphic = nullptr;
    for (const grft::Block& b : doc.blocks)
        if (b.kind == grft::BlockKind::Grafic && b.records.size() > 10) zorGraphic = &b;
    ASSERT_NE(zorGraphic, nullptr);
    Update_Print_File();
    grft::Document viewer;
    ASSERT_TRUE(grft::Parse_Oli(Read_Whole_File(work / "BALK_TLX.OLI"), viewer));
    const grft::Block* viewerGraphic = nullptr;
    for (const grft::Block& b : viewer.blocks)
        if (b.kind == grft::BlockKind::Grafic && b.records.size() > 10) viewerGraphic = &b;
    ASSERT_NE(viewerGraphic, nullptr);
    ASSERT_EQ(zorGraphic->records.size(), viewerGraphic->records.size());
    for (size_t i = 0; i < zorGraphic->records.size(); ++i) {
        EXPECT_EQ(zorGraphic->records[i].number, viewerGraphic->records[i].number) << i;
        EXPECT_EQ(zorGraphic->records[i].nums, viewerGraphic->records[i].nums) << i;
        EXPECT_EQ(zorGraphic->records[i].text, viewerGraphic->records[i].text) << i;
    }
}
