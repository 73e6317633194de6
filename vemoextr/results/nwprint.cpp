// Prints of point results into the detail and control prints.
#include "vemoextr/results/nwprint.h"

#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/results/vemoextr.h"
#include "vemogrft/writer.h"
#include "workfile.h"

#include <cmath>

namespace {

constexpr int kPointBlock = 100, kNodeBlock = 101;

// One output side: the table file of the verification, the current print stream and what
// differs between the detail and the control side.
struct Print_Side {
    const char* table_name;
    FILE* table = nullptr;
    FILE* stream = nullptr;
    FILE* (*main_file)(void);
    int (*open_main)(int object, int part, int kind);
    int (*open_in)(FILE* file, int object, int part, int kind);
    int (*point_number)(int position);
    int (*node_number)(int position);
    Flags_Hook Extr_Hook_Table::*flags;
    Name_Hook Extr_Hook_Table::*name;
    Block_Hook Extr_Hook_Table::*block;
    Block_Hook Extr_Hook_Table::*prefix;
    Block_Hook Extr_Hook_Table::*combination;
    Summary_Hook Extr_Hook_Table::*summary;
    Summary_All_Hook Extr_Hook_Table::*summary_all;
    Block_Hook Extr_Hook_Table::*node_block;
    Heading_Hook Extr_Hook_Table::*node_heading;
    bool control;
};

Print_Side sides[2] = {
    {"NWND.TMP", nullptr, nullptr, Get_Nwdp_File, Open_Nwdp_Block, Open_Block_In_File,
     Get_Point_Number, Get_Node_Number, &Extr_Hook_Table::Point_Flags,
     &Extr_Hook_Table::Extremierung_Name, &Extr_Hook_Table::Nachweis_Block,
     &Extr_Hook_Table::Combination_Prefix, &Extr_Hook_Table::Combination_Table,
     &Extr_Hook_Table::Summary, &Extr_Hook_Table::Summary_All,
     &Extr_Hook_Table::Node_Nachweis_Block, &Extr_Hook_Table::Node_Extremierung_Heading, false},
    {"EXND.TMP", nullptr, nullptr, Get_Nwep_File, Open_Tagged_Block_Default, Open_Tagged_Block,
     Get_Control_Point_Number, Get_Control_Node_Number, &Extr_Hook_Table::Control_Point_Flags,
     &Extr_Hook_Table::Control_Extremierung_Name, &Extr_Hook_Table::Control_Nachweis_Block,
     &Extr_Hook_Table::Control_Combination_Prefix, &Extr_Hook_Table::Control_Combination_Table,
     &Extr_Hook_Table::Control_Summary, &Extr_Hook_Table::Control_Summary_All,
     &Extr_Hook_Table::Control_Node_Nachweis_Block,
     &Extr_Hook_Table::Control_Node_Extremierung_Heading, true},
};

Nachweis* printVerification = nullptr;

bool In_Window(int point) { return point >= 0 && point < Point_Table().points.window_count; }

bool Applies(const Nwdata* nwdata, int point) {
    return In_Window(point) && Nwdata_Point_Active(nwdata, point);
}

int Result_Flags(Print_Side& s, int point) {
    if (!s.table || s.point_number(point) < 0) return 0;
    Flags_Hook hook = Hook_Table().*s.flags;
    return hook ? hook(point) : 0xFFFF;
}

// The heading rule: the table file open, the point numbered and its flags with bit 1; then the
// table file is the current stream with the point's block open in it.
bool Heading_Stream(Print_Side& s, int point) {
    s.stream = nullptr;
    if (!s.table || s.point_number(point) < 0) return false;
    Flags_Hook hook = Hook_Table().*s.flags;
    if (hook && !(hook(point) & 2)) return false;
    s.stream = s.table;
    s.open_in(s.table, s.point_number(point), 0, kPointBlock);
    return true;
}

int Select_Print(Print_Side& s, int point, int mask) {
    const int flags = mask & Result_Flags(s, point);
    s.stream = nullptr;
    if (!flags) return 0;
    s.stream = s.table;
    s.open_in(s.table, s.point_number(point), 0, kPointBlock);
    return flags;
}

void Collective_Heading(Print_Side& s, int point, const Lastkollektiv* c) {
    if (!Heading_Stream(s, point)) return;
    const char* name = c && c->header.name ? c->header.name : "";
    if (c && c->group)
        std::fprintf(s.stream, "  \xCE" "bLastkollektiv %d, Lastkollektivgruppe %d:\xCEr %s\n",
                     c->header.id, c->group->header.id,
                     c->group->header.name ? c->group->header.name : "");
    else
        std::fprintf(s.stream, "  \xCE" "bLastkollektiv %d:\xCEr %s\n", c ? c->header.id : 0, name);
}

bool Is_Group_Of(const Nachweis* v, const void* object) {
    if (!v) return false;
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); ++i)
        if (Nachweis_Get_LkGruppe(v, i) == object) return true;
    return false;
}

void Extremierung_Heading(Print_Side& s, int point, int a, int max_flag, void* object) {
    Name_Hook hook = Hook_Table().*s.name;
    if (!Heading_Stream(s, point)) return;
    const char* name = hook ? hook(a, max_flag, object) : nullptr;
    if (!name) {
        s.stream = nullptr;
        return;
    }
    if (object && Is_Group_Of(printVerification, object)) {
        std::fprintf(s.stream, "  \xCE" "bLastkollektivgruppe %d:\xCEr",
                     static_cast<Lastkollektivgruppe*>(object)->header.id);
    } else if (object && static_cast<Extremierung*>(object)->parent) {
        char path[256];
        Build_Object_Path_Text(path, sizeof path, static_cast<Extremierung*>(object));
        std::fprintf(s.stream, "  \xCE" "bExtremierung %s:\xCEr", path);
    } else {
        std::fprintf(s.stream, "  \xCE" "bExtremierung %d:\xCEr",
                     object ? static_cast<Extremierung*>(object)->header.id : 0);
    }
    std::fprintf(s.stream, " %s %s\n", max_flag ? "max" : "min", name);
}

void Point_Heading(Print_Side& s, int point, const char* text) {
    if (Heading_Stream(s, point) && text) std::fprintf(s.stream, "  \xCE" "b%s\xCEr\n", text);
}

void Nachweis_Block(Print_Side& s, int point, Nwdata* nwdata, Nachweis* v, int a, int b) {
    Block_Hook hook = Hook_Table().*s.block;
    if (!s.main_file() || !hook || !Applies(nwdata, point)) return;
    s.open_main(s.point_number(point), 0, kPointBlock);
    hook(point, nwdata, v, a, b);
}

void Combination_Table(Print_Side& s, int point, Nwdata* nwdata, Nachweis* v, int a, int b) {
    if (!s.main_file() || !Applies(nwdata, point)) return;
    s.open_main(s.point_number(point), 0, kPointBlock);
    if (Block_Hook prefix = Hook_Table().*s.prefix) prefix(point, nwdata, v, a, b);
    if (s.table && nwdata && nwdata->param && nwdata->param->extra) {
        s.stream = s.table;
        s.open_in(s.table, s.point_number(point), 0, kPointBlock);
        if (Block_Hook table = Hook_Table().*s.combination) table(point, nwdata, v, a, b);
    }
    s.stream = nullptr;
}

const double* Min_Row(const Envelope_Block& e, int point) {
    return e.data ? Envelope_Min_Row(&e, point) : nullptr;
}
const double* Max_Row(const Envelope_Block& e, int point) {
    return e.data ? Envelope_Max_Row(&e, point) : nullptr;
}

void Point_Summary(Print_Side& s, int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r,
                   int a, int b) {
    Summary_Hook hook = Hook_Table().*s.summary;
    if (!s.stream || !hook || !In_Window(point) || !r || !r->has_data || !r->flags ||
        !r->flags[point])
        return;
    hook(point, nwdata, v, a, b, r->flags[point], r->main.cols + 1, Min_Row(r->main, point),
         Max_Row(r->main, point), r->extra.cols + 1, Min_Row(r->extra, point),
         Max_Row(r->extra, point), r->extra_sources);
}

void Point_Extremierung(Print_Side& s, int point, Nwdata* nwdata, Nachweis* v,
                        Nachweis_Result* r, int a, int b) {
    if (!Applies(nwdata, point)) return;
    if (s.table) {
        s.open_in(s.table, s.point_number(point), 0, kPointBlock);
        s.stream = s.table;
        Point_Summary(s, point, nwdata, v, r, a, b);
        s.stream = nullptr;
        if (!s.control) {
            std::fputs("#END_OF_TEXT\n", s.table);
            OLI_setFlags(s.table, 0);
        }
    }
    FILE* main = s.main_file();
    if (!main) return;
    s.open_main(s.point_number(point), 0, kPointBlock);
    const bool data = r && r->has_data;
    if (s.control) {
        if (data && Hook_Table().Control_Extremierung_Heading)
            Hook_Table().Control_Extremierung_Heading(point, &r->main, v, r->sources, a, b);
        return;
    }
    if (data && Hook_Table().Extremierung_Heading)
        Hook_Table().Extremierung_Heading(point, &r->main, v, r->sources);
    std::fputs("#END_OF_TEXT\n", main);
}

void Summary_All(Print_Side& s, int point, Extr_Result* chunk) {
    Summary_All_Hook hook = Hook_Table().*s.summary_all;
    if (!hook || !chunk || !chunk->flags || !In_Window(point) || !chunk->flags[point]) return;
    if (!s.main_file() || s.point_number(point) < 0) return;
    s.open_main(s.point_number(point), 0, kPointBlock);
    hook(point, chunk->flags[point], chunk->values + size_t(point) * size_t(chunk->stride),
         chunk->sources);
}

void Node_Block(Print_Side& s, int node, Nwdata* nwdata, Nachweis* v, int a, int b) {
    Block_Hook hook = Hook_Table().*s.node_block;
    if (!hook || !s.main_file() || s.node_number(node) < 0) return;
    s.open_main(s.node_number(node), 0, kNodeBlock);
    hook(node, nwdata, v, a, b);
}

void Node_Extremierung(Print_Side& s, int node, Nachweis* v, Nachweis_Result* nr) {
    FILE* main = s.main_file();
    if (!main || s.node_number(node) < 0) return;
    s.open_main(s.node_number(node), 0, kNodeBlock);
    Heading_Hook hook = Hook_Table().*s.node_heading;
    if (hook && nr && nr->has_data) hook(node, &nr->main, v, nr->sources);
    if (!s.control) std::fputs("#END_OF_TEXT\n", main);
}

Print_Side& D() { return sides[0]; }
Print_Side& C() { return sides[1]; }

} // namespace

FILE* Open_Print_Table_File(int control) {
    Close_Print_Table_File(control);
    Print_Side& s = sides[control ? 1 : 0];
    s.table = Fopen_Work(s.table_name, "w+");
    return s.table;
}

FILE* Get_Print_Table_File(int control) { return sides[control ? 1 : 0].table; }

void Close_Print_Table_File(int control) {
    Print_Side& s = sides[control ? 1 : 0];
    if (s.table) std::fclose(s.table);
    s.table = nullptr;
    s.stream = nullptr;
    Remove_Work(s.table_name);
}

FILE* Get_Point_Print_Stream(void) { return D().stream; }
FILE* Get_Control_Print_Stream(void) { return C().stream; }
void Set_Print_Verification(Nachweis* verification) { printVerification = verification; }

int Point_Result_Flags(int point) { return Result_Flags(D(), point); }
int Select_Point_Print(int point, int mask) { return Select_Print(D(), point, mask); }
void Print_Lastkollektiv_Heading(int point, const Lastkollektiv* c) {
    Collective_Heading(D(), point, c);
}
void Print_Extremierung_Heading(int point, int a, int max_flag, void* object) {
    Extremierung_Heading(D(), point, a, max_flag, object);
}
void Write_Point_Heading(int point, const char* text) { Point_Heading(D(), point, text); }

void Write_Utilisation_Line(FILE* stream, const char* prefix, double u) {
    if (!stream) return;
    // A utilisation that is not a number is not met, and neither is one that could not be
    // determined (negative: the section could not be built or checked).
    const bool met = u >= 0.0 && u < 1.0005;
    std::fprintf(stream,
                 "%sMax. Ausnutzung:  U = %.3f  %s  1   %s   \xCE" "bNachweis %serf\x81llt\xCEr\n",
                 prefix ? prefix : "", u, met ? "\xF3" : ">", "\x88", met ? "" : "nicht ");
}

void Write_Utilisation_Line_2(int point, double u) {
    if (Heading_Stream(D(), point)) Write_Utilisation_Line(D().table, "   ", u);
}

void Print_Nachweis_Block(int point, Nwdata* nwdata, Nachweis* v, int a, int b) {
    Nachweis_Block(D(), point, nwdata, v, a, b);
}
void Print_Combination_Table(int point, Nwdata* nwdata, Nachweis* v, int a, int b) {
    Combination_Table(D(), point, nwdata, v, a, b);
}
void Print_Point_Extremierung(int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r, int a,
                              int b) {
    Point_Extremierung(D(), point, nwdata, v, r, a, b);
}
void Print_Point_Summary(int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r, int a,
                         int b) {
    Point_Summary(D(), point, nwdata, v, r, a, b);
}
void Print_Point_Summary_All(int point, Extr_Result* chunk) { Summary_All(D(), point, chunk); }
void Print_Node_Nachweis_Block(int node, Nwdata* nwdata, Nachweis* v, int a, int b) {
    Node_Block(D(), node, nwdata, v, a, b);
}
void Print_Node_Extremierung(int node, Nwdata*, Nachweis* v, Nachweis_Result* nr, int, int) {
    Node_Extremierung(D(), node, v, nr);
}

int Control_Point_Result_Flags(int point) { return Result_Flags(C(), point); }
int Select_Control_Point_Print(int point, int mask) { return Select_Print(C(), point, mask); }
void Print_Control_Lastkollektiv_Heading(int point, const Lastkollektiv* c) {
    Collective_Heading(C(), point, c);
}
void Print_Control_Extremierung_Heading(int point, int a, int max_flag, void* object) {
    Extremierung_Heading(C(), point, a, max_flag, object);
}
void Write_Control_Point_Heading(int point, const char* text) { Point_Heading(C(), point, text); }
void Print_Control_Nachweis_Block(int point, Nwdata* nwdata, Nachweis* v, int a, int b) {
    Nachweis_Block(C(), point, nwdata, v, a, b);
}
void Print_Control_Combination_Table(int point, Nwdata* nwdata, Nachweis* v, int a, int b) {
    Combination_Table(C(), point, nwdata, v, a, b);
}
void Print_Control_Point_Extremierung(int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r,
                                      int a, int b) {
    Point_Extremierung(C(), point, nwdata, v, r, a, b);
}
void Print_Control_Point_Summary(int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r,
                                 int a, int b) {
    Point_Summary(C(), point, nwdata, v, r, a, b);
}
void Print_Control_Point_Summary_All(int point, Extr_Result* chunk) {
    Summary_All(C(), point, chunk);
}
void Print_Control_Node_Nachweis_Block(int node, Nwdata* nwdata, Nachweis* v, int a, int b) {
    Node_Block(C(), node, nwdata, v, a, b);
}
void Print_Control_Node_Extremierung(int node, Nwdata*, Nachweis* v, Nachweis_Result* nr, int,
                                     int) {
    Node_Extremierung(C(), node, v, nr);
}
