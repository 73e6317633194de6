// The DXF reader: pairs, sections, tables, import log and counters.
#include "zepral/reader/zep_dxfread.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "zepral/app/zep_analysis.h"
#include "zepral/view/zep_view.h"

DxfPair Dxf_Pair;

static FILE* Dxf_In = nullptr;
static std::string Dxf_In_Name;
static std::string Dxf_Log_File_Name;
static FILE* Dxf_Log = nullptr;
static long Dxf_First_Error = 0; // input line of the first error of the reading, 0: none
static int Dxf_Show = 0;

// Buffered line input: a line ends at LF, a CR right before it belongs to the line end.
static char In_Buf[1 << 16];
static size_t In_Pos = 0, In_Len = 0;
static bool In_Eof = false;

static bool Fill_Input()
{
    if (In_Eof || !Dxf_In) return false;
    In_Len = std::fread(In_Buf, 1, sizeof In_Buf, Dxf_In);
    In_Pos = 0;
    if (In_Len == 0) {
        In_Eof = true;
        return false;
    }
    return true;
}

// Reads one line into out (without its line end); false at the end of the file.
static bool Read_Line(std::string& out)
{
    out.clear();
    bool any = false;
    for (;;) {
        if (In_Pos >= In_Len && !Fill_Input()) break;
        any = true;
        const char* start = In_Buf + In_Pos;
        const char* nl = static_cast<const char*>(std::memchr(start, '\n', In_Len - In_Pos));
        if (nl) {
            out.append(start, nl - start);
            In_Pos += (nl - start) + 1;
            if (!out.empty() && out.back() == '\r') out.pop_back();
            return true;
        }
        out.append(start, In_Len - In_Pos);
        In_Pos = In_Len;
    }
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return any;
}

void Set_Dxf_Input(FILE* file, const std::string& name)
{
    Dxf_In = file;
    Dxf_In_Name = name;
    In_Pos = In_Len = 0;
    In_Eof = false;
}

void Set_Dxf_Log_Name(const std::string& name) { Dxf_Log_File_Name = name; }
const std::string& Dxf_Log_Name() { return Dxf_Log_File_Name; }
const std::string& Dxf_Input_Name() { return Dxf_In_Name; }
void Set_Dxf_Display(int on) { Dxf_Show = on; }
int Dxf_Display() { return Dxf_Show; }

static bool Accepted_Code(int c, int& kind)  // kind 0 text, 1 real, 2 integer
{
    switch (c) {
    case 0: case 2: case 6: case 8: kind = 0; return true;
    case 10: case 11: case 12: case 13: case 20: case 21: case 22: case 23:
    case 30: case 31: case 32: case 33: case 40: case 41: case 42: case 43:
    case 50: case 51: kind = 1; return true;
    case 62: case 66: case 70: case 71: case 72: case 90: kind = 2; return true;
    default: return false;
    }
}

static bool Parse_Int(const std::string& s, long& v)
{
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    errno = 0;
    long r = std::strtol(p, &end, 10);
    if (end == p || errno == ERANGE || r > INT32_MAX || r < INT32_MIN) return false;
    v = r;
    return true;
}

static bool Parse_Real(const std::string& s, double& v)
{
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    // Only decimal numbers: no hexadecimal, infinity or NaN.
    const char* q = p;
    if (*q == '+' || *q == '-') ++q;
    if (!((*q >= '0' && *q <= '9') || (*q == '.' && q[1] >= '0' && q[1] <= '9'))) return false;
    char* end = nullptr;
    double r = std::strtod(p, &end);
    if (end == p || !std::isfinite(r)) return false;
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) return false;
    v = r;
    return true;
}

void Read_Group_Code()
{
    static std::string line;
    DxfPair& g = Dxf_Pair;
    for (;;) {
        if (!Read_Line(line)) {
            g.code = -999;
            return;
        }
        ++g.lines;
        long c = 0;
        if (!Parse_Int(line, c)) {
            bool more = Read_Line(line);
            if (more) ++g.lines;
            Log_Input_Line(1, more ? 0 : 1, "Formatfehler im Gruppen-Code");
            Count_Dxf_Item(Cnt_Pairs);
            g.code = -1;
            if (!more) g.code = -999;
            return;
        }
        int kind = 0;
        if (!Accepted_Code((int)c, kind)) {
            if (!Read_Line(line)) {
                g.code = -999;
                return;
            }
            ++g.lines;
            continue;
        }
        if (!Read_Line(g.text)) {
            g.code = -999;
            g.text.clear();
            return;
        }
        ++g.lines;
        g.code = (int32_t)c;
        if (kind == 0) {
            size_t n = g.text.size();
            while (n > 1 && g.text[n - 1] == ' ') --n;
            g.text.resize(n);
        } else if (kind == 1) {
            double v;
            if (Parse_Real(g.text, v)) g.rval = v;
            else Log_Input_Line(1, 1, "Flie\xE1kommavariable erwartet");
        } else {
            long v;
            if (Parse_Int(g.text, v)) g.ival = (int32_t)v;
            else Log_Input_Line(1, 1, "Ganzzahlvariable erwartet");
        }
        Count_Dxf_Item(Cnt_Pairs);
        return;
    }
}

bool Pair_Is(const char* keyword)
{
    return Dxf_Pair.text.compare(0, std::strlen(keyword), keyword) == 0;
}

void Log_Input_Line(int severity, int offset, const char* message)
{
    if (severity >= 1) {
        Count_Dxf_Item(Cnt_Errors);
        if (Dxf_First_Error == 0) Dxf_First_Error = Dxf_Pair.lines - 1 + offset;
    } else {
        Count_Dxf_Item(Cnt_Warnings);
    }
    if (Dxf_Log)
        std::fprintf(Dxf_Log, "%sInputline %9ld: %s\n", severity >= 1 ? "E: " : "W: ",
                     Dxf_Pair.lines - 1 + offset, message);
}

long Dxf_First_Error_Line() { return Dxf_First_Error; }

void Log_Warning_At(long line, const char* message)
{
    Count_Dxf_Item(Cnt_Warnings);
    if (Dxf_Log) std::fprintf(Dxf_Log, "W: Inputline %9ld: %s\n", line, message);
}

void Log_Message(const char* message)
{
    if (Dxf_Log) std::fprintf(Dxf_Log, "M: %s\n", message);
    Count_Dxf_Item(Cnt_Messages);
}

void Log_Text(const char* text)
{
    if (Dxf_Log) std::fputs(text, Dxf_Log);
}

void Count_Dxf_Item(int index)
{
    if (index < 0 || index >= Dxf_Counter_Count) return;
    int32_t old = Dxf_Counter[index];
    ++Dxf_Counter[index];
    if (Dxf_Show && index != Cnt_Pairs) Draw_Dxf_Counter(index, old, Dxf_Counter[index]);
}

static void Skip_Section()
{
    for (;;) {
        Read_Group_Code();
        if (Dxf_Pair.code == -999) return;
        if (Dxf_Pair.code == 0 && Pair_Is("ENDSEC")) return;
    }
}

void Skip_Header_Section()
{
    Log_Message("Ignoriere Header Section");
    Skip_Section();
}

void Skip_Unknown_Section()
{
    Log_Message("Ignoriere unbekannte Section");
    Skip_Section();
}

void Skip_Table(const char* name)
{
    char text[300];
    std::snprintf(text, sizeof text, "Ignoriere Tabelle %s", name);
    Log_Message(text);
    for (;;) {
        Read_Group_Code();
        if (Dxf_Pair.code == -999) return;
        if (Dxf_Pair.code == 0 && Pair_Is("ENDTAB")) return;
    }
}

// One table: the entry count, then the entries up to ENDTAB; entry reads the pairs of one
// entry into its record up to the next code 0 (the current pair on return).
template <class Entry>
static void Read_Table(const char* keyword, const char* missing, Entry entry)
{
    Read_Group_Code();
    if (Dxf_Pair.code == 70) Read_Group_Code();
    else if (Dxf_Pair.code != -999) Log_Input_Line(0, 0, "Gruppen-Code 70 erwartet");
    for (;;) {
        if (Dxf_Pair.code == -999) return;
        if (Dxf_Pair.code != 0) Log_Input_Line(0, 0, "Gruppen-Code 0 erwartet");
        if (Pair_Is("ENDTAB")) return;
        if (Pair_Is(keyword)) {
            entry();
            continue;
        }
        Log_Input_Line(0, 1, missing);
        Read_Group_Code();  // on to the next pair
    }
}

void Read_Layer_Table()
{
    Read_Table("LAYER", "Steuerwort LAYER oder ENDTAB erwartet", [] {
        auto rec = std::make_unique<DxfLayer>();
        DxfLayer* l = rec.get();
        Dxf_Model.layers.push_back(std::move(rec));
        Count_Dxf_Item(Cnt_Layers);
        for (;;) {
            Read_Group_Code();
            const DxfPair& g = Dxf_Pair;
            if (g.code == 0 || g.code == -999) break;
            switch (g.code) {
            case 2: l->name = g.text; break;
            case 6: l->ltype_name = g.text; break;
            case 62: l->colour = g.ival; break;
            case 70: l->hidden = g.ival & 1; break;
            default: Log_Input_Line(0, 0, "Gruppen-Code 0,2,6,62 oder 70 erwartet");
            }
        }
        Dxf_Model.layer_index.emplace(l->name, l);
    });
}

void Read_Ltype_Table()
{
    Read_Table("LTYPE", "Steuerwort LTYPE oder ENDTAB erwartet", [] {
        auto rec = std::make_unique<DxfLineType>();
        DxfLineType* t = rec.get();
        Dxf_Model.ltypes.push_back(std::move(rec));
        Count_Dxf_Item(Cnt_Linetypes);
        for (;;) {
            Read_Group_Code();
            const DxfPair& g = Dxf_Pair;
            if (g.code == 0 || g.code == -999) break;
            switch (g.code) {
            case 2: t->name = g.text; break;
            case 40: case 70: case 72: break;
            default: Log_Input_Line(0, 0, "Gruppen-Code 0,2,3,40,49,70,72 oder 73 erwartet");
            }
        }
        Dxf_Model.ltype_index.emplace(t->name, t);
    });
}

void Read_Ucs_Table()
{
    Read_Table("UCS", "Steuerwort UCS oder ENDTAB erwartet", [] {
        auto rec = std::make_unique<DxfUcs>();
        DxfUcs* u = rec.get();
        Dxf_Model.ucs.push_back(std::move(rec));
        Count_Dxf_Item(Cnt_Ucs);
        for (;;) {
            Read_Group_Code();
            const DxfPair& g = Dxf_Pair;
            if (g.code == 0 || g.code == -999) break;
            int c = g.code;
            if (c == 2) u->name = g.text;
            else if (c >= 10 && c <= 32 && c % 10 <= 2) {
                double* v = c % 10 == 0 ? u->origin : c % 10 == 1 ? u->x_axis : u->y_axis;
                v[c / 10 - 1] = g.rval;
            } else if (c != 70) Log_Input_Line(0, 0, "Gruppen-Code 0,2,10-32 oder 70 erwartet");
        }
    });
}

void Read_Tables_Section()
{
    for (;;) {
        Read_Group_Code();
        if (Dxf_Pair.code == -999) return;
        if (Dxf_Pair.code != 0) {
            Log_Input_Line(0, 0, "Gruppen-Code 0 erwartet");
            continue;
        }
        if (Pair_Is("ENDSEC")) {
            if (Dxf_Show) Draw_Check_Mark(1);
            return;
        }
        if (!Pair_Is("TABLE")) {
            Log_Input_Line(0, 1, "Steuerwort TABLE oder ENDSEC erwartet");
            continue;
        }
        Read_Group_Code();
        if (Dxf_Pair.code == -999) return;
        if (Dxf_Pair.code != 2) {
            Log_Input_Line(0, 0, "Code 2 erwartet");
            continue;
        }
        if (Pair_Is("LTYPE")) Read_Ltype_Table();
        else if (Pair_Is("LAYER")) Read_Layer_Table();
        else if (Pair_Is("UCS")) Read_Ucs_Table();
        else if (Pair_Is("STYLE")) Skip_Table("STYLE");
        else if (Pair_Is("VIEW")) Skip_Table("VIEW");
        else if (Pair_Is("VPORT")) Skip_Table("VPORT");
        else if (Pair_Is("DWGMGR")) Skip_Table("DWGMGR");
        else Skip_Table("unknown");
    }
}

static bool Open_Log()
{
    Dxf_Log = Dxf_Log_File_Name.empty() ? nullptr : std::fopen(Dxf_Log_File_Name.c_str(), "w");
    if (!Dxf_Log) return false;
    std::fprintf(Dxf_Log, "\nMeldungen (M) und Warnungen (W) der DXF-Leseprozedur\n%s\n\n",
                 std::string(52, '-').c_str());
    return true;
}

int Read_Dxf_File()
{
    Dxf_Pair = DxfPair();
    Dxf_First_Error = 0;
    bool logged = Open_Log();
    for (double& v : Dxf_Extent_Field) v = 0;
    if (Dxf_Show) {
        Show_Dxf_Analysis();
    } else {
        for (int32_t& c : Dxf_Counter) c = 0;
    }
    if (!logged && !Dxf_Log_File_Name.empty()) {
        std::string text = "Protokoll " + Dxf_Log_File_Name + " nicht anlegbar";
        Log_Message(text.c_str());
    }
    try {
        New_Block_Record(0, 0, 0, "\"Entities\"");
        for (;;) {
            Read_Group_Code();
            const DxfPair& g = Dxf_Pair;
            if (g.code == -999) break;
            if (g.code != 0) {
                Log_Input_Line(0, 0, "Code 0 erwartet");
                continue;
            }
            if (Pair_Is("EOF")) break;
            if (!Pair_Is("SECTION")) {
                Log_Input_Line(0, 1, "Steuerwort SECTION oder EOF erwartet");
                continue;
            }
            Read_Group_Code();
            if (g.code == -999) break;
            if (g.code != 2) {
                Log_Input_Line(0, 0, "Code 2 erwartet");
                continue;
            }
            if (Pair_Is("HEADER")) Skip_Header_Section();
            else if (Pair_Is("TABLES")) Read_Tables_Section();
            else if (Pair_Is("BLOCKS")) Read_Blocks_Section();
            else if (Pair_Is("ENTITIES")) Read_Entities_Section();
            else Skip_Unknown_Section();
        }
        DxfBlock* ent = Dxf_Model.blocks.front().get();
        for (int i = 0; i < 3; ++i) {
            Dxf_Model.min[i] = ent->min[i];
            Dxf_Model.max[i] = ent->max[i];
        }
        if (Dxf_Show) Show_Check_Line(1, "Checking Block-Insertings");
        Compute_Drawing_Extents();
        if (Dxf_Show) {
            Draw_Check_Mark(4);
            Show_Check_Line(2, "Checking AutoCAD Attributs");
        }
        Resolve_Entity_Attributes();
    } catch (const std::bad_alloc&) {
        Log_Input_Line(2, 0, "Fatal: Allocation Error");
    }
    if (Dxf_Show) {
        Draw_Check_Mark(5);
        Await_Analysis_Confirmation();
    }
    Set_World_Window(Dxf_Model.min[0], Dxf_Model.min[1], Dxf_Model.max[0], Dxf_Model.max[1]);
    if (Dxf_Log) std::fclose(Dxf_Log);
    Dxf_Log = nullptr;
    if (Dxf_In) std::fclose(Dxf_In);
    Dxf_In = nullptr;
    return 0;
}
