// Load input of the mesh generator: the load cases of the block "LASTEINGABE" with their
// headings, type texts and force sums, the load collectives of "#NACHWEISE" built from the
// element-load records of the scratch file, and the blocks "LAST"/"LABI", "SUMY", "LST1",
// "SMV1", "LFT1", "SUMV" and "LFTX" of the system data.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "ipret.h"
#include "netcom.h"
#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "netload.h"
#include "netpl1.h"
#include "netutil.h"
#include "numlib.h"
#include "projinfo.h"
#include "rtl.h"
#include "units/units.h"
#include "vemolib.h"
#include "xgraft.h"

namespace {

const int LFB = 77; // list of the traffic-type load cases
const int SCR = 55; // element-load scratch file

void progress(int32_t code) {
    XGRAFT(&code);
}

void sys(std::string_view line) {
    Uv_Write_Line(uv_load.unit, line);
}

void block_title(const char* key) {
    sys("");
    sys("");
    sys("");
    sys(key);
}

std::string digits3(int32_t v) {
    char f[3];
    int32_t w = -3;
    INT_TO_DIGITS(&v, f, &w, 3);
    return std::string(f, 3);
}

std::string lstrip(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// Type text of a load case.
std::string type_text(int32_t k) {
    int32_t h = (k / 100) % 10, r = k % 100;
    std::string t;
    if (k == 1)
        t = "St\x84ndige Last"; // Ständige Last
    else if (k == 2)
        t = "Verkehrslast additiv";
    else if (k >= 20 && k <= 29)
        t = "Verkehrslast additiv, Gruppe" + Uv_I(k, 3);
    else if (k >= 30 && k <= 39)
        t = "Verkehrslast alternativ, Gruppe" + Uv_I(k, 3);
    else if (k < 1000)
        t = "?????";
    else if (k < 2000)
        t = "St\x84ndige Last G1";
    else if (k < 3000)
        t = "St\x84ndige Last G2";
    else if (k < 4000)
        t = "St\x84ndige Last G3";
    else if (k < 5000)
        t = "Temperatur DT(10K)";
    else if (k < 6000)
        t = "DS (Achse/Punkt)" + digits3(r);
    else if (k < 7000)
        t = "p = 3 kN/m^2 Bereich" + digits3(r);
    else if (k < 8000)
        t = "HSPue Spur" + digits3(h) + " Feld" + digits3(r);
    else if (k < 9000)
        t = "SLW Spur" + digits3(h) + " Stellung" + digits3(r);
    else
        t = "?????"; // no type of its own: say so instead of repeating the previous text
    return Uv_Pad(t, 35);
}

void sums_table(const float* s) {
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 0");
    Uv_Write_Line(UV_SYSOLI, " Summe der Kr\x84"
                             "fte X-Y-Z: " +
                                 Uv_Fx(s[0], 12, 2) + Uv_Fx(s[1], 12, 2) + Uv_Fx(s[2], 12, 2) +
                                 "   kN"); // Kräfte
    Uv_Write_Line(UV_SYSOLI, " 0 0 0 0");
}

void sums_block(const char* key, float (*s)[3]) {
    block_title(key);
    for (int32_t i = 1; i <= 1000; ++i)
        if (s[i][0] != 0 || s[i][1] != 0 || s[i][2] != 0)
            units::Write(
                uv_load.unit, "*",
                {units::val(i), units::val(s[i][0]), units::val(s[i][1]), units::val(s[i][2])});
    units::Write(uv_load.unit, "*", {units::val(std::string_view("-1 /"))});
}

void collective_names(const char* key) {
    block_title(key);
    for (int32_t j = 1; j <= uv_load.ncoll && j <= 1000; ++j) {
        std::string t = Uv_Trim(std::string(uv_load.co_title[j], 20));
        if (t.empty()) t = " ";
        units::Write(uv_load.unit, "(I6,2h ',A,1h',3I6,I10,' /')",
                     {units::val(j), units::val(std::string_view(t)), units::val(uv_load.co_num[j]),
                      units::val(uv_load.co_ver[j]), units::val(uv_load.co_type[j]),
                      units::val(uv_load.co_code[j])});
    }
    units::Write(uv_load.unit, "*", {units::val(int32_t(-1)), units::val(std::string_view(" /"))});
}

// Load case of a project identifier (its running number), 0 when the list has none.
int32_t lc_running_number(int32_t id) {
    for (ProjectLoadCase* l : Project_Info().load_cases)
        if (l && l->head.object == id) return l->head.running;
    return 0;
}

bool read_free(std::initializer_list<units::Item> items) {
    int rc = units::Read(UV_IN, "*", items);
    if (rc != units::Ok) Uv_Read_Failure("#NACHWEISE");
    return rc == units::Ok;
}

struct Scratch_Record {
    int32_t i[4];
    float v[18];
};

// Writes one copied record with the format that its scaled values need.
void write_copied(const Scratch_Record& r) {
    const float* v = r.v;
    const char* fmt;
    if (std::fabs(v[0]) > 9 || std::fabs(v[1]) > 9)
        fmt = "(4I6,20F10.3)";
    else if (std::fabs(v[2]) > 9 || std::fabs(v[3]) > 9)
        fmt = "(4I6,2F10.6,18F10.3)";
    else if (std::fabs(v[16]) <= 9 && std::fabs(v[17]) <= 9)
        fmt = "(4I6,4F10.6,12F10.3,2F10.6,2F10.3)";
    else
        fmt = "(4I6,4F10.6,16F10.3)";
    units::Write(uv_load.unit, fmt,
                 {units::val(r.i[0]), units::val(r.i[1]), units::val(r.i[2]), units::val(r.i[3]),
                  units::val(v, 18)});
}

// Member rows of the collectives of the pass that name a load case the component does not
// have: each is reported where it is read, the pass then ends the run (a collective without
// the load of such a row would be calculated and designed on less load than the input gives).
int32_t g_missing_members = 0;

// One collective of a verification: members, table and copied records.
void read_collective(bool take, int32_t ver, int32_t vtype, int32_t code5, float (*saved)[3],
                     char (*saved_title)[21]) {
    int32_t num = 0, kind = 0, n = 0;
    char title[21];
    std::memset(title, ' ', 20);
    title[20] = 0;
    read_free({units::ref(num), units::ref(kind), units::ref(n), units::text(title, 20)});
    kind %= 1000;
    if (!take) {
        for (int32_t k = 0; k < n; ++k) {
            int32_t id = 0;
            float f1 = 0, f2 = 0;
            read_free({units::ref(id), units::ref(f1), units::ref(f2)});
        }
        return;
    }
    int32_t j = ++uv_load.ncoll;
    if (j <= 1000) {
        std::memcpy(uv_load.co_title[j], title, 21);
        uv_load.co_ver[j] = ver;
        uv_load.co_num[j] = num;
        uv_load.co_type[j] = vtype;
        uv_load.co_code[j] = 1000 * code5 + kind;
        uv_load.co_sums[j][0] = uv_load.co_sums[j][1] = uv_load.co_sums[j][2] = 0;
    }
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 0");
    Uv_Write_Line(UV_SYSOLI, " Lastkollektiv" + Uv_I(num, 4) + ":  " + std::string(title, 20));
    Uv_Write_Line(UV_SYSOLI, " 1 0 -1 -1 2");
    Uv_Write_Line(UV_SYSOLI, " 18 53");
    Uv_Write_Line(UV_SYSOLI, " Lastfall * Faktor    Summe der Kr\x84"
                             "fte X-Y-Z (in kN)    Beschreibung");
    for (int32_t k = 0; k < n; ++k) {
        int32_t id = 0;
        float f1 = 0, f2 = 0;
        read_free({units::ref(id), units::ref(f1), units::ref(f2)});
        float f = f1 * f2;
        if (f == 0) continue;
        int32_t L = lc_running_number(id);
        if (L < 1) {
            // not in the load-case list of the project information
            Uv_Message(-1455, {num, ver, id});
            ++g_missing_members;
            continue;
        }
        if (L > 1000 || uv_load.lc_index[L] < 1) {
            // listed, but without its load-case line in the calculation input
            Uv_Message(-1456, {num, ver, id, L});
            ++g_missing_members;
            continue;
        }
        std::string t = Uv_Trim(std::string(saved_title[L], 20));
        size_t len = std::max<size_t>(t.size(), 2) - 1;
        std::string desc = std::string(saved_title[L], 20).substr(1, len);
        Uv_Write_Line(UV_SYSOLI, std::string(" \xCE"
                                             "b") +
                                     Uv_I(L, 6) + Uv_Fx(f, 11, 3) + "\xCEr" +
                                     Uv_Fx(f * saved[L][0], 11, 2) + Uv_Fx(f * saved[L][1], 11, 2) +
                                     Uv_Fx(f * saved[L][2], 11, 2) + "     " + desc);
        if (j <= 1000)
            for (int c = 0; c < 3; ++c)
                uv_load.co_sums[j][c] += f * saved[L][c];
        for (int32_t q = uv_load.lc_first[L]; q < uv_load.lc_end[L]; ++q) {
            Scratch_Record r{};
            if (units::Read_Direct(SCR, q, "", {units::ref(r.i, 4), units::ref(r.v, 18)}) !=
                units::Ok) {
                Uv_Message(9997, {SCR, q});
                return;
            }
            r.i[2] = j;
            int a = 0, b = 18;
            if (r.i[3] == 3)
                a = 4, b = 16;
            else if (r.i[3] == 4 || r.i[3] == 6)
                a = 2, b = 8;
            for (int m = a; m < b; ++m)
                r.v[m] *= f;
            write_copied(r);
        }
    }
    Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
    float zero[3] = {0, 0, 0};
    sums_table(j <= 1000 ? uv_load.co_sums[j] : zero);
    Uv_Progress_Text("");
}

// Reads the verifications of "#NACHWEISE" (positioned behind the keyword) for one pass.
void read_verifications(int pass, float (*saved)[3], char (*saved_title)[21]) {
    bool split = (net.calc_mode % 1000) >= 10;
    for (;;) {
        int32_t V = 0, C = 0, N1 = 0, N2 = 0, N3 = 0, X = 0;
        char title[21] = {};
        std::memset(title, ' ', 20);
        if (!read_free({units::ref(V), units::ref(C), units::ref(N1), units::ref(N2),
                        units::ref(N3), units::text(title, 20), units::ref(X)}))
            return;
        if (V < 1) return;
        bool S = true;
        if (split) S = (C == 48 || C == 98);
        if (pass == 1) S = !S;
        float unused = 0;
        read_free({units::ref(unused)});
        int32_t d[5] = {};
        read_free({units::ref(d, 5)});
        int32_t code5 = d[0] + 10 * d[1] + 100 * d[2] + 1000 * d[3] + 10000 * d[4];
        auto skip_group = [&]() {
            int32_t a = 0, b = 0, y = 0;
            char t[21];
            read_free({units::ref(a), units::ref(b), units::ref(y), units::text(t, 20)});
            for (int32_t k = 0; k < y; ++k) {
                int32_t z = 0;
                read_free({units::ref(z)});
            }
        };
        for (int32_t g = 0; g < N1; ++g)
            skip_group();
        for (int32_t g = 0; g <= X; ++g) {
            int32_t w = N2;
            if (g > 0) {
                skip_group();
                read_free({units::ref(w)});
            }
            for (int32_t c = 0; c < w; ++c)
                read_collective(S, V, C, code5, saved, saved_title);
        }
        for (int32_t k = 0; k < N3; ++k) {
            int32_t z = 0;
            read_free({units::ref(z)});
        }
    }
}

} // namespace

extern "C" void LOAD_CASE_NAME(const int32_t* lc, int32_t* shown, char* title, int title_len) {
    auto& list = Project_Info().load_cases;
    int32_t n = *lc;
    if (n < 1 || size_t(n) > list.size() || !list[size_t(n - 1)]) return;
    const ProjectLoadCase& e = *list[size_t(n - 1)];
    *shown = e.head.object;
    std::string name = e.head.name.substr(0, std::min<size_t>(e.head.name.size(), 30));
    std::memset(title, ' ', size_t(title_len));
    std::memcpy(title, name.data(), std::min<size_t>(name.size(), size_t(title_len)));
}

extern "C" int32_t NETLIN_SUB(const int32_t* unit) {
    if (!Uv_Find_Block(*unit, "#NACHWEISE", false, true)) return 0;
    for (;;) {
        int32_t V = 0, C = 0, N1 = 0, N2 = 0, N3 = 0, X = 0;
        char title[21];
        if (units::Read(*unit, "*",
                        {units::ref(V), units::ref(C), units::ref(N1), units::ref(N2),
                         units::ref(N3), units::text(title, 20), units::ref(X)}) != units::Ok)
            return 0;
        if (V < 1) return 0;
        if (C == 48 || C == 98) return 1;
        float r = 0;
        int32_t d[5], a, b, y, z, w;
        // A record that cannot be read ends the block: its counts would only loop on at the
        // end of the file.
        bool ok = units::Read(*unit, "*", {units::ref(r)}) == units::Ok &&
                  units::Read(*unit, "*", {units::ref(d, 5)}) == units::Ok;
        auto group = [&]() {
            ok = ok && units::Read(*unit, "*",
                                   {units::ref(a), units::ref(b), units::ref(y),
                                    units::text(title, 20)}) == units::Ok;
            for (int32_t k = 0; ok && k < y; ++k)
                ok = units::Read(*unit, "*", {units::ref(z)}) == units::Ok;
        };
        for (int32_t g = 0; ok && g < N1; ++g)
            group();
        for (int32_t g = 0; ok && g <= X; ++g) {
            w = N2;
            if (g > 0) {
                group();
                ok = ok && units::Read(*unit, "*", {units::ref(w)}) == units::Ok;
            }
            for (int32_t c = 0; ok && c < w; ++c) {
                int32_t n = 0;
                ok = units::Read(*unit, "*",
                                 {units::ref(a), units::ref(b), units::ref(n),
                                  units::text(title, 20)}) == units::Ok;
                for (int32_t k = 0; ok && k < n; ++k) {
                    float f1, f2;
                    ok = units::Read(*unit, "*", {units::ref(z), units::ref(f1), units::ref(f2)}) ==
                         units::Ok;
                }
            }
        }
        for (int32_t k = 0; ok && k < N3; ++k)
            ok = units::Read(*unit, "*", {units::ref(z)}) == units::Ok;
        if (!ok) return 0;
    }
}

extern "C" void NETLIN(void) {
    // 1.
    units::Open_Spec lfb;
    lfb.file = Uv_Ident_File("XXAV.LFB");
    lfb.status = units::Status::Replace;
    units::Open(LFB, lfb);
    uv_load.lfb_records = 0;
    std::remove(Uv_Ident_File("XXGN.TMP").c_str());
    uv_load.scratch_open = false;
    uv_load.rec = 1;
    const char* key = "LAST";
    for (float& f : uv_load.factors)
        f = 1.0f;
    // 2. plot factors
    if (Uv_Find_Block(UV_IN, "$MLA", false, true)) {
        if (units::Read(UV_IN, "*", {units::ref(uv_load.factors, 54)}) != units::Ok)
            Uv_Read_Failure("$MLA");
        static const int groups[9][8] = {
            {1, 2, 3, 4, 5, 6, 0, 0},       {7, 8, 9, 10, 11, 12, 0, 0},
            {13, 14, 15, 16, 0, 0, 0, 0},   {17, 18, 19, 20, 21, 22, 0, 0},
            {23, 24, 25, 26, 27, 28, 0, 0}, {29, 30, 31, 32, 33, 34, 53, 54},
            {35, 36, 37, 38, 39, 40, 0, 0}, {41, 42, 43, 44, 45, 46, 0, 0},
            {47, 48, 49, 50, 51, 52, 0, 0}};
        for (int g = 0; g < 9; ++g) {
            const int* i = groups[g];
            uv_load.group_max[g] = LOAD_FACTOR_MAX(uv_load.factors, &i[0], &i[1], &i[2], &i[3],
                                                   &i[4], &i[5], &i[6], &i[7]);
        }
    }
    // 3. load-collective mode
    bool collective_mode = net.calc_mode >= 1000;
    if (collective_mode) {
        units::Open_Spec s;
        s.file = Uv_Ident_File("U055.TMP");
        s.status = units::Status::Replace;
        s.form = units::Form::Unformatted;
        s.access = units::Access::Direct;
        s.recl = 88;
        if (units::Open(SCR, s) == units::Ok) {
            uv_load.scratch_open = true;
            key = "LABI";
        }
    }
    // 4.
    Uv_Load_Append_Position(uv_load.unit);
    // 5.
    for (int i = 1; i <= 1000; ++i) {
        uv_load.lc_sums[i][0] = uv_load.lc_sums[i][1] = uv_load.lc_sums[i][2] = 0;
        uv_load.lc_kind[i] = 0;
        uv_load.lc_index[i] = -1;
        uv_load.lc_present[i] = 0;
        std::memcpy(uv_load.lc_title[i], "xx                  ", 21);
    }
    // 6. load cases
    bool have = Uv_Find_Block(UV_IN, "LASTEI", false, true);
    progress(18);
    if (have) {
        block_title(key);
        for (;;) {
            int32_t lc = 0, second = 0, kind = 0;
            char title[21];
            std::memset(title, ' ', 20);
            title[20] = 0;
            if (units::Read(UV_IN, "(3I5,A20)",
                            {units::ref(lc), units::ref(second), units::ref(kind),
                             units::text(title, 20)}) != units::Ok)
                Uv_Read_Failure("LASTEINGABE");
            if (lc < 0) break;
            // A load case 0 has no place in the tables and no meaning to the calculation.
            if (lc == 0 || lc >= 1000) Uv_Message(1453, {lc, 999});
            uv_load.lc_index[lc] = lc;
            uv_load.lc_present[lc] = lc;
            std::memcpy(uv_load.lc_title[lc], title, 21);
            uv_load.lc_kind[lc] = kind;
            uv_load.lc_first[lc] = uv_load.rec;
            int32_t shown = lc;
            char shown_title[21];
            std::memcpy(shown_title, title, 21);
            if (net.flag3d) LOAD_CASE_NAME(&lc, &shown, shown_title, 20);
            std::string caption =
                Uv_Pad("LF " + lstrip(digits3(shown)) + ": " + std::string(shown_title, 20), 30);
            std::memcpy(net.current_title, caption.data(), 30);
            net.current_title[30] = 0;
            progress(8);
            uv_load.sums[0] = uv_load.sums[1] = uv_load.sums[2] = 0;
            uv_load.lc = lc;
            // the load case's plot page with the outlines of the positions beneath its loads
            Plot_Set_Title(caption);
            O89XX(uv_run.base, "LF", &lc, 6, 2);
            int32_t background = -6;
            SYSTEM_PLOT_TITLES(&background);
            Uv_Write_Line(UV_SYSOLI, "");
            Uv_Write_Line(UV_SYSOLI, "");
            Uv_Write_Line(UV_SYSOLI, "#CONTENTS");
            Uv_Write_Line(UV_SYSOLI,
                          " Lastfall" + Uv_I(shown, 4) + ":  " + std::string(shown_title, 20));
            if (!uv_load.scratch_open) {
                std::string t = type_text(kind);
                Uv_Write_Line(UV_SYSOLI, "");
                Uv_Write_Line(UV_SYSOLI, "");
                Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
                Uv_Write_Line(UV_SYSOLI, " 0 1 0");
                if (kind >= 1000) {
                    units::Write(LFB, "*", {units::val(lc), units::val(kind)});
                    ++uv_load.lfb_records;
                    Uv_Write_Line(UV_SYSOLI, " " + t);
                } else {
                    Uv_Write_Line(UV_SYSOLI, " \x9A"
                                             "berlagerungstyp:  " +
                                                 t); // Überlagerungstyp
                }
                Uv_Write_Line(UV_SYSOLI, " 0 0 0 0");
            }
            NETLI1(&lc);
            NETLI2(&lc);
            NETLI3(&lc);
            NETLI4(&lc);
            sums_table(uv_load.sums);
            for (int c = 0; c < 3; ++c)
                uv_load.lc_sums[lc][c] = uv_load.sums[c];
            PLOT_FLUSH();
            uv_load.lc_end[lc] = uv_load.rec;
            progress(-8);
        }
        sys("   -1");
    }
    // 7. load collectives
    float(*final_sums)[3] = uv_load.lc_sums;
    if (uv_load.scratch_open) {
        progress(10);
        sums_block("SUMY", uv_load.lc_sums);
        static float saved[1001][3];
        static char saved_title[1001][21];
        std::memcpy(saved, uv_load.lc_sums, sizeof saved);
        std::memcpy(saved_title, uv_load.lc_title, sizeof saved_title);
        int32_t m = net.calc_mode;
        int passes = (m % 1000) >= 10 ? 2 : 0;
        int pass = ((m % 1000) >= 10 && (m % 10) >= 3) ? 1 : 2;
        for (;;) {
            block_title(pass == 1 ? "LST1" : "LAST");
            uv_load.ncoll = 0;
            for (int i = 1; i <= 1000; ++i) {
                uv_load.co_ver[i] = uv_load.co_num[i] = uv_load.co_type[i] = uv_load.co_code[i] = 0;
                uv_load.co_sums[i][0] = uv_load.co_sums[i][1] = uv_load.co_sums[i][2] = 0;
            }
            if (!Uv_Find_Block(UV_IN, "#NACHWEISE", false, true)) Uv_Message(1452);
            Uv_Write_Line(UV_SYSOLI, "");
            Uv_Write_Line(UV_SYSOLI, "");
            Uv_Write_Line(UV_SYSOLI, "#CONTENTS");
            Uv_Write_Line(UV_SYSOLI, " Lastkollektive");
            g_missing_members = 0;
            read_verifications(pass, saved, saved_title);
            if (g_missing_members > 0) Uv_Message(1455, {g_missing_members});
            sys("   -1");
            if (uv_load.ncoll >= 1000) Uv_Message(1454, {uv_load.ncoll, 999});
            if (pass >= passes) break;
            if (pass == 1) {
                sums_block("SMV1", uv_load.co_sums);
                collective_names("LFT1");
            }
            ++pass;
        }
        final_sums = uv_load.co_sums;
        units::Close(SCR, false);
        uv_load.scratch_open = false;
        progress(-10);
    }
    // 8.
    progress(-18);
    sums_block("SUMV", final_sums);
    // 9.
    if (uv_load.lfb_records > 0) {
        units::Write(LFB, "*", {units::val(int32_t(-1))});
        units::Close(LFB, false);
    } else {
        units::Close(LFB, true);
    }
    // 10.
    if (collective_mode) collective_names("LFTX");
}

extern "C" float LOAD_FACTOR_MAX(const float* table, const int32_t* i1, const int32_t* i2,
                                 const int32_t* i3, const int32_t* i4, const int32_t* i5,
                                 const int32_t* i6, const int32_t* i7, const int32_t* i8) {
    const int32_t* idx[8] = {i1, i2, i3, i4, i5, i6, i7, i8};
    float m = 0;
    for (const int32_t* i : idx)
        if (*i > 0 && *i <= 54) m = std::max(m, std::fabs(table[*i - 1]));
    return m == 0 ? 1.0f : m;
}
