#include "kwint/frame/kwframeimperf.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwchain.h"
#include "kwint/app/kwcarry.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/frame/kwframeimpsel.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplaneio.h"
#include "qrnlib/qrnstream.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// The records with their (imperfection, beam) index.
Keyed_Record_Chain<Beam_Imperfection, &Beam_Imperfection::key> records;
int selected_count = 0;
int pick_kind = 0;

bool Zero(double v) {
    return v == 0; // -0.0 as well
}

bool Has_Sway(const Beam_Imperfection* r) {
    return !Zero(r->phi0) || !Zero(r->wc);
}

bool Has_Bow(const Beam_Imperfection* r) {
    return !Zero(r->w0);
}

void Negate(Beam_Imperfection* r) {
    r->wc = -r->wc, r->w0 = -r->w0;
}

int Written(int n) {
    return n > 0;
}

} // namespace

// ---- The shape ----

Imperfection_Shape Get_Imperfection_Shape(double wc, double w0, double phi0, double l) {
    Imperfection_Shape s;
    s.wA = wc + 5 * phi0 * l;
    s.wE = wc - 5 * phi0 * l;
    s.wM = wc + w0;
    if (l > 0) {
        s.b = (4 * s.wM - s.wE - 3 * s.wA) / l;
        s.c = (2 * s.wA + 2 * s.wE - 4 * s.wM) / (l * l);
    }
    return s;
}

double Imperfection_Ordinate(const Imperfection_Shape& s, double station) {
    return s.wA + s.b * station + s.c * station * station;
}

void Imperfection_From_Ordinates(double wA, double wM, double wE, double l, double* wc,
                                 double* w0, double* phi0) {
    const double c = (wA + wE) * 0.5;
    if (wc) *wc = c;
    if (w0) *w0 = wM - c;
    if (phi0) *phi0 = l > 0 ? (wA - wE) * 0.1 / l : 0;
}

// ---- The list ----

void Init_Imperfection_List(void) {
    static bool done = false;
    if (done) return;
    done = true;
    records = {};
    selected_count = 0;
    pick_kind = Register_Pick_Object_Kind(Pick_Imperfection, offsetof(Beam_Imperfection, pick),
                                          offsetof(Beam_Imperfection, selection));
}

int Imperfection_Pick_Kind(void) {
    return pick_kind;
}
int Count_Selected_Imperfections(void) {
    return selected_count;
}
void Set_Imperfection_Selected(Beam_Imperfection* r, int on) {
    if (!r) return;
    if (on && !r->selection) {
        Select_Object(pick_kind, r);
        if (r->selection) ++selected_count;
    } else if (!on && r->selection) {
        if (Deselect_Object(r->selection) && selected_count > 0) --selected_count;
        r->selection = nullptr;
    }
}
Beam_Imperfection* First_Imperfection(void) {
    return records.head;
}
int Count_Imperfections(void) {
    return records.count;
}

Beam_Imperfection* New_Imperfection(void) {
    Beam_Imperfection* r = new Beam_Imperfection;
    r->key = Chooser().load_image_key;
    return records.Append(r);
}

void Set_Imperfection_Key(Beam_Imperfection* r, int key, Model_Line* beam) {
    if (r) records.Set_Key(r, key, beam);
}

Beam_Imperfection* Find_Or_Create_Imperfection(int key, Model_Line* beam) {
    return records.Find_Or_Create(key, beam, New_Imperfection);
}

void Delete_Imperfection(Beam_Imperfection* r) {
    if (!r) return;
    if (r->selection && Deselect_Object(r->selection) && selected_count > 0) --selected_count;
    r->selection = nullptr;
    Remove_Pick_Object(r->pick);
    r->pick = nullptr;
    delete[] r->points;
    records.Unlink(r);
    delete r;
}

int Is_Empty_Imperfection(const Beam_Imperfection* r) {
    return r && Zero(r->wc) && Zero(r->w0) && Zero(r->phi0);
}

void Remove_Empty_Imperfections(Beam_Imperfection* record) {
    if (record) {
        if (Is_Empty_Imperfection(record)) Delete_Imperfection(record);
        return;
    }
    for (Beam_Imperfection *r = records.head, *next; r; r = next) {
        next = r->next;
        if (Is_Empty_Imperfection(r)) Delete_Imperfection(r);
    }
}

void Copy_Imperfection_Values(const Beam_Imperfection* s, Beam_Imperfection* t) {
    if (!t) return;
    if (!s) {
        Delete_Imperfection(t);
        return;
    }
    t->wc = s->wc, t->w0 = s->w0, t->phi0 = s->phi0, t->description = s->description;
}

void Clear_Imperfections(void) {
    records.Clear_Index();
    while (records.head)
        Delete_Imperfection(records.head);
    records = {};
    selected_count = 0;
}

void Delete_Beam_Imperfections(Model_Line* beam) {
    for (Beam_Imperfection *r = records.head, *next; r; r = next) {
        next = r->next;
        if (r->beam == beam) Delete_Imperfection(r);
    }
}

void Purge_Orphan_Imperfections(void) {
    for (Beam_Imperfection *r = records.head, *next; r; r = next) {
        next = r->next;
        if (Einw_Number_Of_Id(2, r->key & ~Imperfection_Key_Bit) == 0) Delete_Imperfection(r);
    }
}

void Split_Beam_Imperfections(Model_Line* beam, Model_Line* new_beam) {
    if (!beam || !new_beam) return;
    const double a = Get_Line_Length(beam), b = Get_Line_Length(new_beam);
    if (!(a > 0 && b > 0)) return;
    const double L = a + b;
    Beam_Imperfection* last = records.tail; // the records made here are not split again
    for (Beam_Imperfection* r = records.head; r; r = r == last ? nullptr : r->next) {
        if (r->beam != beam) continue;
        Beam_Imperfection* n = New_Imperfection();
        Set_Imperfection_Key(n, r->key, new_beam);
        n->description = r->description;
        const Imperfection_Shape s = Get_Imperfection_Shape(r->wc, r->w0, r->phi0, L);
        const double w0 = Imperfection_Ordinate(s, 0), wa = Imperfection_Ordinate(s, a),
                     wL = Imperfection_Ordinate(s, L);
        r->wc = (w0 + wa) * 0.5;
        r->w0 = Imperfection_Ordinate(s, a / 2) - r->wc;
        r->phi0 = (w0 - wa) * 0.1 / a;
        n->wc = (wa + wL) * 0.5;
        n->w0 = Imperfection_Ordinate(s, a + b / 2) - n->wc;
        n->phi0 = (wa - wL) * 0.1 / b;
    }
}

void Reverse_Beam_Imperfections(Model_Line* beam) {
    for (Beam_Imperfection* r = records.head; r; r = r->next)
        if (r->beam == beam) Negate(r);
}

void Replace_Beam_In_Imperfections(Model_Line* beam, Model_Line* other, int reversed) {
    for (Beam_Imperfection* r = records.head; r; r = r->next)
        if (r->beam == beam) {
            Set_Imperfection_Key(r, r->key, other);
            if (reversed) Negate(r);
        }
}

void Copy_Selected_Imperfections(int target_key, int move, double factor) {
    std::vector<Beam_Imperfection*> chosen;
    for (void* o = First_Selected_Object(pick_kind); o; o = Next_Selected_Object())
        chosen.push_back(static_cast<Beam_Imperfection*>(o));
    for (Beam_Imperfection* r : chosen) {
        Beam_Imperfection* t = Find_Or_Create_Imperfection(target_key, r->beam);
        if (!t || t == r) continue;
        Copy_Imperfection_Values(r, t);
        if (factor != 1.0) t->w0 *= factor, t->phi0 *= factor, t->wc *= factor;
        if (move) Delete_Imperfection(r);
    }
}

// ---- The model file ----

int Write_Imperfekts(FILE* file) {
    if (!file) return 0;
    // A record whose beam is gone has nothing to bend: it is not kept.
    int n = 0;
    for (const Beam_Imperfection* r = records.head; r; r = r->next)
        n += r->beam != nullptr;
    int ok = Written(std::fprintf(file, "\nDUMA_IMPERFEKTS %d\n%d\n", 3, n));
    for (const Beam_Imperfection* r = records.head; r; r = r->next)
        if (r->beam)
            ok &= Written(std::fprintf(file, "%d %d %f %f %f %d\n", Get_Line_Number(r->beam),
                                       r->key, r->w0, r->phi0, r->wc, r->description));
    return ok && !std::ferror(file) ? 1 : 0;
}

int Read_Imperfekts(FILE* file) {
    if (!file) return 0;
    int version = 1;
    if (!Find_Key_Line("DUMA_IMPERFEKTS", file, &version)) return 0;
    std::string text;
    int count = 0;
    if (!qrn::Read_Whole_Line(file, text) || std::sscanf(text.c_str(), "%d", &count) != 1) {
        Report_Section_Read_Error("DUMA_IMPERFEKTS", 1);
        return 0;
    }
    const int wanted = version >= 3 ? 6 : version >= 2 ? 5 : 4;
    int taken = 0, dropped = 0, damaged = 0;
    // One record a line: a damaged line is left out and the next line read.
    for (int k = 0; k < count; ++k) {
        if (!qrn::Read_Whole_Line(file, text)) break;
        if (text.find_first_not_of(" \t\r\n") == std::string::npos ||
            Is_Model_Section_Line(text.c_str()))
            break;
        int number = 0, key = 0, description = 1;
        double w0 = 0, phi0 = 0, wc = 0;
        const int got = std::sscanf(text.c_str(), "%d%d%lf%lf%lf%d", &number, &key, &w0, &phi0,
                                    &wc, &description);
        if (got < wanted) {
            if (!damaged) damaged = k + 1;
            continue;
        }
        if (version < 2) wc = 0;
        if (version < 3) description = 1;
        Model_Line* beam = Find_Line_By_Number(number);
        if (!beam) {
            ++dropped;
            continue;
        }
        Beam_Imperfection* r = New_Imperfection();
        Set_Imperfection_Key(r, key, beam);
        r->description = description;
        r->w0 = w0, r->phi0 = phi0, r->wc = wc;
        ++taken;
    }
    Remove_Empty_Imperfections(nullptr);
    if (damaged) Report_Section_Read_Error("DUMA_IMPERFEKTS", damaged);
    if (dropped > 0) {
        char line[80];
        std::snprintf(line, sizeof line, "%d Imperfektion(en) ohne Stab", dropped);
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message(line);
        Fill_Message("werden nicht \x81" "bernommen!"); // übernommen
        Draw_Message();
    }
    return taken;
}

// ---- The calculation input ----

int Write_Imperfections_Input(FILE* file) {
    if (!file) return 0;
    const int n = Einw_Count(2);
    int ok = Written(std::fprintf(file, "IMPERFEKTIONEN\n %d /\n", n));
    for (int i = 0; i < n; ++i) {
        const int id = Einw_Id_At(2, i);
        const EditorImperfektion* im = static_cast<const EditorImperfektion*>(Einw_Record_Of_Id(2, id));
        if (!im) continue;
        const int key = id | Imperfection_Key_Bit;
        int sways = 0, bows = 0;
        for (const Beam_Imperfection* r = records.head; r; r = r->next)
            if (r->key == key && r->beam) sways += Has_Sway(r), bows += Has_Bow(r);
        char* name = Trim_Blanks(im->name);
        ok &= Written(std::fprintf(file, " %d %d '%s' /\n", im->number, im->type - 1,
                                   name ? name : ""));
        if (im->type == 1) {
            ok &= Written(std::fprintf(file, " %d / Schiefstellungen\n", sways));
            for (const Beam_Imperfection* r = records.head; r; r = r->next)
                if (r->key == key && r->beam && Has_Sway(r))
                    ok &= Written(std::fprintf(file, " %d %f %f /\n", Get_Line_Ext_Number(r->beam),
                                               r->phi0, r->wc));
            ok &= Written(std::fprintf(file, " %d / Vorverformungen\n", bows));
            for (const Beam_Imperfection* r = records.head; r; r = r->next)
                if (r->key == key && r->beam && Has_Bow(r))
                    ok &= Written(std::fprintf(file, " %d %f %f /\n", Get_Line_Ext_Number(r->beam),
                                               r->w0, Get_Line_Length(r->beam)));
        } else if (im->type == 2) {
            ok &= Written(std::fprintf(file, " %d %d %f %f /\n", im->eigen_param, im->eigenform,
                                       im->eccentricity, im->creep));
            const int rows = im->rows ? im->row_count : 0;
            ok &= Written(std::fprintf(file, " %d /\n", rows));
            for (int k = 0; k < rows; ++k)
                ok &= Written(std::fprintf(file, " %d %f /\n", im->rows[k].load_case,
                                           im->rows[k].factor));
        }
    }
    return ok && !std::ferror(file) ? 1 : 0;
}

// ---- Selection-list members ----

namespace {

// The 0-based place of every record in the list.
std::unordered_map<const Beam_Imperfection*, int> Places() {
    std::unordered_map<const Beam_Imperfection*, int> at;
    int n = 0;
    for (const Beam_Imperfection* r = records.head; r; r = r->next)
        at.emplace(r, n++);
    return at;
}

// Members no longer in the list or empty set to none; answers how many are left.
int Clear_Gone_Members(Beam_Imperfection** members, int count) {
    if (!members) return 0;
    const auto at = Places();
    int left = 0;
    for (int i = 0; i < count; ++i) {
        if (members[i] && (!at.count(members[i]) || Is_Empty_Imperfection(members[i])))
            members[i] = nullptr;
        left += members[i] != nullptr;
    }
    return left;
}

} // namespace

int Write_Imperfection_Members(FILE* file, Beam_Imperfection* const* members, int count) {
    if (!file) return 0;
    int ok = 1;
    const auto at = Places();
    for (int i = 0; i < count; ++i) {
        auto it = members && members[i] ? at.find(members[i]) : at.end();
        const int position = it != at.end() && !Is_Empty_Imperfection(it->first) ? it->second : -1;
        ok &= Written(std::fprintf(file, " %d", position));
        if (i > 0 && i % 20 == 0) ok &= Written(std::fprintf(file, "\n"));
    }
    ok &= Written(std::fprintf(file, "\n"));
    return ok && !std::ferror(file) ? 1 : 0;
}

Beam_Imperfection** Read_Imperfection_Members(FILE* file, int count) {
    if (!file || count <= 0) return nullptr;
    std::vector<Beam_Imperfection*> list;
    for (Beam_Imperfection* r = records.head; r; r = r->next)
        list.push_back(r);
    Beam_Imperfection** members = new Beam_Imperfection*[size_t(count)];
    for (int i = 0; i < count; ++i) {
        int position = -1;
        if (std::fscanf(file, "%d", &position) != 1) position = -1;
        members[i] = position >= 0 && position < int(list.size()) ? list[size_t(position)] : nullptr;
    }
    return members;
}

void Select_Imperfection_Members(int mode, Beam_Imperfection** members, int count) {
    if (!members) return;
    if (!Display().s[Disp_Show_Line_Loads] || !Display().s[Disp_Select_Load_Images]) return;
    Clear_Gone_Members(members, count);
    for (int i = 0; i < count; ++i) {
        Beam_Imperfection* r = members[i];
        if (!r || r->key != Chooser().load_image_key || !r->beam || !Is_Line_Visible(r->beam))
            continue;
        if (View_Mode() == 2 && !Is_Line_In_Active_Plane(r->beam)) continue;
        const bool selected = r->selection != nullptr;
        if ((mode == 1 || mode == 0) && !selected) {
            Select_Object(pick_kind, r);
            if (r->selection) ++selected_count;
        } else if ((mode == -1 || mode == 0) && selected) {
            if (Deselect_Object(r->selection) && selected_count > 0) --selected_count;
            r->selection = nullptr;
        }
    }
}

Beam_Imperfection** Collect_Selected_Imperfections(int* count) {
    std::vector<Beam_Imperfection*> chosen;
    std::unordered_set<const Beam_Imperfection*> seen;
    for (void* o = First_Selected_Object(pick_kind); o; o = Next_Selected_Object()) {
        Beam_Imperfection* r = static_cast<Beam_Imperfection*>(o);
        if (seen.insert(r).second) chosen.push_back(r);
    }
    if (count) *count = int(chosen.size());
    if (chosen.empty()) return nullptr;
    Beam_Imperfection** out = new Beam_Imperfection*[chosen.size()];
    for (size_t i = 0; i < chosen.size(); ++i)
        out[i] = chosen[i];
    return out;
}

void List_Imperfections(int view_area, int* y, Beam_Imperfection** members, int count) {
    const int left = Clear_Gone_Members(members, count);
    if (left == 0 || !y) return;
    const Beam_Imperfection* first = nullptr;
    for (int i = 0; i < count && !first; ++i)
        first = members[i];
    char text[80];
    std::snprintf(text, sizeof text, "%d Imperfektionen in I-Folie %d", left,
                  Einw_Number_Of_Id(2, first->key & ~Imperfection_Key_Bit));
    Add_Text_to_View_Area(view_area, 15, *y, text, 4096, Nearest_RGB_Color(0, 0, 0), 0);
    *y += 23;
}
