// Beams and support lines ("STAEBE"), line supports ("RANDBE"), point supports ("LAGERU") and
// support coordinate systems ("EFGSYS"), with their tables.
#include <cmath>
#include <cstring>
#include <string>

#include "i0060.h"
#include "ipret.h"
#include "netcom.h"
#include "netgeo.h"
#include "netinp.h"
#include "netutil.h"
#include "p1449.h"
#include "rtl.h"

namespace {

int nstab_sized = -1; // beam records for which the local-system list has room

// Scratch bytes of a support-line row before its springs: blank, bold mark, line number, end
// mark and the two point numbers.
constexpr size_t kLinePrefix = 1 + 2 + 5 + 2 + 2 * kPointField;

// Called before a record is written, with the index of the last word it will fill, for example rp
// + 16 for a beam of 17 words. The message gives the need in bytes, at four per word.
void room(int64_t last_word) {
    if (last_word > uv_mem.last) Uv_Message(9993, {4 * last_word, uv_mem.iend});
}

// A negative spring prints as "fest", zero as a dash, and a positive value as a number. Each form
// is ten characters wide; the table writers cut six springs out of a row as one block of 60, so a
// change of width here breaks them.
std::string spring_field(float v) {
    if (v < 0) return "    fest  ";
    if (v == 0) return "     --   ";
    return Uv_E(v, 10, 2);
}

std::string spring_text(int64_t first_word) {
    std::string s;
    for (int k = 0; k < 6; ++k)
        s += spring_field(W(first_word + k).r);
    return s;
}

// Beam records hold point numbers as floats. Adding 0.1 before the cut makes a value just below a
// whole number come out right: 11.99 becomes 12.09 and yields 12, where a plain cast would give
// 11.
int32_t point_of(float word) {
    return static_cast<int32_t>(word + 0.1f);
}

const char* kSub = "\xCE\\"; // subscript on
const char* kSup = "\xCE/";  // superscript on
const char* kEnd = "\xCE"
                   "r";

std::string sub(const char* s) {
    return std::string(kSub) + s + kEnd;
}
std::string sup(const char* s) {
    return std::string(kSup) + s + kEnd;
}

} // namespace

// Prints the rows waiting in the scratch file under the heading that fits the group: below 999 the
// beam table, otherwise the support-line table. Callers must therefore call it before they change
// the group. Beam rows are copied as they stand, support-line rows are cut up and put together
// again.
extern "C" void NETI04_HEAD(const int32_t* group) {
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 0");
    if (*group < 999) {
        Uv_Write_Line(UV_SYSOLI, " St\x84"
                                 "be"); // Stäbe
        Uv_Write_Line(UV_SYSOLI, " 1 1" + Uv_I(net.scratch_lines, 7) + Uv_I(-1, 3));
        Uv_Write_Line(UV_SYSOLI, "  E-Modul  G-Modul     A       I" + sub("T") + "       I" +
                                     sub("m") + "       I" + sub("n") + "       k" + sub("s,n") +
                                     "     k" + sub("s,m") + "      \xE0" + sub("T") + "   ");
        Uv_Write_Line(UV_SYSOLI, "   kN/m" + sup("2") + "    kN/m" + sup("2") + "      m" +
                                     sup("2") + "      m" + sup("4") + "       m" + sup("4") +
                                     "       m" + sup("4") + "      kN/m" + sup("2") + "    kN/m" +
                                     sup("2") + "    1/K   ");
        Uv_Copy_Scratch_Rows(true);
        return;
    }
    Uv_Write_Line(UV_SYSOLI, " Linienlager");
    Uv_Write_Line(UV_SYSOLI, " 1 1" + Uv_I(net.scratch_lines, 7) + Uv_I(-1, 3) + " 3");
    // the stops after the line number, the two point numbers and the springs (10 x 6)
    Uv_Write_Line(UV_SYSOLI, " 5.5 " + Uv_Fx(5.5 + 2 * kPointField, 4, 1) +
                                 Uv_Fx(6.0 + 2 * kPointField + 60, 5, 1));
    std::string head = " Linie   von  nach";
    for (const char* c : {"l", "m", "n"})
        head += "    Lu" + sub(c) + "   ";
    for (const char* c : {"l", "m", "n"})
        head += "    Lv" + sub(c) + "   ";
    Uv_Write_Line(UV_SYSOLI, head + "  Bezeichnung");
    std::string units_line = "   -      -     - ";
    for (int k = 0; k < 3; ++k)
        units_line += "    kN/m" + sup("2") + " ";
    for (int k = 0; k < 3; ++k)
        units_line += "   kNm/" + std::string(kEnd) + "m" + kEnd + "  ";
    Uv_Write_Line(UV_SYSOLI, units_line);
    Uv_Scratch_Rewind();
    std::string row;
    for (int i = 0; i < net.scratch_lines && Uv_Scratch_Read(row); ++i) {
        // The row may be shorter than its fixed part. Without the padding, substr would throw once
        // its start lay beyond the end of the row; with it, a row without a name just yields an
        // empty last column.
        row = Uv_Pad(row, std::max<size_t>(row.size(), kLinePrefix + 60));
        Uv_Write_Line(UV_SYSOLI, row.substr(0, kLinePrefix) + row.substr(kLinePrefix, 60) + "  " +
                                     Uv_Trim(row.substr(kLinePrefix + 60)));
    }
    Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
    Uv_Scratch_Done();
}

// Reads the beam block into records of 17 words and prints one table per group, then lists the
// local axes that differ from the global ones. In the input, -999 starts the support lines, -998 a
// second group of them, and another negative number ends the block. A repeated -999 or -998 also
// ends it, because the group test no longer holds.
extern "C" void NETI04(void) {
    int32_t first = 0, last = 0, free_item = 0, type = -1;
    WORK_ARRAY_FREE_SPACE(&first, &last, &free_item, &type);
    net.beam_start = free_item;
    int64_t rp = free_item;
    // The count found on entry is the limit for the records read below, so it must be saved before
    // the counter restarts at zero.
    nstab_sized = net.nstab;
    net.nstab = 0;
    net.lag = net.lag2 = 0;
    int lag_from = -1, lag2_from = -1;
    int group = 0;
    SKIP_INPUT_RECORD();
    if (Uv_Find_Block(UV_IN, "STAEBE", false, true)) {
        for (;;) {
            std::string line;
            if (units::Read_Line(UV_IN, line) != units::Ok) Uv_Read_Failure("STAEBE");
            // Columns 1 to 4 hold the number and 6 to 25 the name. Padding to 25 makes the name a
            // full 20 characters, which the memcpy of 20 bytes below relies on.
            line = Uv_Pad(line, 25);
            int32_t n = 0;
            if (units::Read_Internal(line.substr(0, 4), "(I4)", {units::ref(n)}) != units::Ok)
                Uv_Read_Failure("STAEBE");
            std::string name = line.substr(5, 20);
            if (n == -999 && group == 0) {
                // The beam rows must go out while group is still 0, or they would get the
                // support-line heading.
                if (net.scratch_lines != 0) NETI04_HEAD(&group);
                group = 999;
                lag_from = net.nstab;
                continue;
            }
            if (n == -998 && (group == 0 || group == 999)) {
                if (net.scratch_lines != 0) NETI04_HEAD(&group);
                group = 1999;
                lag2_from = net.nstab;
                continue;
            }
            if (n < 0) break;
            // Beams follow the net.npos positions in the shared, 1-based object lists. With 8
            // positions, the first beam is object 9.
            int k = net.npos + net.nstab + 1;
            if (k > UV_MAXOBJ) Uv_Message(2058, {UV_MAXOBJ});
            if (net.nstab + 1 > nstab_sized) Uv_Message(2063, {k, net.npos + nstab_sized});
            // Entries are matched by order, not by number. On a mismatch the number read here
            // replaces the stored one after the message.
            if (net.obj_number[k] != n) {
                Uv_Message(-2060, {net.obj_number[k], n});
                net.obj_number[k] = n;
            }
            for (char& c : name)
                if (c == '\'') c = '`';
            // The stored name is a fixed field of 20 characters; no terminating null is written.
            std::memcpy(net.obj_name[k], name.data(), 20);
            float v0 = 0;
            if (units::Read(UV_IN, "*", {units::ref(v0)}) != units::Ok) Uv_Read_Failure("STAEBE");
            // An entry whose first value is zero is not counted. Neither nstab nor rp moves, so
            // the next entry gets the same k and overwrites the number and name just stored.
            if (v0 == 0.0f) continue;
            // The trial read of one value has used up the record; stepping back lets the full read
            // start again at the first of the 13 values.
            units::Backspace(UV_IN);
            room(rp + 16);
            float vals[13] = {};
            if (units::Read(UV_IN, "*", {units::ref(vals, 13)}) != units::Ok)
                Uv_Read_Failure("STAEBE");
            for (int i = 0; i < 17; ++i)
                W(rp + i).r = i < 13 ? vals[i] : 0.0f;
            ++net.nstab;
            // Word 10 marks support lines with 999.1, whatever the input held there. For beams the
            // input value stays and gains 0.1, so that cutting it to an integer later gives the
            // intended number.
            if (group != 0)
                W(rp + 10).r = 999.1f;
            else
                W(rp + 10).r += 0.1f;
            int32_t p1 = point_of(W(rp).r), p2 = point_of(W(rp + 1).r);
            for (int32_t pn : {p1, p2})
                if (Uv_Point_Index(pn) < 0) Uv_Message(2021, {TABLE_LOOKUP_ID(&pn), n});
            if (group == 0) {
                Uv_Row(" \xCE"
                       "bStab" +
                       Uv_I(n, 5) + " von" + Uv_I(p1, kPointField) + " nach" + Uv_I(p2, kPointField) + ":  " + name +
                       kEnd);
                std::string r = " ";
                // These are word positions counted from 1, in the order of the table columns.
                // Position 11 is the group mark and is left out; position 9 comes last because its
                // column stands at the right edge.
                for (int w : {3, 4, 5, 6, 7, 8, 10, 12, 9})
                    r += Uv_E(W(rp + w - 1).r, 9, 2);
                Uv_Row(r);
            } else {
                // The fields up to the springs must add up to kLinePrefix, since NETI04_HEAD cuts
                // the row there. The literal is split after \xCE because b is a hex digit and
                // would otherwise join the escape.
                Uv_Row(" \xCE"
                       "b" +
                       Uv_I(n, 5) + kEnd + Uv_I(p1, kPointField) + Uv_I(p2, kPointField) + spring_text(rp + 2) + name);
            }
            rp += 17;
        }
    }
    // Both counts run to the end of the list, so lag includes the second group. With 10 beams, 3
    // lines after -999 and 2 after -998, nstab is 15, lag is 5 and lag2 is 2.
    net.lag = lag_from >= 0 ? net.nstab - lag_from : 0;
    net.lag2 = lag2_from >= 0 ? net.nstab - lag2_from : 0;
    if (net.scratch_lines != 0) NETI04_HEAD(&group);
    // axes of the beams and support lines that differ from the global system
    bool rows_beams = false, rows_lines = false;
    for (int k = 1; k <= net.nstab; ++k) {
        int obj = net.npos + k;
        const float* ls = &W(net.local_sys + 12 * int64_t(obj - 1)).r;
        float m[13] = {};
        // A given system is marked by 3 subtracted from its first component. A direction component
        // lies between -1 and 1, so a marked one lies between -4 and -2 and cannot be mistaken:
        // 0.6 is stored as -2.4 and restored here. Without the mark, the axes are worked out from
        // the two end points.
        if (ls[0] < -1.5f) {
            std::memcpy(m, ls, 9 * sizeof(float));
            m[0] += 3.0f;
        } else {
            int64_t r = net.beam_start + 17 * int64_t(k - 1);
            float a[3], b[3];
            Uv_Point(Uv_Point_Index(point_of(W(r).r)), a);
            Uv_Point(Uv_Point_Index(point_of(W(r + 1).r)), b);
            int32_t kind = 4, dim = 3, status = 0;
            BEAM_AXES(&kind, a, b, &dim, &status, m);
        }
        // For unit vectors, a diagonal of ones leaves nothing for the other components, so testing
        // three values is enough. A turn of 2 degrees about one axis gives 0.9994 and is passed
        // over; 3 degrees gives 0.9986 and is listed.
        if (std::fabs(m[0] - 1) <= 0.001f && std::fabs(m[4] - 1) <= 0.001f &&
            std::fabs(m[8] - 1) <= 0.001f)
            continue;
        // Support lines are the last net.lag records, so beams come first and the two tables never
        // interleave.
        bool beam = k <= net.nstab - net.lag;
        bool& started = beam ? rows_beams : rows_lines;
        if (!started) {
            // The beam table is still open when the first support line is listed and must be
            // closed before the new heading. The mark after the loop closes whichever table came
            // last.
            if (!beam && rows_beams) Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
            Uv_Write_Line(UV_SYSOLI, "");
            Uv_Write_Line(UV_SYSOLI, "");
            Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
            Uv_Write_Line(UV_SYSOLI, " 1 0 1");
            Uv_Write_Line(UV_SYSOLI, beam ? " Koordinatensysteme der Stabpositionen (l-m-n)"
                                          : " Koordinatensysteme der Lagerlinien (l-m-n)");
            Uv_Write_Line(UV_SYSOLI, " lokale Richtungsvektoren (abweichend vom X-Y-Z-System)");
            // The rows are written as they are found, without passing through the scratch file, so
            // their number is not known here and -1 takes its place.
            Uv_Write_Line(UV_SYSOLI, " 1 0" + Uv_I(-1, 7) + Uv_I(-1, 3) + " 1");
            Uv_Write_Line(UV_SYSOLI, beam ? " 5.5" : " 6.5");
            Uv_Write_Line(UV_SYSOLI, std::string(beam ? "  Stab" : " Linie") + "       l-Richtung" +
                                         std::string(10, ' ') + "m-Richtung" +
                                         std::string(10, ' ') + "n-Richtung");
            started = true;
        }
        std::string row = " \xCE"
                          "b" +
                          Uv_I(NODE_NUMBER_LOOKUP(&obj), 5) + kEnd;
        for (int i = 0; i < 9; ++i)
            row += (i % 3 == 0 ? "  " : "") + Uv_Fx(m[i], 6, 2);
        Uv_Write_Line(UV_SYSOLI, row);
    }
    if (rows_beams || rows_lines) Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
    // The axes loop above still reads the beam records, so the release comes after it. rp is the
    // first word behind the last record.
    Uv_Release(static_cast<int32_t>(rp));
    for (int k = 1; k <= net.nstab; ++k)
        net.obj_real[net.npos + k] = 0.0f;
}

// Prints the support rows waiting in the scratch file: mode 1 for line supports, any other value
// for point supports. prefix counts the bytes before the springs, including four bytes of marks,
// and must match the rows built in NETI06_SUPPORTS; width is the same span without the marks, less
// half a column.
extern "C" void NETI05(const int32_t* mode) {
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 0");
    std::string head, unit_line;
    size_t prefix;
    double width;
    if (*mode == 1) {
        Uv_Write_Line(UV_SYSOLI, " Linienlager");
        head = "    von  nach    Lu-e      Lu-f      Lu-g      Lv-e      Lv-f      Lv-g";
        unit_line = "     -     -    kN/m^2    kN/m^2    kN/m^2     kN/-      kN/-      kN/-";
        prefix = 5 + 2 * kPointField;
        width = 0.5 + 2 * kPointField;
    } else {
        Uv_Write_Line(UV_SYSOLI, " Punktlager");
        head = "   Punkt    Lu" + sub("e") + "       Lu" + sub("f") + "       Lu" + sub("g") +
               "       Lv" + sub("e") + "       Lv" + sub("f") + "       Lv" + sub("g");
        unit_line = "     -      kN/m      kN/m      kN/m      kNm/-     kNm/-     kNm/-";
        prefix = 6 + kPointField;
        width = 1.5 + kPointField;
    }
    Uv_Write_Line(UV_SYSOLI, " 1 1" + Uv_I(net.scratch_lines, 7) + Uv_I(-1, 4) + " 1");
    Uv_Write_Line(UV_SYSOLI, Uv_Fx(width, 4, 1));
    Uv_Write_Line(UV_SYSOLI, head);
    Uv_Write_Line(UV_SYSOLI, unit_line);
    Uv_Scratch_Rewind();
    std::string row;
    for (int i = 0; i < net.scratch_lines && Uv_Scratch_Read(row); ++i) {
        row = Uv_Pad(row, prefix + 60);
        Uv_Write_Line(UV_SYSOLI, row.substr(0, prefix) + row.substr(prefix, 60));
    }
    Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
    Uv_Scratch_Done();
}

// Reads line supports into records of 8 words and point supports into records of 7: point numbers
// as integers, unlike the floats of the beam records, then six springs. A point number of zero
// ends either list. If a block is absent, its count is zero.
extern "C" void NETI06_SUPPORTS(void) {
    // line supports between two points
    net.randbe_start = Uv_Next_Free();
    net.randbe_count = 0;
    SKIP_INPUT_RECORD();
    if (Uv_Find_Block(UV_IN, "RANDBE", false, true)) {
        int64_t rp = net.randbe_start;
        for (;;) {
            SKIP_INPUT_RECORD();
            int32_t a = Uv_Next_Int();
            if (a == 0) break;
            int32_t b = Uv_Next_Int();
            room(rp + 7);
            W(rp).i = a;
            W(rp + 1).i = b;
            for (int k = 0; k < 6; ++k)
                W(rp + 2 + k).r = Uv_Next_Real();
            Uv_Row(" \xCE"
                   "b" +
                   Uv_I(a, kPointField) + Uv_I(b, kPointField) + kEnd + spring_text(rp + 2));
            ++net.randbe_count;
            rp += 8;
        }
        // Both lists use the same scratch file, so the line-support rows must be printed before
        // the first point support adds its own.
        if (net.scratch_lines != 0) {
            int32_t one = 1;
            NETI05(&one);
        }
        Uv_Release(static_cast<int32_t>(rp));
    }
    // point supports
    net.lageru_start = Uv_Next_Free();
    net.lageru_count = 0;
    SKIP_INPUT_RECORD();
    if (Uv_Find_Block(UV_IN, "LAGERU", false, true)) {
        int64_t rp = net.lageru_start;
        for (;;) {
            SKIP_INPUT_RECORD();
            int32_t a = Uv_Next_Int();
            if (a == 0) break;
            room(rp + 6);
            W(rp).i = a;
            for (int k = 0; k < 6; ++k)
                W(rp + 1 + k).r = Uv_Next_Real();
            Uv_Row(" \xCE"
                   "b" +
                   Uv_I(a, kPointField) + kEnd + " " + spring_text(rp + 1));
            int32_t i = Uv_Point_Index(a);
            // Supports at known points also go to the direct-access file, numbered on from the
            // records already there: with n1 = 4 and n2 = 2 the next is record 7. Uv_Point fills
            // the three coordinates and the rest of rec stays zero. A failed write sets the state
            // to -1, which stops further writes, while the supports themselves are still stored.
            if (net.fixseg_open == 1 && i >= 0) {
                float rec[6] = {0, 0, 0, 0, 0, 0};
                Uv_Point(i, rec);
                if (units::Write_Direct(UV_FIXSEG, net.fixseg_n1 + net.fixseg_n2 + 1, "",
                                        {units::val(rec, 6)}) == units::Ok)
                    ++net.fixseg_n2;
                else
                    net.fixseg_open = -1;
            }
            ++net.lageru_count;
            rp += 7;
        }
        if (net.scratch_lines != 0) {
            int32_t two = 2;
            NETI05(&two);
        }
        Uv_Release(static_cast<int32_t>(rp));
    }
}

extern "C" void NETI06_HEAD(void) {
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 1");
    Uv_Write_Line(UV_SYSOLI, " Lagerkoordinatensysteme (e-f-g)");
    Uv_Write_Line(UV_SYSOLI, " (abweichend vom X-Y-Z-System)");
    Uv_Write_Line(UV_SYSOLI, " 0 0" + Uv_I(net.scratch_lines, 7) + Uv_I(-1, 3));
    Uv_Copy_Scratch_Rows(true);
}

// Reads the support coordinate systems into records of 15 words: the kind, three point numbers and
// eleven words set to zero. Without the block it returns at once and leaves the start, count and
// stride as they were.
extern "C" void NETI06(void) {
    SKIP_INPUT_RECORD();
    if (!Uv_Find_Block(UV_IN, "EFGSYS", false, true)) return;
    net.efgsys_start = Uv_Next_Free();
    net.efgsys_count = 0;
    net.efgsys_stride = 15;
    int64_t rp = net.efgsys_start;
    int kind = 0;
    for (;;) {
        SKIP_INPUT_RECORD();
        Uv_Token t = Uv_Next_Token();
        bool have_first = false;
        if (t.kind == 5) {
            // Keywords are compared by their first letters only, so longer spellings are accepted
            // too.
            if (t.name.rfind("ENDE", 0) == 0) break;
            if (t.name.rfind("PKT", 0) == 0)
                kind = 0;
            else if (t.name.rfind("GER", 0) == 0)
                kind = 1;
            else if (t.name.rfind("BOG", 0) == 0)
                kind = 2;
            else
                Uv_Message(2023, {-2});
        } else {
            have_first = true; // the token is the first point; the kind of the entry before holds
        }
        // Hands out the number already read as the token once, then reads on from the input. After
        // "GER 4 7 9", an entry "5 8 2" takes 5 from the token, 8 and 2 from the input, and is
        // again of kind 1.
        auto next = [&]() {
            if (have_first) {
                have_first = false;
                return t.ival;
            }
            return Uv_Next_Int();
        };
        int32_t w[3];
        w[0] = next();
        // The order here is point, word, point, two words, point. The reads share one input
        // stream, so each skipped word must be taken at exactly its place.
        if (kind == 0) {
            // the words between the points are not used (the input module may write names)
            Uv_Next_Token();
            w[1] = next();
            Uv_Next_Token();
            Uv_Next_Token();
            w[2] = next();
        } else {
            w[1] = next();
            w[2] = next();
        }
        for (int32_t pn : w)
            if (Uv_Point_Index(pn) < 0) Uv_Message(2025, {TABLE_LOOKUP_ID(&pn)});
        room(rp + 14);
        W(rp).i = kind;
        for (int k = 0; k < 3; ++k)
            W(rp + 1 + k).i = w[k];
        for (int k = 4; k < 15; ++k)
            W(rp + k).i = 0;
        if (kind == 0) {
            Uv_Row(" Punkt" + Uv_I(w[0], kPointField) + " mit e-Achse nach Punkt " + Uv_I(w[1], 5) +
                   " und f-Achse nach Punkt " + Uv_I(w[2], 5));
        } else if (kind == 1) {
            Uv_Row(" Gerade mit e-Achse von Punkt" + Uv_I(w[0], kPointField) + " nach" + Uv_I(w[1], kPointField));
            Uv_Row("        und f-Achse nach" + Uv_I(w[2], kPointField) +
                   ", g-Achse senkrecht auf e-f-Ebene");
        } else {
            // The third point of an arc is checked and stored like the others, but the printed row
            // names only the first two.
            Uv_Row(" Bogen  mit e-Achse von Punkt" + Uv_I(w[0], kPointField) + " nach" + Uv_I(w[1], kPointField) +
                   " l\x84ngs des Bogens");
        }
        ++net.efgsys_count;
        rp += 15;
    }
    Uv_Release(static_cast<int32_t>(rp));
    if (net.scratch_lines != 0) NETI06_HEAD();
}
