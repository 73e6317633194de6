#include "kwint/shell/kwshelldiv.h"

#include <cmath>
#include <utility>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/shell/kwshellmat.h"

namespace {

// Far beyond any segment; keeps the sums of a degenerate spacing inside 64 bits.
constexpr double Max_Spacing = 1e12;
constexpr int Max_Groups = 30;

void Correct(Shell_Division_Group& g, long long* sum, long long N) {
    const long long D = *sum - N;
    const long long drop = D / g.length;
    g.count -= int(drop);
    *sum -= drop * g.length;
    if (*sum > N && g.count > 0) {
        const long long shorter = (*sum - N) / g.count;
        g.length -= shorter;
        *sum -= g.count * shorter;
    }
}

} // namespace

long long Shell_End_Spacing(double r, double t, double nu) {
    if (!(r > 0) || !(t > 0)) return 1;
    const double X = 3.0 * (1.0 - nu * nu) * r * r / (100.0 * t * t);
    // ν ≥ 1 gives no decay length; the segment is then divided as from the axis.
    if (!(X > 0) || !std::isfinite(X)) return 1;
    const double lambda = 6.2831853072 * r / std::pow(X, 0.25);
    const double s = lambda / 12.0;
    if (!(s >= 1)) return 1;
    return (long long)(s < Max_Spacing ? s : Max_Spacing);
}

std::vector<Shell_Division_Group> Shell_Division_Groups(double length_m, long long sA,
                                                        long long sE) {
    std::vector<Shell_Division_Group> out;
    if (!(length_m >= 0.001)) return out;
    const long long N = (long long)(length_m * 1000.0);
    std::vector<Shell_Division_Group> start, end;
    long long S = 0;
    while (S < N) {
        const bool to_end = sE < sA;
        std::vector<Shell_Division_Group>& side = to_end ? end : start;
        long long& s = to_end ? sE : sA;
        const int n = side.empty() ? 12 : 4;
        side.push_back({n, s});
        S += n * s;
        s *= 2;
        if (int(side.size()) >= Max_Groups) break;
    }
    if (S > N) {
        if (!start.empty() && (end.empty() || start.back().length > end.back().length))
            Correct(start.back(), &S, N);
        else if (!end.empty())
            Correct(end.back(), &S, N);
    }
    out = start;
    for (auto g = end.rbegin(); g != end.rend(); ++g) out.push_back(*g);
    return out;
}

int Auto_Divide_Shell_Segment(FILE* file, Model_Line* line, const Shell_Material* m,
                              std::vector<std::pair<double, double>>* rows) {
    if (!line || !m) return 0;
    const double L = Get_Line_Length(line);
    if (L < 0.001) return 0;
    double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
    Get_Point_On_Line(line, 0, &X1, &Y1, &Z1);
    Get_Point_On_Line(line, L, &X2, &Y2, &Z2);
    const double tE = m->haunched ? m->tE : m->tA;
    const std::vector<Shell_Division_Group> groups = Shell_Division_Groups(
        L, Shell_End_Spacing(X1 * 1000.0, m->tA, m->nu), Shell_End_Spacing(X2 * 1000.0, tE, m->nu));
    if (file) {
        bool ok = true;
        for (const Shell_Division_Group& g : groups)
            ok = std::fprintf(file, "   0 %d %.3f 0 0 /\n", g.count, double(g.length) * 0.001) > 0 &&
                 ok;
        return ok ? 1 : 0;
    }
    if (rows) {
        rows->clear();
        for (const Shell_Division_Group& g : groups)
            rows->emplace_back(double(g.count), double(g.length) * 0.1);
    }
    return 1;
}

int Shell_Reference_Choices(Model_Line* line) {
    if (!line) return 1;
    const double dx = std::fabs(line->X2 - line->X1), dz = std::fabs(line->Z2 - line->Z1);
    return dx > 0.2 && dz > 0.2 ? 3 : 1;
}

double Shell_Required_Length_cm(Model_Line* line, int reference) {
    if (!line) return 0;
    const double dx = line->X2 - line->X1, dy = line->Y2 - line->Y1, dz = line->Z2 - line->Z1;
    if (reference == 1) return std::fabs(dx) * 100.0;
    if (reference == 2) return std::fabs(dz) * 100.0;
    return std::sqrt(dx * dx + dy * dy + dz * dz) * 100.0;
}

int Shell_Difference_State(double required, double sum) {
    const double d = std::fabs(required - sum);
    if (d < 0.05) return 0;
    if (d < 0.01 * required) return 1;
    return 2;
}
