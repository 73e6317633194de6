/*
 * Keeps the user's section cuts as members of the user world and mirrors them in the text file
 * USER.QZI. Changes are made in memory, after which the whole file is written again from the cuts
 * found there; deleting all cuts goes the other way round and writes the empty file first. Cuts
 * belong either to a plane or, with a null plane, to none, and Edit_Cuts shows and replaces just
 * the group of the current plane. The system world is notified after cuts are added, edited or
 * deleted.
 */
#include "talmurix/present/tlx_usercuts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "qrnstream.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/present/tlx_propsheet.h"
#include "talmurix/objects/tlx_textstream.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "talmurix/present/tlx_viewsync.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "workfile.h"

const char User_File_Name[] = "USER.QZI";
const char User_File_Work_Name[] = "USER.TMP";

namespace {

// The sheet's centre for the run (-1: not opened yet).
int sheet_cx = -1, sheet_cy = -1;

FEViewLineCut* As_Cut(Geometric* g) {
    return g && g->isKindOf(&FEViewLineCut::descriptor)
               ? static_cast<FEViewLineCut*>(g->castTo(&FEViewLineCut::descriptor))
               : nullptr;
}

// Every cut of the group and its sub-groups, in member order; a cut's own members (its
// segments) are not looked into.
void Collect_Cuts(GeoGroup* group, std::vector<FEViewLineCut*>& out) {
    if (!group) return;
    for (int32_t i = 0; i < group->size(); ++i) {
        Geometric* m = group->memberAt(i);
        if (FEViewLineCut* c = As_Cut(m))
            out.push_back(c);
        else if (GeoGroup* g = m ? m->asGroup() : nullptr)
            Collect_Cuts(g, out);
    }
}

// The pointers are borrowed from the world and go stale once the cuts are removed, so the list is
// collected anew for each use. Without a world it is empty.
std::vector<FEViewLineCut*> User_Cuts() {
    std::vector<FEViewLineCut*> cuts;
    Collect_Cuts(Viewer_Frame.userWorld, cuts);
    return cuts;
}

std::string Tagged(const char* text) {
    std::ostringstream out;
    Write_Class_Tag(out, text ? text : "");
    return out.str();
}

std::string Real(float v) {
    char buffer[32];
    // Six significant digits are kept, so 1234.567 is written as 1234.57.
    std::snprintf(buffer, sizeof buffer, "%g", double(v));
    return buffer;
}

// Lines a to f of one cut.
void Cut_Text(std::string& out, const FEViewLineCut& cut) {
    // The plane pointer decides the tag, not the object's class: a cut made by Add_User_Cut with a
    // plane is an FEViewLineCut but is written as a plane cut. The tag also tells how long the
    // entry is, five lines for a free cut and six with the line that names the plane. The z values
    // are written as 0 whatever the cut holds.
    out += Tagged(cut.plane ? "FEViewPlaneLineCut" : "FEViewLineCut") + "\n";
    out += Tagged(std::to_string(cut.getNumber()).c_str()) + "\n";
    char name[50];
    Clean_Cut_Name(cut.name(), name);
    out += Tagged(name) + "\n";
    out += Real(cut.start.x) + " " + Real(cut.start.y) + " 0\n";
    out += Real(cut.end.x) + " " + Real(cut.end.y) + " 0\n";
    if (cut.plane)
        out += std::string(cut.plane->classDesc()->name) + " " +
               std::to_string(cut.plane->getNumber()) + "\n";
}

// The whole file: head, count, the cuts.
std::string User_File_Text(const std::vector<FEViewLineCut*>& cuts) {
    std::string text = "TALMURIX 200\n" + Tagged("FEViewWorld") + "\n" + Tagged("Schnitte") + "\n" +
                       Tagged("") + "\n" + std::to_string(cuts.size()) + "\n";
    for (const FEViewLineCut* c : cuts) Cut_Text(text, *c);
    return text;
}

// The text into the work file, which then takes the place of the user file; the old file
// stays when anything fails.
bool Write_Whole(const std::string& text) {
    std::FILE* f = Fopen_Work(User_File_Work_Name, "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The file is closed even after a short write, and the result of closing counts, because
    // buffered data may fail to reach the disk only then. The rename comes after it, on a complete
    // file.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (ok && Rename_Work_File(User_File_Work_Name, User_File_Name)) return true;
    Remove_Work(User_File_Work_Name);
    Sheet_Message("Die Schnitte konnten nicht in USER.QZI",
                  "gespeichert werden.");
    return false;
}

// A new cut in the user world: a plane cut when a plane is given and asked for, else a free
// cut that keeps the plane pointer it is given. False (the cut deleted) when the world refuses it.
bool Keep_New_Cut(FEViewLineCut* cut) {
    // Takes over the cut in either case: after false the pointer must not be used again. The owner
    // is set only when addMember left none, and without a current view the cut is not computed
    // here.
    FEViewWorld* world = Viewer_Frame.userWorld;
    if (!world || !world->addMember(cut)) {
        delete cut;
        return false;
    }
    if (!cut->owner()) cut->setOwner(world);
    if (Current_Graphic_View) Recompute_Cut(Current_Graphic_View, cut);
    return true;
}

void Fill_Cut(FEViewLineCut* cut, int32_t number, const char* name, const Vec3& start,
              const Vec3& end, Geometric* plane) {
    cut->FEViewPartDesc::number = number;
    cut->setName(name);
    cut->start = start;
    cut->end = end;
    cut->plane = plane;
}

bool Is_Cut_Of_Plane(void* plane, Geometric* member) {
    const FEViewLineCut* c = As_Cut(member);
    // A null plane matches the cuts that belong to no plane, which is how Edit_Cuts replaces just
    // those. The void pointer has to be made from a Geometric pointer, since it is cast straight
    // back to one.
    return c && c->plane == static_cast<Geometric*>(plane);
}

bool Is_Any_Cut(void*, Geometric* member) { return As_Cut(member) != nullptr; }

// The name of the plane for the title: its list entry's name, else its own.
std::string Plane_Name(Geometric* plane) {
    // The current entry of this list need not be the wanted plane, as Current_Cut_Plane may have
    // taken it from the plane list of the properties. The entry's name therefore counts only when
    // its object is the same.
    if (const ViewSelectionList* list = View_Planes_List())
        if (const ViewSelectionListRow* row = Menu_List_Current_Item(list))
            if (const auto* d = static_cast<const PlaneDesc*>(row->data); d && d->object == plane)
                if (!d->name.empty()) return d->name;
    return plane && plane->name() ? plane->name() : "";
}

}  // namespace

bool Is_Cut(Geometric* member) { return As_Cut(member) != nullptr; }

bool Same_Cut(const FEViewLineCut* cut, const Cut_Line& line) {
    // Coordinates are compared exactly and in direction: a line from (0,0) to (5,0) differs from
    // the one from (5,0) to (0,0). Number and name play no part.
    return cut && cut->plane == line.plane && cut->start.x == line.start.x &&
           cut->start.y == line.start.y && cut->start.z == line.start.z &&
           cut->end.x == line.end.x && cut->end.y == line.end.y && cut->end.z == line.end.z;
}

int32_t Count_Cuts(GeoGroup* world) {
    std::vector<FEViewLineCut*> cuts;
    Collect_Cuts(world, cuts);
    return int32_t(cuts.size());
}

int32_t Cut_Number_Of_Cell(double value) { return int32_t(std::trunc(value + 0.1)); }

void Clean_Cut_Name(const char* name, char out[50]) {
    int n = 0;
    // Read as unsigned bytes, since with a signed char the comparison with 0xAE and 0xAF would
    // never match. Dropped bytes do not count towards the 49 characters that fit before the
    // terminator; a null name gives an empty one.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name ? name : "");
         *p && n < 49; ++p)
        if (*p != 0xAE && *p != 0xAF) out[n++] = char(*p);
    out[n] = 0;
}

// 0 means that no cut should be added, because there is no world or the same line exists already.
// Otherwise gaps are not filled: numbers 1, 2 and 7 give 8, and an empty world gives 1.
int32_t Next_Cut_Number(const Cut_Line& line) {
    if (!Viewer_Frame.userWorld) return 0;
    int32_t highest = 0;
    for (const FEViewLineCut* c : User_Cuts()) {
        if (Same_Cut(c, line)) return 0;
        highest = std::max(highest, c->getNumber());
    }
    return highest + 1;
}

// Number and line are taken as given, without a look for duplicates; Next_Cut_Number makes that
// check. The answer 1 says that the cut is in memory, whereas a failed file write shows its own
// message.
int Add_User_Cut(int32_t number, const char* name, const Vec3& start, const Vec3& end,
                 Geometric* plane) {
    if (!Viewer_Frame.userWorld) return 0;
    auto* cut = new FEViewLineCut;
    Fill_Cut(cut, number, name, start, end, plane);
    if (!Keep_New_Cut(cut)) return 0;
    Notify_Group_Changed(Viewer_Frame.systemWorld);
    Write_User_File();
    return 1;
}

FEViewLineCut* Find_User_Cut(int32_t number) {
    // Edit_Cuts accepts typed numbers without comparing them, so a number can occur twice; the
    // first cut in member order is then found.
    for (FEViewLineCut* c : User_Cuts())
        if (c->getNumber() == number) return c;
    return nullptr;
}

FEViewLineCut* Find_Equal_User_Cut(const Cut_Line& line) {
    for (FEViewLineCut* c : User_Cuts())
        if (Same_Cut(c, line)) return c;
    return nullptr;
}

bool Write_User_File() { return Write_Whole(User_File_Text(User_Cuts())); }

int Delete_All_Cuts() {
    FEViewWorld* world = Viewer_Frame.userWorld;
    if (!world) return 0;
    // The text is built from an empty list rather than from the world, so it can be written while
    // the cuts still exist. Without a world the file is left alone.
    Write_Whole(User_File_Text({}));
    world->removeDeep(Is_Any_Cut, nullptr, true, true);
    Notify_Group_Changed(Viewer_Frame.systemWorld);
    return 1;
}

Geometric* Current_Cut_Plane() {
    // Null stands for the cuts without a plane, and it is the answer for the whole system, for a
    // missing current entry and for a plane flagged as 3D alike.
    if (!Current_Plane_Props || (Current_Plane_Props->flags & PlaneProps::wholeSystem)) return nullptr;
    const ViewSelectionList* list =
        Current_Plane_Props->planeList ? Current_Plane_Props->planeList : View_Planes_List();
    const ViewSelectionListRow* row = list ? Menu_List_Current_Item(list) : nullptr;
    const auto* d = row ? static_cast<const PlaneDesc*>(row->data) : nullptr;
    if (!d || (d->flags & Plane_3D)) return nullptr;
    return d->object;
}

namespace {

// Rows_Shown is a count of table rows, not a code, though it shares its value with Code_Cell.
enum { Code_Cancel = 8, Code_Confirm = 9, Code_Cell = 10, Rows_Shown = 10 };

// The columns of the sheet's table, their handles.
struct Cut_Table {
    int table = 0, number = 0, name = 0, sx = 0, sy = 0, ex = 0, ey = 0;
};

// The running numbers left of the table's rows that show cuts.
void Draw_Running_Numbers(const Cut_Table& t, int x, int y) {
    // The numbers count table rows, not cut numbers: scrolled down by 4, the first visible line
    // shows 5. The strip is painted over in full first, so lines below the last row come out
    // blank.
    const int first = Inquire_Tabel_Scroll(t.table), n = Inquire_Tabel_Length(t.table);
    msHdCu();
    pxFgc(GetQRNColor(-1));
    pxRect(x + 8, y + 76, x + 35, y + 76 + 16 * Rows_Shown);
    pxFgc(BLACK_CI);
    Pop_RFont(0);
    for (int r = 0; r < Rows_Shown && first + r < n; ++r) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", first + r + 1);
        pxBTxt(x + 33, y + 76 + 16 * r + 12, x + 33, y + 76 + 16 * r + 12, text, -1, 0x04 | 0x10);
    }
    Push_RFont();
    msShCu();
}

}  // namespace

int Edit_Cuts() {
    Geometric* plane = Current_Cut_Plane();
    int left, top, right, bottom;
    Sheet_Place(sheet_cx, sheet_cy, 269, 269, 131, 131, left, top, right, bottom);
    std::string title = "Schnitte bearbeiten";
    if (plane) title += ": " + Plane_Name(plane);
    const int buffer = pxBuff(-1);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, title.c_str(), Code_Confirm, 1)) {
        pxBuff(buffer);
        return 0;
    }
    // Controls are added at the undisplaced position, but direct drawing and the mouse cursor need
    // dx and dy added. The stored centre is moved by the same amount at the end, for the next
    // opening.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    const int x = left, y = top;
    Draw_Funny_Area_to_PS(2, x + 37, y + 38, x + 238, y + 71, 0);
    Draw_Funny_Area_to_PS(2, x + 241, y + 38, x + 386, y + 71, 0);
    Draw_Funny_Area_to_PS(2, x + 389, y + 38, x + 534, y + 71, 0);
    struct Label { int dx, dy; const char* text; };
    static const Label labels[] = {
        {13, 51, "lfd."}, {14, 62, "Nr."}, {54, 57, "Nr"}, {85, 57, "Bezeichnung"},
        {275, 50, "Anfangspunkt"}, {435, 51, "Endpunkt"}, {247, 65, "x-Koordinate"},
        {320, 65, "y-Koordinate"}, {395, 65, "x-Koordinate"}, {468, 65, "y-Koordinate"}};
    for (const Label& l : labels) Draw_Funny_Text_to_PS(x + l.dx, y + l.dy, l.text, 2, 2);
    Cut_Table t;
    t.table = Add_Tabel_to_PS(x + 37, y + 76, Rows_Shown, 0);
    t.number = Add_Doub_Column_to_Tabel(0, t.table, 3, "%3.0f", 0);
    t.name = Add_Text_Column_to_Tabel(41, t.table, 18);
    t.sx = Add_Doub_Column_to_Tabel(204, t.table, 7, "%7.3f", 0);
    t.sy = Add_Doub_Column_to_Tabel(277, t.table, 7, "%7.3f", 0);
    t.ex = Add_Doub_Column_to_Tabel(352, t.table, 7, "%7.3f", 0);
    t.ey = Add_Doub_Column_to_Tabel(425, t.table, 7, "%7.3f", 0);
    // A changed cell ends the edit, so that the running numbers follow new rows.
    for (int column : {t.number, t.name, t.sx, t.sy, t.ex, t.ey})
        Set_Tabel_Column_ReturnCode(t.table, column, Code_Cell);
    // The fill calls take no row index, so each cut has to fill all six columns once to keep its
    // values in one row.
    for (const FEViewLineCut* c : User_Cuts()) {
        if (c->plane != plane) continue;
        Fill_Doub_Column_of_Tabel(t.table, t.number, c->getNumber());
        Fill_Text_Column_of_Tabel(t.table, t.name, c->name() ? c->name() : "");
        Fill_Doub_Column_of_Tabel(t.table, t.sx, c->start.x);
        Fill_Doub_Column_of_Tabel(t.table, t.sy, c->start.y);
        Fill_Doub_Column_of_Tabel(t.table, t.ex, c->end.x);
        Fill_Doub_Column_of_Tabel(t.table, t.ey, c->end.y);
    }
    const SheetTextButton buttons[2] = {
        Sheet_Text_Button(x + 14, y + 234, Code_Cancel, "abbrechen", BLACK_CI),
        Sheet_Text_Button(x + 426, y + 234, Code_Confirm, "best\x84tigen", BLACK_CI)};  // bestätigen
    Add_Help_to_PS(x + 237, y + 234, "");
    Set_Windows_Break_Button(Code_Cancel);
    Activate_Prop_Sheet();
    Face_Text_Buttons(buttons, 2);
    pxBuff(buffer);
    msStCu(x + 54 + dx, y + 242 + dy);
    int result = 0;
    for (;;) {
        Draw_Running_Numbers(t, x + dx, y + dy);
        result = Edit_Prop_Sheet();
        if (result == Code_Cancel || result == Code_Confirm) break;
        // Once the input has run out no further answer can come, and without this test the loop
        // would never end. It counts as cancel, so nothing is changed.
        if (result == 0 && plat::Input_Exhausted()) {
            result = Code_Cancel;
            break;
        }
    }
    sheet_cx += dx;
    sheet_cy += dy;
    if (result == Code_Cancel) {
        Undefine_Prop_Sheet();
        return 0;
    }
    // The table's rows replace the cuts of the plane in memory; then the file follows memory.
    struct Row {
        int32_t number;
        char name[50];
        Vec3 start, end;
    };
    std::vector<Row> rows;
    // The rows are copied out before the sheet is undefined, because the cells are read through
    // its table handles. The z values become 0.
    for (int r = 0; r < Inquire_Tabel_Length(t.table); ++r) {
        Row row;
        row.number = Cut_Number_Of_Cell(Get_Doub_Column_of_Tabel(t.table, t.number, r));
        char typed[64];
        std::snprintf(typed, sizeof typed, "%s", Get_Text_Column_of_Tabel(t.table, t.name, r));
        Trim_String(typed, 3);
        Clean_Cut_Name(typed, row.name);
        row.start = {float(Get_Doub_Column_of_Tabel(t.table, t.sx, r)),
                     float(Get_Doub_Column_of_Tabel(t.table, t.sy, r)), 0};
        row.end = {float(Get_Doub_Column_of_Tabel(t.table, t.ex, r)),
                   float(Get_Doub_Column_of_Tabel(t.table, t.ey, r)), 0};
        rows.push_back(row);
    }
    Undefine_Prop_Sheet();
    if (FEViewWorld* world = Viewer_Frame.userWorld) {
        // The plane's old cuts go before the new ones come in, while cuts of other planes stay. A
        // row the world refuses is dropped and the rest go on, and the file is written once after
        // the last row.
        world->removeDeep(Is_Cut_Of_Plane, plane, true, true);
        for (const Row& row : rows) {
            FEViewLineCut* cut = plane ? new FEViewPlaneLineCut : new FEViewLineCut;
            Fill_Cut(cut, row.number, row.name, row.start, row.end, plane);
            Keep_New_Cut(cut);
        }
        Write_User_File();
    }
    Notify_Group_Changed(Viewer_Frame.systemWorld);
    return 1;
}

// Forgets just the sheet's place; the cuts and their file are not touched.
void Reset_User_Cuts() { sheet_cx = sheet_cy = -1; }
