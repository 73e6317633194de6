/*
 * Collects the shell's ring and segment loads and writes them as load records of the folded plate.
 * Read_Export_Loads parses the calculation input and feeds the two collecting functions, which add
 * to one set of lists at file level; the writers print from these lists and then empty them.
 * Points need their running numbers beforehand, because ring bases are formed from them while
 * reading and again while writing. A load on part of a line gets load areas of its own, numbered
 * in blocks from a start the caller gives.
 */
#include "kwint/shell/kwshellexportload.h"

#include <cmath>
#include <fstream>
#include <string>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/editors/einwedit.h"

namespace {

// The base is 100 times the point's running number, fixed when the load is noted, so points must
// not be renumbered between collecting and writing.
struct Ring_Load {
    int base = 0, load_case = 0;
    double x1 = 0, x2 = 0, x3 = 0;
};

struct Export_Loads {
    std::vector<Ring_Load> rings;
    std::vector<Export_Segment_Load> segments;
};
// Collected loads survive from call to call, so a new export has to start with Free_Export_Loads
// or it adds to the sums of the last one.
Export_Loads loads;

// The letter counts only for the types 1, 11 and 12; other types and unknown letters give 0, the
// kind that a later lettered record may still take over.
int Kind_Of(int type, char letter) {
    if (type != 1 && type != 11 && type != 12) return 0;
    return letter == 'W' ? 1 : letter == 'G' ? 2 : letter == 'S' ? 3 : 0;
}

// The load of the line and load case for a record of the kind: one of that kind, else one
// without a kind yet (which takes the kind), else a new one.
Export_Segment_Load& Load_For(int line, int load_case, int kind) {
    // Example: self weight comes first and opens a load of kind 0; a "G" record then turns that
    // load into kind 2, and an "S" record finds neither its kind nor an open load and adds a
    // second one.
    Export_Segment_Load* open = nullptr;
    for (Export_Segment_Load& l : loads.segments) {
        if (l.line != line || l.load_case != load_case) continue;
        if (l.kind == kind) return l;
        if (l.kind == 0 && !open) open = &l;
    }
    if (open) {
        open->kind = kind;
        return *open;
    }
    Export_Segment_Load l;
    l.line = line, l.load_case = load_case, l.kind = kind;
    // Growing the vector can move its elements, so a reference from here holds only until the next
    // load is added.
    loads.segments.push_back(l);
    return loads.segments.back();
}

// Self weight and temperature: the first load of the line and load case.
Export_Segment_Load& First_Load(int line, int load_case) {
    // Whatever its kind, one load takes the whole sum; spread over the "G" and "S" loads of a
    // line, self weight or temperature would be written twice.
    for (Export_Segment_Load& l : loads.segments)
        if (l.line == line && l.load_case == load_case) return l;
    return Load_For(line, load_case, 0);
}

} // namespace

void Collect_Export_Ring_Load(int base, int load_case, double x1, double x2, double x3) {
    loads.rings.push_back({base, load_case, x1, x2, x3});
}

void Write_Export_Line_Loads(FILE* f, int n) {
    if (f && !loads.rings.empty() && n > 0) {
        // The count in the block line must equal the records below: 2 ring loads on 12 segments
        // announce 24.
        std::fprintf(f, "LINE_LOADS %d\n", n * int(loads.rings.size()));
        for (const Ring_Load& r : loads.rings)
            for (int i = 0; i < n; ++i) {
                std::fprintf(f, " %d %d %d %d %d %f %f\n", r.base + i + 1, r.load_case, 0, 1, 23,
                             0.0, 0.0);
                // The ring load's X force points along the line load's second axis reversed.
                std::fprintf(f, "    %f %f %f %f %f %f %f %f\n", 0.0, -r.x2 + 0.0, r.x1, r.x3, 0.0,
                             0.0, 0.0, 0.0);
                std::fprintf(f, "    %f %f %f %f %f\n", 0.0, 0.0, 0.0, 1.0, 1.0);
                std::fprintf(f, "    0 0\n");
            }
    }
    // Emptied even when nothing was written, for instance with a null file.
    loads.rings.clear();
}

int Count_Export_Ring_Loads(void) {
    return int(loads.rings.size());
}

// Records add up, so repeated ones for the same line, load case and letter are summed. A type that
// no branch tests changes nothing.
void Collect_Export_Segment_Load(int line, int load_case, int type, double a1, double a2,
                                 double a3, double a4, char letter) {
    const int kind = Kind_Of(type, letter);
    if (type == 5) {
        First_Load(line, load_case).self_weight += a1;
    } else if (type == 2) {
        Export_Segment_Load& l = First_Load(line, load_case);
        l.temperature[0] += a1, l.temperature[1] += a2;
    } else if (type == 1) {
        Export_Segment_Load& l = Load_For(line, load_case, kind);
        // With "W" or no letter, a1 is the tangential and a2 the normal value: a1 = 2, a2 = 5
        // gives q = 2 and p = 5 at both ends. With "G" or "S" there is a single value, a1, which
        // goes to p.
        if (kind <= 1) {
            l.p_start += a2, l.p_end += a2, l.q_start += a1, l.q_end += a1;
        } else {
            l.p_start += a1, l.p_end += a1;
        }
    } else if ((type == 11 || type == 12) && a1 == 0 && a3 == 0) {
        // a1 and a3 are the distances from the start and from the end. When both are 0 the load
        // covers the whole line and needs no load area; a2 and a4 are its values at the two ends.
        Export_Segment_Load& l = Load_For(line, load_case, kind);
        (type == 11 ? l.p_start : l.q_start) += a2;
        (type == 11 ? l.p_end : l.q_end) += a4;
    } else if (type == 11 || type == 12) {
        Export_Segment_Load& l = Load_For(line, load_case, kind);
        Export_Partial_Load* part = nullptr;
        // Normal and tangential records over the same stretch share one entry, hence one load
        // area. Distances within 0.05 count as equal, and the first record's distances stay.
        for (Export_Partial_Load& p : l.partial)
            if (std::fabs(p.start - a1) < 0.05 && std::fabs(p.end - a3) < 0.05) {
                part = &p;
                break;
            }
        if (!part) {
            l.partial.push_back({});
            part = &l.partial.back();
            part->start = a1, part->end = a3;
        }
        (type == 11 ? part->p_start : part->q_start) += a2;
        (type == 11 ? part->p_end : part->q_end) += a4;
    }
}

int Count_Export_Segment_Loads(void) {
    return int(loads.segments.size());
}
// The pointer leads into the collected list and is void once a load is added or the list is
// emptied.
const Export_Segment_Load* Get_Export_Segment_Load(int index) {
    return index >= 0 && index < Count_Export_Segment_Loads() ? &loads.segments[size_t(index)]
                                                              : nullptr;
}

void Free_Export_Loads(void) {
    loads = Export_Loads{};
}

int Read_Export_Loads(const char* path) {
    std::ifstream in(path ? path : "", std::ios::binary);
    if (!in) return 0;
    std::string line;
    // Block names are looked for only outside a block. Inside one, a line that does not begin with
    // a number of 0 or more, such as -1, ends the block and is itself used up.
    int block = 0; // 1 KNOT, 2 ABSC
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (block == 0) {
            block = line == "KNOT" ? 1 : line == "ABSC" ? 2 : 0;
            continue;
        }
        int number = 0, lc = 0, type = 0, used = 0;
        double v[4] = {};
        if (block == 1) {
            if (std::sscanf(line.c_str(), "%d", &number) != 1 || number < 0) {
                block = 0;
                continue;
            }
            if (std::sscanf(line.c_str(), "%d %d %lf %lf %lf", &number, &lc, &v[0], &v[1],
                            &v[2]) != 5)
                continue;
            Model_Point* p = Find_Point_By_Ext_Number(number);
            // Points on the axis have no ring lines to carry the load. Written as a negated
            // comparison, the test also drops a radius that is not a number.
            if (!p || !(p->X >= 0.02)) continue;
            Collect_Export_Ring_Load(100 * Get_Point_Running_Number(p), Einw_Id_Of_Number(1, lc),
                                     v[0], v[1], v[2]);
        } else {
            if (std::sscanf(line.c_str(), "%d", &number) != 1 || number < 0) {
                block = 0;
                continue;
            }
            // The %n adds nothing to the result of sscanf, so 7 means all values were read and the
            // used length is set; a shorter record is passed over without ending the block.
            if (std::sscanf(line.c_str(), "%d %d %d %lf %lf %lf %lf%n", &number, &lc, &type, &v[0],
                            &v[1], &v[2], &v[3], &used) < 7)
                continue;
            // The rest of the record: " 'W' /", the letter its third character.
            const std::string rest = line.substr(size_t(used));
            // A record too short to hold a letter gets a blank, which Kind_Of turns into 0.
            const char letter = rest.size() > 2 ? rest[2] : ' ';
            Collect_Export_Segment_Load(number, Einw_Id_Of_Number(1, lc), type, v[0], v[1], v[2],
                                        v[3], letter);
        }
    }
    return 1;
}

namespace {

constexpr double Axis = 0.02;
const char* const Blank_Name = "\xAE                    \xAF";

// Cuts or pads to exactly the width, so names fill a fixed field.
std::string Fixed(const std::string& s, size_t width) {
    std::string r = s.substr(0, width);
    r.resize(width, ' ');
    return r;
}

// A rotated coordinate: the rounding rest of cos and sin at the quarter turns is no value.
double Clean(double v) {
    // For example, cos at a quarter turn gives about 6e-17 instead of 0, and a tiny negative rest
    // would print as -0.000000.
    return std::fabs(v) < 1e-9 ? 0.0 : v;
}

// Number of the next segment's object: the first after the last.
int Next(int base, int i, int n) {
    // Closes the ring: with base 300 and 12 segments, i = 0 gives 302 and i = 11 gives 301 again.
    return base + (i + 1 < n ? i + 2 : 1);
}

// Each row holds the tangential value first, then the one in the load's direction; the component
// before them is always 0.
void Values(FILE* f, const double v[3][2]) {
    std::fprintf(f, "    %f %f %f  %f %f %f  %f %f %f\n", 0.0, v[0][0], v[0][1], 0.0, v[1][0],
                 v[1][1], 0.0, v[2][0], v[2][1]);
}

} // namespace

int Write_Export_Load_Area(FILE* pf, FILE* lf, FILE* af, double rs, double zs, double re,
                           double ze, double ds, double de, int L, int n, int* free,
                           Export_Load_Counts* c) {
    const double len = std::hypot(re - rs, ze - zs);
    // Leaves before *free moves, so a line that is too short uses up no block; the negated test
    // also catches a length that is not a number.
    if (!free || n < 1 || !(len >= Axis)) return 0;
    const double ur = (re - rs) / len, uz = (ze - zs) / len;
    // Moves both ends inward along the line. From (0, 0) to (3, 4) with ds = 1 and de = 2 the
    // length is 5, which puts the ends at (0.6, 0.8) and (1.8, 2.4).
    const double ra = rs + ds * ur, za = zs + ds * uz, rz = re - de * ur, zz = ze - de * uz;
    // With B = 1500 and 12 segments, the start ring has 1501 to 1512, the end ring 1601 to 1612,
    // the meridians 1701 to 1712, and the areas 1501 to 1512. The next block starts at 1800. Each
    // group has one hundred, so n must stay below 100.
    const int B = *free;
    *free += 300;
    const bool a_ring = ra > Axis, z_ring = rz > Axis;
    Export_Load_Counts none;
    if (!c) c = &none;
    for (int end = 0; end < 2; ++end) {
        const double r = end ? rz : ra, z = end ? zz : za;
        const int base = B + 100 * end;
        // An end on the axis shrinks to one point, which all meridians then share.
        for (int i = 0; i < ((end ? z_ring : a_ring) ? n : 1); ++i) {
            const double f = 2 * M_PI * i / n;
            std::fprintf(pf, "%d %d %d %f %f %f %s\n", base + i + 1, base + i + 1, L,
                         Clean(r * std::cos(f)), Clean(r * std::sin(f)), z, Blank_Name);
            ++c->points;
        }
    }
    for (int end = 0; end < 2; ++end) {
        if (!(end ? z_ring : a_ring)) continue;
        const int base = B + 100 * end;
        for (int i = 0; i < n; ++i) {
            std::fprintf(lf, "%d %d %d %d %d %s\n", base + i + 1, base + i + 1, L, base + i + 1,
                         Next(base, i, n), Blank_Name);
            ++c->lines;
        }
    }
    for (int i = 0; i < n; ++i) {
        std::fprintf(lf, "%d %d %d %d %d %s\n", B + 200 + i + 1, B + 200 + i + 1, L,
                     a_ring ? B + i + 1 : B + 1, z_ring ? B + 100 + i + 1 : B + 101, Blank_Name);
        ++c->lines;
    }
    for (int i = 0; i < n; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Lastfl\x84" "che %d/%d", B, i + 1);
        // The edges form a closed loop: start ring, next meridian, end ring, own meridian. The
        // last two carry a 1 because they are passed against their own direction. For B = 1500 and
        // i = 0 these are 1501, 1702, 1601 and 1701; a ring on the axis drops out and leaves
        // three.
        std::fprintf(af, "%d %d %d 4 %d \xAE%s\xAF\n", B + i + 1, B + i + 1, L,
                     a_ring && z_ring ? 4 : 3, Fixed(name, 32).c_str());
        if (a_ring) std::fprintf(af, "    %d 0", B + i + 1);
        std::fprintf(af, "    %d 0", Next(B + 200, i, n));
        if (z_ring) std::fprintf(af, "    %d 1", B + 100 + i + 1);
        std::fprintf(af, "    %d 1", B + 200 + i + 1);
        std::fprintf(af, "\n");
        ++c->areas;
    }
    return B;
}

void Write_Export_Area_Loads(FILE* lp, FILE* pf, FILE* lf, FILE* af, int n, int first_free,
                             Export_Load_Counts* c) {
    Export_Load_Counts none;
    if (!c) c = &none;
    // Carried on through all lines, so no two partial loads share a block.
    int free = first_free;
    for (const Export_Segment_Load& l : loads.segments) {
        Model_Line* line = Find_Line_By_Ext_Number(l.line);
        if (!lp || n < 1 || !line || !line->start || !line->end) continue;
        const double rs = line->start->X, zs = line->start->Z;
        const double re = line->end->X, ze = line->end->Z;
        const int S = 100 * Get_Point_Running_Number(line->start);
        const int E = 100 * Get_Point_Running_Number(line->end);
        const int code = l.kind == 1 ? 2 : l.kind == 3 ? 1 : 0;
        // Only "W" loads depend on the way the line was drawn: one running downwards, or level
        // towards the axis, has its values reversed in sign.
        const double w = code == 2 && (ze < zs || (ze == zs && re < rs)) ? -1 : 1;
        const bool start_ring = rs >= Axis, end_ring = re >= Axis;
        const bool constant = l.p_start == l.p_end && l.q_start == l.q_end;
        // The mask names the parts of the record in use: 1 area load, 2 self weight, 4
        // temperature. At 0 no record is written for the positions, but partial loads still
        // follow.
        int mask = 0;
        if (l.p_start != 0 || l.p_end != 0 || l.q_start != 0 || l.q_end != 0) mask |= 1;
        if (l.self_weight != 0) mask |= 2;
        if (l.temperature[0] != 0 || l.temperature[1] != 0) mask |= 4;
        // Temperatures of 10 and 30 are written as mean 20 and difference 20.
        const double t_mean = (l.temperature[1] + l.temperature[0]) / 2;
        const double t_diff = l.temperature[1] - l.temperature[0];
        const double vs[2] = {w * l.q_start + 0.0, w * l.p_start + 0.0};
        const double ve[2] = {w * l.q_end + 0.0, w * l.p_end + 0.0};
        for (int i = 0; mask && i < n; ++i) {
            const int pos = 100 * l.line + i + 1;
            if (constant) {
                std::fprintf(lp, " %d %d %d %d %d %d %d %d %f %f %f\n", pos, l.load_case, code, 1,
                             0, 0, 0, mask, l.self_weight, t_mean, t_diff);
                const double v[3][2] = {{vs[0], vs[1]}, {0, 0}, {0, 0}};
                Values(lp, v);
            } else {
                // A varying load is given by its values at three points, two on one ring and one
                // at the other end. An end on the axis has only one point, so the pair must then
                // come from the other ring.
                int p[3];
                double v[3][2];
                if (start_ring && end_ring) {
                    p[0] = S + i + 1, p[1] = E + i + 1, p[2] = Next(E, i, n);
                    v[0][0] = vs[0], v[0][1] = vs[1];
                    v[1][0] = v[2][0] = ve[0], v[1][1] = v[2][1] = ve[1];
                } else if (start_ring) {
                    p[0] = S + i + 1, p[1] = Next(S, i, n), p[2] = E + 1;
                    v[0][0] = v[1][0] = vs[0], v[0][1] = v[1][1] = vs[1];
                    v[2][0] = ve[0], v[2][1] = ve[1];
                } else {
                    p[0] = S + 1, p[1] = E + i + 1, p[2] = Next(E, i, n);
                    v[0][0] = vs[0], v[0][1] = vs[1];
                    v[1][0] = v[2][0] = ve[0], v[1][1] = v[2][1] = ve[1];
                }
                std::fprintf(lp, " %d %d %d %d %d %d %d %d %f %f %f\n", pos, l.load_case, code, 0,
                             p[0], p[1], p[2], mask, l.self_weight, t_mean, t_diff);
                Values(lp, v);
            }
            ++c->area_loads;
        }
        for (const Export_Partial_Load& part : l.partial) {
            const int B = Write_Export_Load_Area(pf, lf, af, rs, zs, re, ze, part.start, part.end,
                                                 l.load_case, n, &free, c);
            if (!B) continue;
            const double len = std::hypot(re - rs, ze - zs);
            // Repeats the end radii of Write_Export_Load_Area; both must judge the axis alike, or
            // the records would name points that were not written. The length is not 0 here, as B
            // would be 0.
            const double ra = rs + part.start * (re - rs) / len;
            const double rz = re - part.end * (re - rs) / len;
            const bool a_ring = ra > Axis, z_ring = rz > Axis;
            const bool flat = part.p_start == part.p_end && part.q_start == part.q_end;
            const double ps[2] = {w * part.q_start + 0.0, w * part.p_start + 0.0};
            const double pe[2] = {w * part.q_end + 0.0, w * part.p_end + 0.0};
            for (int i = 0; i < n; ++i) {
                if (flat) {
                    // The mask is 1 because partial loads carry only p and q; self weight and
                    // temperature are already in the records of the positions.
                    std::fprintf(lp, " %d %d %d %d %d %d %d %d %f %f %f\n", B + i + 1,
                                 l.load_case, 2, 1, 0, 0, 0, 1, 0.0, 0.0, 0.0);
                    const double v[3][2] = {{ps[0], ps[1]}, {0, 0}, {0, 0}};
                    Values(lp, v);
                } else {
                    int p[3];
                    double v[3][2];
                    if (a_ring && z_ring) {
                        p[0] = B + i + 1, p[1] = B + 100 + i + 1, p[2] = Next(B + 100, i, n);
                        v[0][0] = ps[0], v[0][1] = ps[1];
                        v[1][0] = v[2][0] = pe[0], v[1][1] = v[2][1] = pe[1];
                    } else if (a_ring) {
                        p[0] = B + i + 1, p[1] = Next(B, i, n), p[2] = B + 101;
                        v[0][0] = v[1][0] = ps[0], v[0][1] = v[1][1] = ps[1];
                        v[2][0] = pe[0], v[2][1] = pe[1];
                    } else {
                        p[0] = B + 1, p[1] = B + 100 + i + 1, p[2] = Next(B + 100, i, n);
                        v[0][0] = ps[0], v[0][1] = ps[1];
                        v[1][0] = v[2][0] = pe[0], v[1][1] = v[2][1] = pe[1];
                    }
                    std::fprintf(lp, " %d %d %d %d %d %d %d %d %f %f %f\n", B + i + 1,
                                 l.load_case, 2, 0, p[0], p[1], p[2], 1, 0.0, 0.0, 0.0);
                    Values(lp, v);
                }
                ++c->area_loads;
            }
        }
    }
    // Lines that were not found lose their loads here too; a second call writes nothing.
    loads.segments.clear();
}
