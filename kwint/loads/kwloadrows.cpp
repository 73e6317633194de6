/*
 * Carries area loads and point loads between the model's lists and the input tables in three
 * steps: fill a table from the model, check it, and apply it back. The area-load tables share one
 * set of functions that switch on the kind of table; point loads have a parallel set. Checking
 * leaves the model unchanged and answers the 1-based number of the first rejected row, or 0.
 * Applying first clears what the table stands for and then writes the rows, so the values of a
 * removed or rejected row are gone afterwards. Filling and reading must agree on the order of the
 * column ids.
 */
#include "kwint/loads/kwloadrows.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/ui.h"

namespace {

const char* const Ignored = "Der Eintrag wird ignoriert!";

// Each message closes with the line that the entry is ignored, so callers pass only the reason.
void Message(const char* title, std::initializer_list<const char*> lines) {
    Init_Message();
    Set_Message_Title(title);
    for (const char* l : lines)
        Fill_Message(l);
    Fill_Message(Ignored);
    Draw_Message();
}

// The four area-load tables.
enum Area_Table { Self_Weight, Const_Load, Var_Load, Temperature };

struct Area_Texts {
    const char* object_title; // unknown object
    const char* case_title;   // unknown load case
    const char* foil_title;   // load area of another load case
    const char* foil_line;    // its first line, with the load-case number
};
// Indexed by Area_Table, so the order must match that enum. The fourth text is used as a format
// and must hold exactly one %d. Literals are split after \x84 where a c follows, since c would be
// read as a hex digit.
const Area_Texts area_texts[4] = {
    {"Fehler bei Eigengewichtslasten", "Fehler bei Eigengewichtslasten",
     "Fehler bei Eigengewichtslasten", "Die Eigengewichtslast ist dem Lastfall %d zugeordnet,"},
    {"Fehler bei konst. Fl\x84" "chenlastenlasten", "Fehler bei konst. Fl\x84" "chenlasten",
     "Fehler bei konst. Fl\x84" "chenlasten", "Die Fl\x84" "chenlast ist dem Lastfall %d zugeordnet,"},
    {"Fehler bei ver\x84nderlicher Fl\x84" "chenlast", "Fehler bei ver\x84nderlicher Fl\x84" "chenlast",
     "Fehler bei ver\x84nderlicher Fl\x84" "chenlast", "Die Fl\x84" "chenlast ist dem Lastfall %d zugeordnet,"},
    {"Fehler bei Temperaturlasten", "Fehler bei Temperaturlasten", "Fehler bei Temperaturlasten",
     "Die Temperaturlast ist dem Lastfall %d zugeordnet,"},
};

// The texts are padded with blanks to a common length of 11 bytes.
const char* Object_Text(int kind) {
    switch (kind) {
    case Area_Position: return "Position   ";
    case Area_Reinforcement: return "Verst\x84rkung";
    case Area_Load_Area: return "Lastfl\x84" "che ";
    }
    return "";
}

int Object_Kind(const char* text) {
    // Only the word itself is compared, without the padding, so "Position" and "Position   " both
    // match. Unknown text gives 0, which Identify reports as an object that cannot be identified.
    if (std::strncmp(text, "Position", 8) == 0) return Area_Position;
    if (std::strncmp(text, "Verst\x84rkung", 11) == 0) return Area_Reinforcement;
    if (std::strncmp(text, "Lastfl\x84" "che", 10) == 0) return Area_Load_Area;
    return 0;
}

std::string Trimmed(const char* text) {
    std::string s(text);
    const size_t a = s.find_first_not_of(' ');
    // A text of blanks only has to be caught here, as substr would throw for npos.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Filling and clearing use the same test. A load that is not shown in a table is thus not wiped
// when the table is applied. A load without an area counts as kind 0, which must be none of the
// three kinds.
bool Listed(const Area_Load* l) {
    const int kind = l->area ? l->area->kind : 0;
    return kind == Area_Position || kind == Area_Reinforcement || kind == Area_Load_Area;
}

// The values of one row of an area-load table.
struct Area_Row {
    // number is the load-case number as typed, key the internal id that Identify adds later; kind
    // and object together name the area.
    int key = 0, number = 0, kind = 0, object = 0, type = 0;
    int point[3] = {0, 0, 0};
    // Used up to 1 value for self weight, 2 for temperature, 3 for constant and 9 for variable
    // loads. The nine go component by component: v[3], v[4], v[5] are the second component at the
    // three points.
    double v[9] = {};
    std::string object_text;
};

Area_Row Read_Area_Row(Area_Table t, int table, const int* c, int r) {
    Area_Row row;
    row.number = int(Get_Doub_Column_of_Tabel(table, c[0], r));
    row.object_text = Get_Text_Column_of_Tabel(table, c[1], r);
    row.kind = Object_Kind(row.object_text.c_str());
    row.object = int(Get_Doub_Column_of_Tabel(table, c[2], r));
    switch (t) {
    case Self_Weight: row.v[0] = Get_Doub_Column_of_Tabel(table, c[3], r); break;
    case Const_Load: {
        const char* s = Get_Text_Column_of_Tabel(table, c[3], r);
        // Whatever is neither S nor W counts as G, an empty cell included.
        row.type = s[0] == 'S' ? Area_Load_S : s[0] == 'W' ? Area_Load_W : Area_Load_G;
        for (int k = 0; k < 3; ++k)
            row.v[k] = Get_Doub_Column_of_Tabel(table, c[4 + k], r);
        break;
    }
    case Var_Load: {
        const std::string s = Get_Text_Column_of_Tabel(table, c[3], r);
        row.type = s == "S" ? Area_Load_S : s == "W" ? Area_Load_W : Area_Load_G;
        for (int k = 0; k < 3; ++k)
            row.point[k] = int(Get_Doub_Column_of_Tabel(table, c[4 + k], r));
        for (int k = 0; k < 9; ++k)
            row.v[k] = Get_Doub_Column_of_Tabel(table, c[7 + k], r);
        break;
    }
    case Temperature:
        row.v[0] = Get_Doub_Column_of_Tabel(table, c[3], r);
        row.v[1] = Get_Doub_Column_of_Tabel(table, c[4], r);
        break;
    }
    return row;
}

bool Row_Empty(Area_Table t, const Area_Row& row) {
    // Only the load values decide. A variable row with its three points entered but nine zeros is
    // still empty and is passed over without a message.
    const int n = t == Self_Weight ? 1 : t == Temperature ? 2 : t == Const_Load ? 3 : 9;
    for (int k = 0; k < n; ++k)
        if (row.v[k] != 0) return false;
    return true;
}

// Areas by kind and external number (the first of the list), built once per walk.
struct Area_Index {
    // The key needs the kind as well as the number, because a position 3 and a load area 3 are
    // different objects.
    std::map<std::pair<int, int>, Model_Area*> areas;
    Area_Index() {
        for (Model_Area* a = First_Area(); a; a = a->next)
            areas.emplace(std::make_pair(a->kind, a->ext_number), a);
    }
    Model_Area* Find(int kind, int number) const {
        auto it = areas.find({kind, number});
        return it == areas.end() ? nullptr : it->second;
    }
};

// Row_Rejected means that a message was shown and stops a check; Row_Skipped is silent and lets
// the check go on.
enum Verdict { Row_Ok, Row_Skipped, Row_Rejected };

// The area and load case of a row; a rejection shows its message (an unknown load case only
// while applying).
Verdict Identify(Area_Table t, Area_Row& row, const Area_Index& index, Model_Area** area,
                 bool applying) {
    const Area_Texts& tx = area_texts[t];
    char line[160];
    *area = row.kind ? index.Find(row.kind, row.object) : nullptr;
    // The object is tested before the load case, so a row with both wrong reports the object.
    if (!*area) {
        std::snprintf(line, sizeof line, " belastetes Objekt \"%s %d\" ist nicht identifizierbar.",
                      Trimmed(row.object_text.c_str()).c_str(), row.object);
        Message(tx.object_title, {line});
        return Row_Rejected;
    }
    row.key = Einw_Id_Of_Number(1, row.number);
    if (row.key == 0) {
        // While checking, an unknown load case does not hold the user up; the row is reported and
        // dropped when the table is applied.
        if (!applying) return Row_Skipped;
        std::snprintf(line, sizeof line, " Lastfall \"%d\" ist nicht identifizierbar.", row.number);
        Message(tx.case_title, {line});
        return Row_Rejected;
    }
    // A load area belongs to one load case, so a load on it must have the same key. Positions and
    // reinforcements take loads of any load case.
    if ((*area)->kind == Area_Load_Area && (*area)->load_case != row.key) {
        std::snprintf(line, sizeof line, tx.foil_line, row.number);
        Message(tx.foil_title, {line, "bezieht sich aber auf eine Lastfl\x84" "che, die",
                                "in einem anderen Lastfall definiert ist!"});
        return Row_Rejected;
    }
    return Row_Ok;
}

int Check_Area_Table(Area_Table t, int table, const int* c) {
    const Area_Index index;
    const int n = Inquire_Tabel_Length(table);
    for (int r = 0; r < n; ++r) {
        Area_Row row = Read_Area_Row(t, table, c, r);
        if (Row_Empty(t, row)) continue;
        Model_Area* area = nullptr;
        // The walk ends at the first rejection, so one check shows at most one message. The row is
        // counted from 1 because 0 means no error: r = 2 answers 3.
        if (Identify(t, row, index, &area, false) == Row_Rejected) return r + 1;
    }
    return 0;
}

// Looks at q1 only, which holds the whole of a constant load; q2 and q3 matter for variable loads.
bool Has_Components(const Area_Load* l) {
    for (int k = 0; k < 3; ++k)
        if (l->q1[k] != 0) return true;
    return false;
}

void Clear_Kind(Area_Table t) {
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Listed(l)) continue; // loads on openings are never in the tables
        switch (t) {
        // One record can carry self weight, an area load and temperature together, so only this
        // table's share is set to zero and the record stays in the list.
        case Self_Weight: l->unit_weight = 0; break;
        case Const_Load:
            // The continue goes on to the next record; the conditions here are those by which
            // Fill_Area_Table leaves a record out.
            if (!l->constant || !Has_Components(l)) continue;
            for (int k = 0; k < 3; ++k)
                l->q1[k] = 0;
            break;
        case Var_Load:
            if (l->constant) continue;
            for (int k = 0; k < 3; ++k) {
                l->q1[k] = l->q2[k] = l->q3[k] = 0;
                l->point[k] = 0;
            }
            break;
        case Temperature:
            if (l->t0 == 0 && l->dt == 0) continue;
            l->t0 = l->dt = 0;
            break;
        }
        // The mask is derived from the other fields, so it must be renewed after each change to
        // them.
        l->mask = Area_Load_Content_Mask(l);
    }
}

void Apply_Area_Table(Area_Table t, int table, const int* c) {
    // Clearing must come before the rows are written. The cleared records stay in the list until
    // the end, so a row can find its old record with the values of the other tables intact.
    Clear_Kind(t);
    const Area_Index index;
    // Existing records by area and load case; where several share both, the first in the list is
    // used.
    std::map<std::pair<const Model_Area*, int>, Area_Load*> records;
    for (Area_Load* l = First_Area_Load(); l; l = l->next)
        records.emplace(std::make_pair(l->area, l->loadcase), l);
    const int n = Inquire_Tabel_Length(table);
    for (int r = 0; r < n; ++r) {
        Area_Row row = Read_Area_Row(t, table, c, r);
        if (Row_Empty(t, row)) continue;
        Model_Area* area = nullptr;
        if (Identify(t, row, index, &area, true) != Row_Ok) continue;
        // A reference into the map: a new record is entered at once, and a later row for the same
        // area and load case finds it. Two self-weight rows of 5 and 7 for one position and load
        // case leave one record with 7, as the last row wins.
        Area_Load*& l = records[{area, row.key}];
        if (!l) {
            l = New_Area_Load();
            l->area = area;
            l->loadcase = row.key;
        }
        switch (t) {
        case Self_Weight: l->unit_weight = row.v[0]; break;
        case Const_Load:
            for (int k = 0; k < 3; ++k)
                l->q1[k] = row.v[k];
            // This flag decides in which of the two tables the record appears, so a record holds
            // either a constant or a variable load.
            l->constant = 1;
            l->type = row.type;
            break;
        case Var_Load:
            for (int k = 0; k < 3; ++k) {
                l->point[k] = row.point[k];
                // For k = 1 this takes v[3], v[4] and v[5] as the second component at the three
                // points, the order in which Fill_Area_Table lays out the columns.
                l->q1[k] = row.v[3 * k];
                l->q2[k] = row.v[3 * k + 1];
                l->q3[k] = row.v[3 * k + 2];
            }
            l->constant = 0;
            l->type = row.type;
            break;
        case Temperature:
            l->t0 = row.v[0];
            l->dt = row.v[1];
            break;
        }
        l->mask = Area_Load_Content_Mask(l);
    }
    // Comes last, when it is settled which of the cleared records were filled again.
    Remove_Empty_Area_Loads();
}

void Fill_Area_Table(Area_Table t, int table, const int* c) {
    static const char* const letters[3] = {"G", "S", "W"};
    for (const Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Listed(l)) continue;
        // The filling calls below are given no row number. The choice is therefore made before the
        // first of them, so that a record is entered in every column of its table or in none.
        switch (t) {
        case Self_Weight:
            if (l->unit_weight == 0) continue;
            break;
        case Const_Load:
            if (!l->constant || !Has_Components(l)) continue;
            break;
        case Var_Load:
            if (l->constant) continue;
            break;
        case Temperature:
            if (l->t0 == 0 && l->dt == 0) continue;
            break;
        }
        Fill_Doub_Column_of_Tabel(table, c[0], Einw_Number_Of_Id(1, l->loadcase));
        Fill_Text_Column_of_Tabel(table, c[1], Object_Text(l->area->kind));
        Fill_Doub_Column_of_Tabel(table, c[2], Get_Area_Ext_Number(l->area));
        // The letters stand in the order of the type values 0 to 2; a type outside that range is
        // shown as G.
        const char* letter = letters[l->type >= 0 && l->type <= 2 ? l->type : 0];
        switch (t) {
        case Self_Weight: Fill_Doub_Column_of_Tabel(table, c[3], l->unit_weight); break;
        case Const_Load:
            Fill_Text_Column_of_Tabel(table, c[3], letter);
            for (int k = 0; k < 3; ++k)
                Fill_Doub_Column_of_Tabel(table, c[4 + k], l->q1[k]);
            break;
        case Var_Load:
            Fill_Text_Column_of_Tabel(table, c[3], letter);
            for (int k = 0; k < 3; ++k)
                Fill_Doub_Column_of_Tabel(table, c[4 + k], l->point[k]);
            for (int k = 0; k < 3; ++k) {
                // For k = 2 this reaches c[15], so the variable table needs 16 column ids.
                Fill_Doub_Column_of_Tabel(table, c[7 + 3 * k], l->q1[k]);
                Fill_Doub_Column_of_Tabel(table, c[8 + 3 * k], l->q2[k]);
                Fill_Doub_Column_of_Tabel(table, c[9 + 3 * k], l->q3[k]);
            }
            break;
        case Temperature:
            Fill_Doub_Column_of_Tabel(table, c[3], l->t0);
            Fill_Doub_Column_of_Tabel(table, c[4], l->dt);
            break;
        }
    }
}

// ---- Point loads ----

struct Point_Row {
    int number = 0, point = 0, axes = 0;
    double v[6] = {};
};

Point_Row Read_Point_Row(int table, const int* c, int r) {
    Point_Row row;
    row.number = int(Get_Doub_Column_of_Tabel(table, c[0], r));
    row.point = int(Get_Doub_Column_of_Tabel(table, c[1], r));
    // Only a text beginning with "rst" selects the local axes; anything else is taken as XYZ.
    row.axes = std::strncmp(Get_Text_Column_of_Tabel(table, c[2], r), "rst", 3) == 0 ? 1 : 0;
    for (int k = 0; k < 6; ++k)
        row.v[k] = Get_Doub_Column_of_Tabel(table, c[3 + k], r);
    return row;
}

bool Row_Empty(const Point_Row& row) {
    for (double x : row.v)
        if (x != 0) return false;
    return true;
}

struct Point_Index {
    // By external number; of points with the same number the first in the list is kept.
    std::map<int, Model_Point*> points;
    Point_Index() {
        for (Model_Point* p = First_Point(); p; p = p->next)
            points.emplace(p->number, p);
    }
    Model_Point* Find(int number) const {
        auto it = points.find(number);
        return it == points.end() ? nullptr : it->second;
    }
};

Verdict Identify(const Point_Row& row, const Point_Index& index, Model_Point** point, int* key,
                 bool applying) {
    const char* const title = "Fehler bei Punktlasten";
    char line[120];
    *point = index.Find(row.point);
    if (!*point) {
        std::snprintf(line, sizeof line, " belasteter Punkt %d ist nicht identifizierbar.", row.point);
        Message(title, {line});
        return Row_Rejected;
    }
    *key = Einw_Id_Of_Number(1, row.number);
    if (*key == 0) {
        // As with the area loads, an unknown load case passes the check silently and is reported
        // on applying.
        if (!applying) return Row_Skipped;
        std::snprintf(line, sizeof line, " Lastfall %d ist nicht identifizierbar.", row.number);
        Message(title, {line});
        return Row_Rejected;
    }
    // Layer 0 is open to every load case. Any other layer is a load-case key: a point in layer 4
    // accepts only loads whose key is 4.
    if ((*point)->layer != 0 && (*point)->layer != *key) {
        std::snprintf(line, sizeof line, "Die Punktlast ist dem Lastfall %d zugeordnet,", row.number);
        Message(title, {line, "bezieht sich aber auf einen Punkt, der",
                        "in einer anderen Lastfallfolie definiert ist!"});
        return Row_Rejected;
    }
    return Row_Ok;
}

} // namespace

// Four column ids: load-case number, kind of object as text, object number, unit weight.
void Fill_Self_Weight_Table(int table, const int* columns) {
    Fill_Area_Table(Self_Weight, table, columns);
}
int Check_Self_Weight_Table(int table, const int* columns) {
    return Check_Area_Table(Self_Weight, table, columns);
}
void Apply_Self_Weight_Table(int table, const int* columns) {
    Apply_Area_Table(Self_Weight, table, columns);
}
// Seven column ids: the first three as for self weight, then the type letter and the three
// components.
void Fill_Const_Area_Load_Table(int table, const int* columns) {
    Fill_Area_Table(Const_Load, table, columns);
}
int Check_Const_Area_Load_Table(int table, const int* columns) {
    return Check_Area_Table(Const_Load, table, columns);
}
void Apply_Const_Area_Load_Table(int table, const int* columns) {
    Apply_Area_Table(Const_Load, table, columns);
}
// Sixteen column ids: the first three as for self weight, the type letter, three point numbers,
// then for each component its values at the three points.
void Fill_Var_Area_Load_Table(int table, const int* columns) {
    Fill_Area_Table(Var_Load, table, columns);
}
int Check_Var_Area_Load_Table(int table, const int* columns) {
    return Check_Area_Table(Var_Load, table, columns);
}
void Apply_Var_Area_Load_Table(int table, const int* columns) {
    Apply_Area_Table(Var_Load, table, columns);
}
// Five column ids: the first three as for self weight, then t0 and dt.
void Fill_Temperature_Load_Table(int table, const int* columns) {
    Fill_Area_Table(Temperature, table, columns);
}
int Check_Temperature_Load_Table(int table, const int* columns) {
    return Check_Area_Table(Temperature, table, columns);
}
void Apply_Temperature_Load_Table(int table, const int* columns) {
    Apply_Area_Table(Temperature, table, columns);
}

// Nine column ids: load-case number, point number, axes as text, then the six values in the order
// of the record.
void Fill_Point_Load_Table(int table, const int* c) {
    for (const Point_Load* p = First_Point_Load(); p; p = p->next) {
        Fill_Doub_Column_of_Tabel(table, c[0], Einw_Number_Of_Id(1, p->loadcase));
        Fill_Doub_Column_of_Tabel(table, c[1], Get_Point_Ext_Number(p->point));
        Fill_Text_Column_of_Tabel(table, c[2], p->axes == 1 ? "rst" : "XYZ");
        for (int k = 0; k < 6; ++k)
            Fill_Doub_Column_of_Tabel(table, c[3 + k], p->value[k]);
    }
}

int Check_Point_Load_Table(int table, const int* c) {
    const Point_Index index;
    const int n = Inquire_Tabel_Length(table);
    for (int r = 0; r < n; ++r) {
        const Point_Row row = Read_Point_Row(table, c, r);
        if (Row_Empty(row)) continue;
        Model_Point* point = nullptr;
        int key = 0;
        // Stops at the first rejected row like the area check; a skipped row does not stop it.
        if (Identify(row, index, &point, &key, false) == Row_Rejected) return r + 1;
    }
    return 0;
}

void Apply_Point_Load_Table(int table, const int* c) {
    // No other table shares these records, so the list is emptied and built anew from the rows.
    // Each accepted row makes a record of its own: two rows for the same point and load case give
    // two loads.
    Delete_All_Point_Loads();
    const Point_Index index;
    const int n = Inquire_Tabel_Length(table);
    for (int r = 0; r < n; ++r) {
        const Point_Row row = Read_Point_Row(table, c, r);
        if (Row_Empty(row)) continue;
        Model_Point* point = nullptr;
        int key = 0;
        if (Identify(row, index, &point, &key, true) != Row_Ok) continue;
        Point_Load* p = New_Point_Load();
        p->point = point;
        p->loadcase = key;
        p->axes = row.axes;
        for (int k = 0; k < 6; ++k)
            p->value[k] = row.v[k];
        // Gets nothing but the record, so it has to follow the filling of the values.
        Set_Point_Load_Flags(p);
    }
    Remove_Empty_Point_Loads();
}
