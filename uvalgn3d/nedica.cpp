// Outline export to a ".cfe" file.
#include "nedica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "ipret.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netplb.h"
#include "netutil.h"
#include "runfiles.h"
#include "projinfo.h"
#include "rtl.h"
#include "units/units.h"

namespace {

constexpr int kCfeUnit = 92;

// Grid cells of the tolerance for the searches of coinciding points.
struct Cell_Key {
    int64_t a, b;
    bool operator==(const Cell_Key& o) const { return a == o.a && b == o.b; }
};
struct Cell_Hash {
    // Different cells may share a hash value; the equality operator of the key then separates
    // them.
    size_t operator()(const Cell_Key& k) const {
        return std::hash<int64_t>()(k.a * 73856093 ^ k.b * 19349663);
    }
};

// floor rather than truncation keeps cells equally wide across zero: with eps = 1, -0.5 falls into
// cell -1 and 0.5 into cell 0. Points within eps of each other are therefore at most one cell
// apart on each axis.
int64_t cell(double v, double eps) {
    return int64_t(std::floor(v / eps));
}

bool near(double ax, double ay, double bx, double by, double eps) {
    return std::fabs(ax - bx) <= eps && std::fabs(ay - by) <= eps;
}

// Shoelace sum, positive for a counter-clockwise outline. The unit square (0,0), (1,0), (1,1),
// (0,1) adds 0 + 1 + 1 + 0 and gives 1; the reverse order gives -1. The sign later tells outlines
// from holes.
double signed_area(const Cfe_Polygon& p) {
    double a = 0;
    size_t n = p.x.size();
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        a += p.x[i] * p.y[j] - p.x[j] * p.y[i];
    }
    return 0.5 * a;
}

bool point_of_number(int32_t n, float* g) {
    int32_t i = Uv_Point_Index(n);
    if (i < 0 || i >= net.np) return false;
    Uv_Point(i, g);
    return true;
}

} // namespace

// Takes four values per directed segment: start x, start y, end x, end y. The direction matters,
// since it decides which edges cancel and whether a polygon counts as outline or hole.
std::vector<Cfe_Polygon> Cfe_Polygons(const std::vector<double>& s, double eps) {
    size_t n = s.size() / 4;
    // The cell size is a divisor, so zero or a negative tolerance is replaced.
    if (eps <= 0) eps = 1e-6;
    auto sx = [&](size_t i) { return s[4 * i]; };
    auto sy = [&](size_t i) { return s[4 * i + 1]; };
    auto ex = [&](size_t i) { return s[4 * i + 2]; };
    auto ey = [&](size_t i) { return s[4 * i + 3]; };
    // segments by the cell of their start point
    std::unordered_map<Cell_Key, std::vector<size_t>, Cell_Hash> by_start;
    for (size_t i = 0; i < n; ++i)
        by_start[{cell(sx(i), eps), cell(sy(i), eps)}].push_back(i);
    // Searches the cell of the point and its eight neighbours, because a start point within eps
    // may lie just across a cell border. The visitor returns true to stop the search and false to
    // see further candidates.
    auto starting_near = [&](double x, double y, auto&& visit) {
        int64_t cx = cell(x, eps), cy = cell(y, eps);
        for (int64_t a = -1; a <= 1; ++a)
            for (int64_t b = -1; b <= 1; ++b) {
                auto it = by_start.find({cx + a, cy + b});
                if (it == by_start.end()) continue;
                for (size_t j : it->second)
                    if (near(sx(j), sy(j), x, y, eps) && visit(j)) return;
            }
    };
    // 1. an edge that two positions share runs both ways: both are dropped
    std::vector<char> gone(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (gone[i]) continue;
        // Cancels segment i against one reversed partner at most, so (0,0)-(1,0) and (1,0)-(0,0)
        // both vanish while a third copy would remain. The test j == i matters for a segment of
        // almost no length, which would otherwise be its own partner.
        starting_near(ex(i), ey(i), [&](size_t j) {
            if (j == i || gone[j] || !near(ex(j), ey(j), sx(i), sy(i), eps)) return false;
            gone[i] = gone[j] = 1;
            return true;
        });
    }
    // 2. the rest chained into closed polygons
    std::vector<Cfe_Polygon> out;
    for (size_t first = 0; first < n; ++first) {
        if (gone[first]) continue;
        gone[first] = 1;
        std::vector<double> px = {sx(first)}, py = {sy(first)};
        double cx = ex(first), cy = ey(first);
        // Only start points are stored as corners; the end that closes the chain coincides with
        // the first corner and is not repeated.
        while (!near(cx, cy, px[0], py[0], eps)) {
            size_t next = n;
            // The visitor never stops early, so that the lowest free segment index wins whatever
            // the order of the cells. Segments shorter than eps are passed over, as they would add
            // a doubled corner without a usable direction.
            starting_near(cx, cy, [&](size_t j) {
                if (gone[j] || std::hypot(ex(j) - sx(j), ey(j) - sy(j)) < eps) return false;
                if (j < next) next = j;
                return false;
            });
            if (next == n) break; // an open chain ends where nothing goes on
            gone[next] = 1;
            px.push_back(cx);
            py.push_back(cy);
            cx = ex(next), cy = ey(next);
        }
        // corners where the direction turns by no more than 0.05 are left out
        Cfe_Polygon p;
        size_t m = px.size();
        for (size_t k = 0; k < m; ++k) {
            size_t a = (k + m - 1) % m, b = (k + 1) % m;
            double d1 = std::atan2(py[k] - py[a], px[k] - px[a]);
            double d2 = std::atan2(py[b] - py[k], px[b] - px[k]);
            // remainder folds the difference into -pi..pi, so directions on either side of the
            // jump of atan2 compare correctly: 3.13 and -3.13 differ by 0.023, not 6.26.
            double turn = std::fabs(std::remainder(d2 - d1, 2 * M_PI));
            // The neighbours are those of the unthinned chain, not the corners kept so far. A
            // triangle keeps all its corners, since losing one would leave no polygon.
            if (m > 3 && turn <= 0.05) continue;
            p.x.push_back(px[k]);
            p.y.push_back(py[k]);
        }
        if (p.x.size() < 3) continue;
        p.area = signed_area(p);
        out.push_back(std::move(p));
    }
    // 3. outer outlines first, then the holes; polygons of no area are left out (the real area
    // decides: small openings and positions below one square metre stay)
    if (out.size() > 1) {
        std::vector<Cfe_Polygon> sorted;
        for (int pass = 0; pass < 2; ++pass)
            for (const Cfe_Polygon& p : out)
                if (std::fabs(p.area) > 1e-12 && ((p.area > 0) == (pass == 0))) sorted.push_back(p);
        out = std::move(sorted);
    }
    return out;
}

// Does nothing without a DI-- block. Otherwise it opens the plot page, reads the file name from
// the record behind the title, and writes the project line, the polygons, the point supports, the
// walls and the beams in that order. Only the polygons are drawn on the page as well.
extern "C" void NEDICA(void) {
    if (!Uv_Find_Block(UV_IN, "DI--", false, true)) return;
    // the plot page of the outlines
    int32_t zero = 0;
    O89XX(uv_run.base, "di", &zero, 6, 2);
    char name[81] = {};
    if (units::Read(UV_IN, "(A80)", {units::text(name, 80)}) != units::Ok) {
        Uv_Read_Failure("DI--");
        return;
    }
    std::string file = Uv_Trim(std::string(name, 80));
    size_t b = file.find_first_not_of(' ');
    file = (b == std::string::npos ? std::string() : file.substr(b)) + ".cfe";
    units::Open_Spec spec;
    spec.file = Run_Result_Path(file.c_str(), Run_Check_Text);
    spec.status = units::Status::Replace;
    if (units::Open(kCfeUnit, spec) != units::Ok) {
        Uv_Message_Text(-2099, file);
        // The page is already open at this point, so it is finished here too.
        PLOT_FLUSH();
        return;
    }
    units::Rewind(kCfeUnit);
    auto put = [](std::string_view fmt, std::initializer_list<units::Item> items) {
        units::Write(kCfeUnit, fmt, items);
    };
    // The padding guarantees that characters 7 to 47 exist; substr would throw on a text shorter
    // than 6 characters.
    std::string project = Uv_Pad(Project_Info().text2, 80);
    put("(80a1)", {units::val(std::string_view(project).substr(6, 41))});
    // boundary segments of all positions
    std::vector<double> seg;
    for (int p = 1; p <= net.npos; ++p) {
        if (!Uv_Have_Chain(p)) continue;
        int32_t len = gen.chain_len[p];
        // A chain of len points has len - 1 segments. The value -2 ends the chain early, while
        // another negative number at either end only drops that segment.
        for (int32_t i = 0; i + 1 < len; ++i) {
            int32_t a = Uv_Chain_N(p, i), c = Uv_Chain_N(p, i + 1);
            if (a == -2) break;
            if (a < 0 || c < 0) continue;
            float ga[3], gc[3];
            Uv_Chain_XYZ(p, i, ga);
            Uv_Chain_XYZ(p, i + 1, gc);
            seg.insert(seg.end(), {ga[0], ga[1], gc[0], gc[1]});
        }
    }
    // A tenth of the general tolerance counts as the same point here.
    double eps = 0.1 * uv_run.xyztol;
    std::vector<Cfe_Polygon> polys = Cfe_Polygons(seg, eps);
    int32_t three = 3, two = 2;
    for (const Cfe_Polygon& p : polys) {
        put("(a3,a4,i3)", {units::val(std::string_view("GL ")), units::val(std::string_view("POLY")),
                           units::val(int32_t(p.x.size()))});
        for (size_t k = 0; k < p.x.size(); ++k)
            put("(3f8.3)", {units::val(p.x[k]), units::val(p.y[k]), units::val(0.0)});
        // Runs one step past the last corner to close the drawn outline: four corners give i = 0,
        // 1, 2, 3, 0. The first step passes pen code 3, the rest pass 2. The file record lists
        // each corner once.
        for (size_t k = 0; k <= p.x.size(); ++k) {
            size_t i = k % p.x.size();
            float g[3] = {float(p.x[i]), float(p.y[i]), 0}, u, v;
            Uv_Plot_Map(g, &u, &v);
            PLOT_MOVE_DRAW(&u, &v, k == 0 ? &three : &two);
        }
    }
    // columns: the point supports; marked ones carry a 1 in their fifth word
    for (int32_t k = 0; k < net.lageru_count; ++k) {
        // Each support takes 7 words: the first is the point number as an integer, the fifth is
        // read as a real. Supports whose point is not in the list are left out.
        int64_t r = net.lageru_start + 7 * int64_t(k);
        float g[3];
        if (!point_of_number(W(r).i, g)) continue;
        double mark = W(r + 4).r != 0 ? 1.0 : 0.0;
        put("(a3,a4,7f8.3,f8.2)",
            {units::val(std::string_view("S1 ")), units::val(std::string_view("STUE")),
             units::val(g[0]), units::val(g[1]), units::val(0.0), units::val(0.3), units::val(0.3),
             units::val(mark)});
    }
    // walls of the line supports and the beams, piece by piece along the boundary
    auto pieces = [&](int32_t na, int32_t ne, auto&& record) {
        float a[3], e[3];
        if (!point_of_number(na, a) || !point_of_number(ne, e)) return;
        int32_t i0 = na, i1 = ne, count = 0;
        float none = 0, one = 1, search = 2e10f;
        // i0 and i1 go in as point numbers and are used afterwards as the word indices of the x
        // and y lists.
        DRAW_BOUNDARY_PATH(&i0, &i1, &count, &none, &one, &none, &one, &search);
        // Fewer than three path points mean a single piece, so the two end points serve directly;
        // five points give four records.
        if (count < 3) {
            record(a, e);
            return;
        }
        for (int32_t k = 0; k + 1 < count; ++k) {
            // the piece's x values from i0, y values from i1, z values one list further
            int32_t zl = i1 + (i1 - i0);
            float p[3] = {W(i0 + k).r, W(i1 + k).r, W(zl + k).r};
            float q[3] = {W(i0 + k + 1).r, W(i1 + k + 1).r, W(zl + k + 1).r};
            record(p, q);
        }
    };
    for (int32_t k = 0; k < net.randbe_count; ++k) {
        // Rows of 8 words with the end point numbers as integers, unlike the beam rows, which hold
        // them as reals.
        int64_t r = net.randbe_start + 8 * int64_t(k);
        double mark = W(r + 5).r != 0 ? 1.0 : 0.0;
        pieces(W(r).i, W(r + 1).i, [&](const float* p, const float* q) {
            put("(a3,a4,9f8.3)",
                {units::val(std::string_view("S2 ")), units::val(std::string_view("WAND")),
                 units::val(p[0]), units::val(p[1]), units::val(0.0), units::val(q[0]),
                 units::val(q[1]), units::val(0.0), units::val(2.5), units::val(2.5),
                 units::val(mark)});
        });
    }
    for (int k = 0; net.beam_start > 0 && k < net.nstab; ++k) {
        int64_t r = net.beam_start + 17 * int64_t(k);
        // The last net.lag rows are written as walls: with nstab = 10 and lag = 3 these are k = 7,
        // 8 and 9.
        bool wall = k >= net.nstab - net.lag;
        // Adding 0.1 before the cut to an integer absorbs rounding in the stored real, so 41.99999
        // still becomes 42.
        pieces(int32_t(W(r).r + 0.1f), int32_t(W(r + 1).r + 0.1f),
               [&](const float* p, const float* q) {
                   put("(a3,a4,9f8.3)",
                       {units::val(std::string_view("S2 ")),
                        units::val(std::string_view(wall ? "WAND" : "BALK")), units::val(p[0]),
                        units::val(p[1]), units::val(0.0), units::val(q[0]), units::val(q[1]),
                        units::val(0.0), units::val(wall ? 2.5 : 0.45),
                        units::val(wall ? 2.5 : 0.75), units::val(wall ? 0.0 : 0.5)});
               });
    }
    units::Close(kCfeUnit);
    PLOT_FLUSH();
}
