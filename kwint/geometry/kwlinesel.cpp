#include "kwint/geometry/kwlinesel.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinemesh.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/frame/kwframedesign.h"
#include "kwint/frame/kwframemat.h"
#include "kwint/frame/kwframemember.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/shell/kwshellcheck.h"
#include "kwint/shell/kwshelldiv.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/memberdata/kwbeamsheet.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

int Current_Layer() {
    return Chooser().load_image_key;
}

std::vector<Model_Line*> Selected_Lines() {
    std::vector<Model_Line*> v;
    for (void* o = First_Selected_Object(Line_Pick_Kind()); o; o = Next_Selected_Object())
        v.push_back(static_cast<Model_Line*>(o));
    return v;
}

bool Has_Section(const Model_Line* l) {
    return l->section != nullptr;
}
bool Has_Shell(const Model_Line* l) {
    return l->shell != nullptr;
}

// The frame of an edit-selected entry: the first selected line is the reference when it has the
// record (`has`); its record is edited under an undo snapshot (given back when the editor is
// cancelled, result 0) and copied to every other selected line. The editor's result.
template <class Has, class Edit, class Copy>
int Edit_Selected_Records(const char* undo_text, Has has, Edit edit, Copy copy) {
    const std::vector<Model_Line*> lines = Selected_Lines();
    if (lines.empty() || !has(lines.front())) return 0;
    Model_Line* ref = lines.front();
    Save_Current_Data_to_Undo(undo_text);
    const int result = edit(ref);
    if (!result) {
        Discard_Undo_State();
        return 0;
    }
    for (size_t i = 1; i < lines.size(); ++i)
        copy(ref, lines[i]);
    return result;
}

// The same for records every line may have, with a redraw on request.
template <class Edit, class Copy>
void Edit_Selected(const char* undo_text, Edit edit, Copy copy, bool redraw) {
    const int edited = Edit_Selected_Records(
        undo_text, [](Model_Line*) { return true; },
        [&](Model_Line* ref) { return edit(ref) ? 1 : 0; }, copy);
    if (edited && redraw) Redraw_View();
}

bool Both_Ends_Marked(const Model_Line* l) {
    return Get_Point_Modelling_Mark(l->start) && Get_Point_Modelling_Mark(l->end);
}

// The arc of every marked line: both ends marked, the whole transform; else the plane turned
// onto the new chord. A plane that is lost leaves a straight line.
template <class Whole> void Update_Marked_Arcs(Whole whole) {
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->modelling || !l->arc) continue;
        int ok = 1;
        if (Both_Ends_Marked(l)) {
            ok = whole(l->arc);
        } else if (l->start && l->end) {
            const double p1[3] = {l->start->X, l->start->Y, l->start->Z};
            const double p2[3] = {l->end->X, l->end->Y, l->end->Z};
            ok = Align_Arc_Plane_With_Chord(l->arc, p1, p2);
            if (!ok) Free_Arc(l->arc);
        }
        if (!ok) l->arc = nullptr;
    }
}

} // namespace

// ---- Edit-selected entries ----

void Edit_Selected_Lines_Hinges(void) {
    Edit_Selected(
        "Scharniereigenschaften ausgew\x84hlter Linien bearbeiten", // ausgewählter
        [](Model_Line* ref) {
            int changed = 0;
            ref->hinges = Edit_Hinges_And_Slots(ref, ref->hinges, &changed);
            return changed == 1;
        },
        [](Model_Line* ref, Model_Line* l) { l->hinges = Copy_Line_Hinges(ref->hinges, l, l->hinges); },
        Display().s[Disp_Line_Symbols] == 8);
}

void Edit_Support_Of_Selected_Lines(void) {
    Edit_Selected(
        "Lagereigenschaften ausgew\x84hlter Linien bearbeiten", // ausgewählter
        [](Model_Line* ref) {
            int changed = 0;
            ref->support = Edit_Line_Support(ref, ref->support, &changed);
            return changed == 1;
        },
        [](Model_Line* ref, Model_Line* l) {
            l->support = Copy_Line_Support(ref->support, l, l->support);
        },
        Display().s[Disp_Line_Symbols] == 3 || Display().s[Disp_Mark_Line_Supports] != 0);
}

void Edit_Generation_Of_Selected_Lines(void) {
    Edit_Selected(
        "Generierungsoptionen ausgew\x84hlter Linien bearbeiten", // ausgewählter
        [](Model_Line* ref) {
            if (!ref->generation) ref->generation = New_Line_Generation();
            return Edit_Line_Generation(ref->generation) == 1;
        },
        [](Model_Line* ref, Model_Line* l) {
            // Each line owns its record: a missing one is made before the copy.
            if (!l->generation) l->generation = New_Line_Generation();
            Copy_Generation_Data(ref->generation, l->generation);
        },
        false);
}

// The member design options of the first selected beam line, copied to every other selected
// line with beam data (a line without its record gets one). The plane-frame and shell classes
// edit their sections' design properties and hand them on to the sections of the same material.
void Edit_Design_Options_Of_Selection(void) {
    const int cls = Problem_Class();
    if (cls == Class_Rotationsschale) {
        // The shell: the design options of the first selected segment to the others of its
        // material.
        const int result = Edit_Selected_Records(
            "Bemessungsoptionen ausgew\x84hlter Positionen bearbeiten", Has_Shell,
            [](Model_Line* ref) {
                if (!ref->shell_options) ref->shell_options = Make_Faltwerk_BemeOps();
                return Check_Shell_Section_Material(ref->shell, ref->shell_options);
            },
            [](Model_Line* ref, Model_Line* l) {
                if (!l->shell) return;
                if (!l->shell_options) l->shell_options = Make_Faltwerk_BemeOps();
                Copy_Shell_Check_Options(ref->shell, ref->shell_options, l->shell, l->shell_options);
            });
        if (result) Redraw_View();
        return;
    }
    if (cls == Class_Ebener_Rahmen) {
        // The plane frame: the design properties of the first selected beam, its member lengths
        // set, to the other selected beams; result 2 goes on to the material sheet.
        const int result = Edit_Selected_Records(
            "Bemessungsoptionen ausgew\x84hlter St\x84" "be bearbeiten", Has_Section,
            Edit_Frame_Line_Design_Properties, [](Model_Line* ref, Model_Line* l) {
                if (l->section)
                    Copy_Frame_Design_Properties(ref->section, ref->member_options, l->section,
                                                 Frame_Design_Options(l->section, &l->member_options));
            });
        if (result == 2) Edit_Material_Of_Selection_Beams();
        if (result) Redraw_View();
        return;
    }
    // The plate classes: a beam line's member design options, made when missing. A reference
    // that is no beam offers the beam properties of the selection instead.
    const std::vector<Model_Line*> lines = Selected_Lines();
    if (lines.empty()) return;
    if (!Is_Valid_Beam_Data(lines.front()->beam)) {
        Init_Message();
        Fill_Message("Die Referenzlinie ist aktuell nicht als Stab definiert!");
        Fill_Message("");
        Fill_Message("Bevor Sie die Bemessungseigenschaften von");
        Fill_Message("St\x84" "ben festlegen k\x94nnen, m\x81ssen sie zun\x84" "chst"); // Stäben können müssen zunächst
        Fill_Message("die Stabeigenschaften der Linien festlegen.");
        Fill_Message("");
        Fill_Message("Wollen Sie die Stabeigenschaften der ausgew\x84hlten Linien");
        Fill_Message("jetzt bearbeiten?");
        if (Answer_is_Yes(1)) Edit_Material_Of_Selection_Beams();
        return;
    }
    const int result = Edit_Selected_Records(
        "Bemessungsoptionen ausgew\x84hlter Linien bearbeiten",
        [](Model_Line* ref) {
            if (!ref->member_options) ref->member_options = Make_Stab_BemeOps();
            return ref->member_options != nullptr;
        },
        [](Model_Line* ref) { return Edit_Beam_BemeOps(ref->member_options, Beam_Design_Editor_Mode(ref->beam)); },
        [](Model_Line* ref, Model_Line* l) {
            if (!Is_Valid_Beam_Data(l->beam)) return;
            if (!l->member_options) l->member_options = Make_Stab_BemeOps();
            if (l->member_options) Copy_Stab_BemeOps(ref->member_options, l->member_options, 1);
        });
    if (result == 2) Edit_Material_Of_Selection_Beams();
}

int Beam_Design_Editor_Mode(const Beam_Material* beam) {
    const int kind = Beam_Kind(beam);
    return kind == 4 && (beam->b1 > 0 || beam->b2 > 0) ? 5 : kind;
}

// The plane frame: the member properties of the first selected beam, on OK handed on to the
// other selected beams (their materials and sections stay).
void Edit_Selected_Beams_Properties(void) {
    if (Problem_Class() == Class_Rotationsschale) {
        // The shell: the element division of the first selected segment to the others.
        const int result = Edit_Selected_Records(
            "Elementeinteilung ausgew\x84hlter Positionen bearbeiten", Has_Shell,
            [](Model_Line* ref) {
                int r = 0;
                ref->shell = Edit_Shell_Element_Division(ref, ref->shell, &r);
                return r;
            },
            [](Model_Line* ref, Model_Line* l) { l->shell = Copy_Shell_Material(ref->shell, l->shell, 2, 1); });
        if (result) Redraw_View();
        return;
    }
    if (Problem_Class() != Class_Ebener_Rahmen) return;
    const int result = Edit_Selected_Records(
        "Stabeigenschaften ausgew\x84hlter St\x84" "be bearbeiten", Has_Section,
        [](Model_Line* ref) {
            int accepted = 0;
            Edit_Frame_Beam_Properties(ref, ref->section, &accepted);
            return accepted;
        },
        [](Model_Line* ref, Model_Line* l) {
            if (l->section) Copy_Frame_Section(ref->section, l->section, 2);
        });
    if (result) Redraw_View();
}

// The beam material of the first selected line edited and handed on to the other selected lines
// under the groups confirmed; their design options follow (made for a new beam, freed for a
// line that lost it). The plate classes only: the frame classes edit their sections.
void Edit_Material_Of_Selection_Beams(void) {
    if (Problem_Class() == Class_Rotationsschale) {
        // The shell: material, section and bedding of the first selected segment, the groups
        // confirmed, to the others.
        const int result = Edit_Selected_Records(
            "Material- und Querschnittseigenschaften ausgew\x84hlter Positionen bearbeiten", Has_Shell,
            [](Model_Line* ref) {
                int r = 0;
                ref->shell = Edit_Shell_Material(ref, ref->shell, &r);
                return r;
            },
            [](Model_Line* ref, Model_Line* l) { l->shell = Copy_Shell_Material(ref->shell, l->shell, 1, 1); });
        if (result) Redraw_View();
        return;
    }
    if (Problem_Class() == Class_Ebener_Rahmen) {
        // The plane frame: the material and section of the first selected beam to the others.
        const int result = Edit_Selected_Records(
            "Material- und Querschnittseigenschaften ausgew\x84hlter St\x84" "be bearbeiten", Has_Section,
            [](Model_Line* ref) {
                int r = 0;
                Edit_Frame_Material_Section(ref, ref->section, &r);
                return r;
            },
            [](Model_Line* ref, Model_Line* l) {
                if (l->section) Copy_Frame_Section(ref->section, l->section, 1);
            });
        // Imported sections that no beam holds any more leave the list.
        if (result) Drop_Unused_QImports();
        if (result == 2) Edit_Design_Options_Of_Selection();
        if (result) Redraw_View();
        return;
    }
    if (Problem_Class() > Class_Platte) return;
    const std::vector<Model_Line*> lines = Selected_Lines();
    if (lines.empty()) return;
    Model_Line* ref = lines.front();
    Save_Current_Data_to_Undo("Stabeigenschaften ausgew\x84hlter Linien bearbeiten");
    int result = 0, mask = 255;
    ref->beam = Edit_Beam_Material(ref, ref->beam, &result, &mask);
    if (result == 0) {
        Discard_Undo_State();
        return;
    }
    for (Model_Line* l : lines) {
        if (l != ref) l->beam = Copy_Beam_Material(ref->beam, l, l->beam, mask);
        if (l->beam && !l->member_options) l->member_options = Make_Stab_BemeOps();
        if (!l->beam && l->member_options) {
            Free_Stab_BemeOps(l->member_options);
            l->member_options = nullptr;
        }
    }
    Redraw_View();
    // The sheet's design button: the design options of the selection follow.
    if (result == 2) Edit_Design_Options_Of_Selection();
}

// ---- Duplication ----

void Duplicate_Selected_Lines(void) {
    const std::vector<Model_Line*> lines = Selected_Lines();
    if (lines.empty()) return;
    // The order of the list: the selection's own order may differ.
    std::vector<Model_Line*> order;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->selection) order.push_back(l);
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->duplicate = nullptr;
    // Only points and lines are added: the highest numbers are counted once, then kept.
    Hold_Max_Point_Ext_Number(1);
    Hold_Max_Line_Ext_Number(1);
    for (Model_Line* l : order) {
        const int number = Get_Max_Line_Ext_Number() + 1;
        Model_Line* d = New_Line();
        Copy_Line_Geometry(d, l);
        d->number = number;
        Note_Line_Ext_Number(number);
        d->in_view = 1, d->in_plane = 1, d->modelling = 1;
        for (int e = 0; e < 2; ++e) {
            Model_Point* p = e == 0 ? l->start : l->end;
            Model_Point* q = Get_Point_Duplicate(p);
            if (p && !q) q = Duplicate_Point_For_Modelling(p);
            (e == 0 ? d->start : d->end) = q;
            (e == 0 ? d->start_number : d->end_number) = Get_Point_Ext_Number(q);
            Add_Point_Line_Count(q, 1);
        }
        if (l->arc) d->arc = Copy_Arc(l->arc);
        // The frame's beam keeps its material, section and design options, the shell's segment
        // its material (into the records the new line was made with); supports, hinges, mesh
        // density and plate beams stay with the original.
        if (Problem_Class() == Class_Ebener_Rahmen) {
            if (l->section) d->section = Copy_Frame_Section(l->section, d->section, 1);
            if (l->member_options) {
                if (!d->member_options) d->member_options = Make_Stab_BemeOps();
                if (d->member_options) Copy_Stab_BemeOps(l->member_options, d->member_options, 0);
            }
        } else if (Problem_Class() == Class_Rotationsschale && l->shell) {
            d->shell = Copy_Shell_Material(l->shell, d->shell, 0, 0);
        }
        l->modelling = 0;
        Deselect_Object(l->selection);
        l->selection = nullptr;
    }
    Hold_Max_Point_Ext_Number(0);
    Hold_Max_Line_Ext_Number(0);
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->modelling && !l->selection) Select_Object(Line_Pick_Kind(), l);
}

// ---- Modelling marks ----

void Mark_Line_For_Modelling(Model_Line* line) {
    if (!line || line->lock_count != 0) return;
    line->modelling = 1;
    Mark_Point_For_Modelling(line->start);
    Mark_Point_For_Modelling(line->end);
}

void Clear_Line_Modelling_Marks(void) {
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->modelling = 0;
}

void Mark_Lines_At_Marked_Points(void) {
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (!l->modelling &&
            (Get_Point_Modelling_Mark(l->start) || Get_Point_Modelling_Mark(l->end)))
            l->modelling = 1;
}

int Mark_Selected_Lines_For_Modelling(void) {
    int n = 0;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        // A missing end point counts as locked.
        const bool free = l->selection && l->lock_count == 0 && l->start && l->end &&
                          Get_Point_Lock_Count(l->start) == 0 &&
                          Get_Point_Lock_Count(l->end) == 0;
        if (!free || !Is_Modelling_Layer(l->layer)) {
            l->modelling = 0;
            continue;
        }
        Mark_Point_For_Modelling(l->start);
        Mark_Point_For_Modelling(l->end);
        l->modelling = 1;
        ++n;
    }
    return n;
}

// ---- Arcs after a transformation ----

void Negate_Marked_Arcs(void) {
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->modelling && l->arc && Both_Ends_Marked(l)) Negate_Arc_Sagitta(l->arc);
}

void Scale_Marked_Arcs(double cx, double cy, double cz, double fx, double fy, double fz) {
    const double c[3] = {cx, cy, cz};
    Update_Marked_Arcs([&](Line_Arc* a) { return Scale_Arc_Plane(a, c, fx, fy, fz); });
}

void Rotate_Marked_Arcs(double cx, double cy, double cz, double cos_a, double sin_a,
                        const double frame[3][3]) {
    const double c[3] = {cx, cy, cz};
    Update_Marked_Arcs([&](Line_Arc* a) { return Rotate_Arc_Plane(a, c, cos_a, sin_a, frame); });
}

void Move_Marked_Arcs(double dx, double dy, double dz) {
    Update_Marked_Arcs([&](Line_Arc* a) { return Move_Arc_Plane(a, dx, dy, dz); });
}

// ---- Selection and list services ----

void Set_Line_Ext_Number(Model_Line* line, int number) {
    if (line) line->number = number;
}

Model_Line* Get_Nth_Selected_Line(int n) {
    if (n < 0) return nullptr;
    for (void* o = First_Selected_Object(Line_Pick_Kind()); o; o = Next_Selected_Object())
        if (n-- == 0) return static_cast<Model_Line*>(o);
    return nullptr;
}

void Update_Line_Point_Numbers(Model_Point* point) {
    if (!point) return;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (l->start == point) l->start_number = point->number;
        if (l->end == point) l->end_number = point->number;
    }
}

void Update_Line_Point_Numbers(void) {
    for (Model_Line* l = First_Line(); l; l = l->next) {
        l->start_number = Get_Point_Ext_Number(l->start);
        l->end_number = Get_Point_Ext_Number(l->end);
    }
}

void Delete_Selected_Lines(int refresh) {
    if (Count_Selected_Lines() == 0) return;
    const int layer = Current_Layer();
    std::vector<Model_Line*> gone;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->selection && l->layer == layer && l->use_count == 0) gone.push_back(l);
    for (Model_Line* l : gone)
        Delete_Line(l);
    if (refresh) {
        Update_Menu_Status();
        Redraw_View();
    }
}

void Select_Line(Model_Line* line) {
    if (!line || line->selection || !(line->flags & Line_Visible)) return;
    if (View_Mode() != 0 && !line->in_plane) return;
    Select_Object(Line_Pick_Kind(), line);
}

// The pick animation of a straight line: 11 circles from its start to its end pixel, growing
// to the middle, each shown for a tenth of a second.
namespace {

void Flash_Straight_Line(const Model_Line* l) {
    static const int radii[11] = {4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4};
    for (int k = 0; k <= 10; ++k) {
        const double f = 0.1 * k;
        const int x = l->spx + int(f * (l->epx - l->spx)), y = l->spy + int(f * (l->epy - l->spy));
        auto ring = [&] {
            for (int q : {radii[k], radii[k] + 1})
                pxArc(q, q, x, y, x + q, y, x + q, y, 0);
        };
        ring();
        pxFlsh();
        plat::Script_Wait(100);
        ring();
    }
}

bool Is_Listed_Line(const Model_Line* line) {
    for (const Model_Line* l = First_Line(); l; l = l->next)
        if (l == line) return true;
    return false;
}

} // namespace

void Toggle_Line_Selection(void* object, int open_sheet) {
    Model_Line* l = static_cast<Model_Line*>(object);
    if (!l || !Display().s[Disp_Select_Lines] || !(l->flags & Line_Visible) || !Is_Listed_Line(l))
        return;
    if (Display().s[Disp_Tree_Animation]) {
        const int keep = pxQFgc();
        const int pushed = Begin_Object_Drawing();
        pxSBop(3);
        pxFgc(5);
        if (l->arc) {
            int stopped = 0;
            Animate_Arc_Points(&stopped, l->arc);
        } else {
            Flash_Straight_Line(l);
        }
        pxSBop(0);
        pxFgc(keep);
        End_Object_Drawing(pushed);
    }
    if (open_sheet) {
        // The line's own sheet, on the whole screen; the selection stays as it was.
        Push_Viewport(Viewport_Screen);
        Edit_Individual_Line(l);
        Pop_Viewport();
        return;
    }
    if (l->selection)
        Deselect_Object(l->selection);
    else
        Select_Object(Line_Pick_Kind(), l);
    if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, l->selection ? 1 : 0);
    Update_Menu_Status();
    Draw_Line(l, 0);
}

// ---- Model tree ----

namespace {

TreeView* tree_view = nullptr;
TreeViewItem* tree_parent = nullptr;
int tree_kind = 0;

} // namespace

void Add_Lines_To_Model_Tree(int kind, TreeView* tree, TreeViewItem* parent) {
    tree_view = tree, tree_parent = parent, tree_kind = kind;
    if (!tree || !parent || !Display().s[Disp_Select_Lines]) return;
    const bool frame = Problem_Class() == Class_Ebener_Rahmen;
    const bool plane = View_Mode() != 0;
    const int layer = Current_Layer();
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!(l->flags & Line_Visible)) continue;
        if (!frame && ((l->layer != 0 && l->layer != layer) || (plane && !l->in_plane))) continue;
        char label[80];
        if (frame) {
            int n = int(std::strlen(l->name));
            while (n > 0 && l->name[n - 1] == ' ')
                --n;
            std::snprintf(label, sizeof label, "Stab %d: %.*s (l=%.2fm)", l->number, n, l->name,
                          Get_Line_Length(l));
        } else {
            std::snprintf(label, sizeof label, "%d: %s", l->number, l->name);
        }
        l->tree_item = Add_Owned_Tree_Item(tree, parent, label, l->selection ? 1 : 0, kind, l);
    }
}

void Rebuild_Line_Tree_Items(void) {
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (l->tree_item) Remove_Model_Tree_Item(l->tree_item);
        l->tree_item = nullptr;
    }
    Add_Lines_To_Model_Tree(tree_kind, tree_view, tree_parent);
}

void Print_Beam_Label(int kind, TreeView* tree, TreeViewItem* folder) {
    tree_view = tree, tree_parent = folder, tree_kind = kind;
    Rebuild_Line_Tree_Items();
}
