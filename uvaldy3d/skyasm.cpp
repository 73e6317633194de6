/*
 * Builds, supports and solves a symmetric system matrix kept as a blocked skyline: a column is
 * stored from its top entry down to the diagonal, and the block's table gives the diagonal
 * positions counted from 1. In memory the order is Sky_Profile_Add over the elements, Sky_Layout,
 * Sky_Add, Sky_Supports, Sky_Factor and Sky_Solve. Sky_Multiply and Sky_Entry read the same
 * values, so they see the matrix just until it is factorised in place. Memory_Io carries blocks
 * and right-hand sides between these containers and the solver kernel. ADD_ELEMENT_TO_BLOCKS and
 * Sky_Add_Elements share add_element_part and fill one block held in the caller's buffers.
 */
#include "skyasm.h"

#include "duvidev/blksolve.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" void ASSEMBLY_SUPPORTS(double* values, const int32_t* table, const int32_t* F,
                                  const int32_t* L, double* support, const int32_t* K,
                                  const int32_t* Fl, const double* Ds, const int32_t* NDOF) {
    const int32_t ndof = std::max(1, *NDOF);
    for (int32_t J = *F; J <= *L; ++J) {
        double& diag = values[table[J - *F] - 1];
        double d = diag;
        // The freedom kind repeats every ndof equations: with ndof 6, equation 8 gives k = 1, the
        // second kind.
        const int k = (J - 1) % ndof;
        if (K[k] < 1) {
            if (Fl[k] < 1) {
                d += 1e12;
            } else {
                const double c = Ds[k];
                if (c > 0) {
                    const double a = std::fabs(d);
                    // The small stiffness follows the size and sign of d. With c = 0.001, d = 200
                    // becomes 200.2, d = -0.5 becomes -0.501, and d = 0 becomes 1e9, since a
                    // relative addition would leave a zero diagonal at zero.
                    if (a >= 1)
                        d += c * d;
                    else if (a >= 1e-16)
                        d += std::copysign(c, d);
                    else
                        d += c * 1e12;
                }
            }
        } else {
            const double v = support[J - 1];
            if (v > 0)
                d += v;
            else if (v < 0)
                d += 1e12;
        }
        // The array is input and output: the support value just read is replaced by the diagonal,
        // before a zero is swapped for 1e12. A second pass over the same equations would take
        // these diagonals for support values.
        support[J - 1] = d;
        diag = d == 0 ? 1e12 : d;
    }
}

// The element couples all its equations, so each column must reach up to the smallest one.
// Equations 7, 0 and 4 give lo = 4, height 4 for column 7 and at least 1 for column 4. Heights
// never shrink, so the element order is irrelevant; height must already be long enough for the
// largest equation.
void Sky_Profile_Add(std::vector<int32_t>& height, const int32_t* eqs, int n) {
    int32_t lo = 0;
    for (int i = 0; i < n; ++i)
        if (eqs[i] >= 1 && (lo == 0 || eqs[i] < lo)) lo = eqs[i];
    if (lo == 0) return;
    for (int i = 0; i < n; ++i)
        if (eqs[i] >= 1) {
            int32_t& h = height[eqs[i] - 1];
            h = std::max({h, eqs[i] - lo + 1, 1});
        }
}

// Fills blocks greedily from the left. Heights 1, 2, 3 with cap 4 give columns 1 to 2 with table
// {1, 3}, then column 3 alone with table {3}. After a false return m holds an incomplete layout.
bool Sky_Layout(Sky_Matrix& m, const std::vector<int32_t>& height, int64_t cap) {
    // The reset comes before height is read, so height must not be m's own vector.
    m = Sky_Matrix{};
    m.neq = static_cast<int32_t>(height.size());
    m.height = height;
    for (auto& h : m.height)
        h = std::max(h, 1);
    int64_t sum = 0;
    int32_t first = 1;
    auto close = [&](int32_t last) {
        std::vector<int32_t> t;
        int64_t a = 0;
        for (int32_t c = first; c <= last; ++c)
            t.push_back(static_cast<int32_t>(a += m.height[c - 1]));
        m.values.emplace_back(static_cast<size_t>(a), 0.0);
        m.block_length = std::max(m.block_length, static_cast<int32_t>(a));
        m.block_columns = std::max(m.block_columns, last - first + 1);
        m.table.push_back(std::move(t));
        const int32_t b = static_cast<int32_t>(m.block_end.size()) + 1;
        m.descriptor.push_back({b, b, first, last});
        m.block_end.push_back(last);
        first = last + 1;
        sum = 0;
    };
    for (int32_t c = 1; c <= m.neq; ++c) {
        const int32_t h = m.height[c - 1];
        if (cap > 0 && h > cap) return false;
        // A column alone fits the cap at this point, so the sum can pass it just when earlier
        // columns are pending; close therefore never makes an empty block.
        if (cap > 0 && sum + h > cap) close(c - 1);
        sum += h;
    }
    if (m.neq > 0) close(m.neq);
    // First coupled block: the block of the highest top row reached by any of its columns.
    for (size_t b = 0; b < m.block_end.size(); ++b) {
        auto& d = m.descriptor[b];
        for (int32_t c = d[2]; c <= d[3]; ++c) {
            // In the example above, column 3 has top row 1, which lies in block 1, so block 2 gets
            // 1 as its first coupled block.
            const int32_t top = c - m.height[c - 1] + 1;
            const int32_t k =
                static_cast<int32_t>(std::lower_bound(m.block_end.begin(), m.block_end.end(), top) -
                                     m.block_end.begin());
            d[1] = std::min(d[1], k + 1);
        }
    }
    return true;
}

namespace {

// Counts from 0: the first block whose last column is not before col. With block ends 2 and 5,
// column 2 gives 0 and column 3 gives 1.
int32_t Block_Of(const Sky_Matrix& m, int32_t col) {
    return static_cast<int32_t>(std::lower_bound(m.block_end.begin(), m.block_end.end(), col) -
                                m.block_end.begin());
}

// Just the upper triangle is stored, so the indices are swapped until j is the column. Null means
// that the entry lies above the column's top.
double* Entry_Address(Sky_Matrix& m, int32_t i, int32_t j) {
    if (i > j) std::swap(i, j);
    const int32_t b = Block_Of(m, j);
    if (j - i + 1 > m.height[j - 1]) return nullptr;
    const auto& d = m.descriptor[b];
    return &m.values[b][m.table[b][j - d[2]] - 1 - (j - i)];
}

} // namespace

// Kp holds the upper triangle column by column: u = 3, i = 2 reads index 3 + 1 = 4. Terms outside
// the profile are dropped without notice, so the heights must come from the same equation lists.
void Sky_Add(Sky_Matrix& m, const double* Kp, const int32_t* eqs, int n) {
    for (int u = 1; u <= n; ++u) {
        if (eqs[u - 1] < 1) continue;
        for (int i = 1; i <= u; ++i) {
            if (eqs[i - 1] < 1) continue;
            double* a = Entry_Address(m, eqs[i - 1], eqs[u - 1]);
            const double v = Kp[u * (u - 1) / 2 + i - 1];
            // an equation met twice in one element gets both halves of the off-diagonal term
            if (a) *a += (i != u && eqs[i - 1] == eqs[u - 1]) ? 2 * v : v;
        }
    }
}

double Sky_Entry(const Sky_Matrix& m, int32_t i, int32_t j) {
    double* a = Entry_Address(const_cast<Sky_Matrix&>(m), i, j);
    return a ? *a : 0.0;
}

void Sky_Supports(Sky_Matrix& m, std::vector<double>& support, const int32_t* K, const int32_t* Fl,
                  const double* Ds, int32_t ndof) {
    for (size_t b = 0; b < m.values.size(); ++b)
        ASSEMBLY_SUPPORTS(m.values[b].data(), m.table[b].data(), &m.descriptor[b][2],
                          &m.descriptor[b][3], support.data(), K, Fl, Ds, &ndof);
}

namespace {

// Block transport between the kernels' buffers and the blocks in memory (matrix and factor in
// the same place) or the right-hand sides.
struct Memory_Io {
    Sky_Matrix* m;
    std::vector<std::vector<double>>* rhs;
    void operator()(bool write, bool is_rhs, int32_t, int32_t k, double* values, int32_t* table,
                    int32_t* desc) const {
        if (is_rhs) {
            auto& v = (*rhs)[k - 1];
            if (write) {
                std::memcpy(v.data(), values, v.size() * sizeof(double));
            } else {
                std::memcpy(values, v.data(), v.size() * sizeof(double));
                // A right-hand side passes as a block of its own number with a single column.
                desc[0] = k, desc[1] = k, desc[2] = 1, desc[3] = 1;
            }
            return;
        }
        auto& vals = m->values[k - 1];
        auto& tab = m->table[k - 1];
        auto& d = m->descriptor[k - 1];
        // A block worked on where it stands (values is the block itself) is not copied.
        if (write) {
            if (values != vals.data()) std::memcpy(vals.data(), values, vals.size() * sizeof(double));
            std::memcpy(tab.data(), table, tab.size() * sizeof(int32_t));
            std::memcpy(d.data(), desc, 4 * sizeof(int32_t));
        } else {
            if (values != vals.data()) std::memcpy(values, vals.data(), vals.size() * sizeof(double));
            std::memcpy(table, tab.data(), tab.size() * sizeof(int32_t));
            std::memcpy(desc, d.data(), 4 * sizeof(int32_t));
        }
    }
};

void Run(Sky_Matrix& m, std::vector<std::vector<double>>* rhs, int32_t mode) {
    // The same buffer length serves matrix blocks and right-hand sides, and a right-hand side has
    // neq reals, which may exceed the largest block.
    const int32_t nreals = std::max<int32_t>(m.block_length, m.neq);
    const int32_t nints = std::max<int32_t>(m.block_columns, 1);
    // One block: factorised where it stands and read there by the substitution, without the
    // two block-sized buffers and their copies.
    double* const whole = m.values.size() == 1 ? m.values[0].data() : nullptr;
    // With one block, mode 3 points a and b at the stored block, while the other modes point just
    // b there and keep a separate buffer for a.
    const bool in_place = whole && mode == 3;
    std::vector<double> A(in_place ? 0 : nreals), B(whole ? 0 : nreals);
    double* const a = in_place ? whole : A.data();
    double* const b = whole ? whole : B.data();
    std::vector<int32_t> IA(nints), IB(nints);
    // Pivots of the right length are kept, because modes 4 and 5 need those left by mode 3.
    if (m.pivots.size() != static_cast<size_t>(m.neq)) m.pivots.assign(m.neq, 0.0);
    const Memory_Io io{&m, rhs};
    Block_Skyline_Solve(io, a, b, m.pivots.data(), IA.data(), IB.data(), 1, 1, m.neq,
                        m.neq, static_cast<int32_t>(m.values.size()),
                        rhs ? static_cast<int32_t>(rhs->size()) : 0, nreals, nints, mode);
}

} // namespace

void Sky_Factor(Sky_Matrix& m) {
    Run(m, nullptr, 3);
}

// Needs a prior Sky_Factor. Shorter vectors are padded with zeros to neq and longer ones are cut;
// mode 4 must run before mode 5, which continues from its result.
void Sky_Solve(const Sky_Matrix& m, std::vector<std::vector<double>>& rhs) {
    for (auto& v : rhs)
        v.resize(m.neq, 0.0);
    Sky_Matrix& mm = const_cast<Sky_Matrix&>(m); // the substitution modes only read the factor
    Run(mm, &rhs, 4);
    Run(mm, &rhs, 5);
}

std::vector<double> Sky_Multiply(const Sky_Matrix& m, const std::vector<double>& x) {
    std::vector<double> y(m.neq, 0.0);
    for (size_t b = 0; b < m.values.size(); ++b) {
        const auto& d = m.descriptor[b];
        for (int32_t j = d[2]; j <= d[3]; ++j) {
            const int32_t diag = m.table[b][j - d[2]] - 1, h = m.height[j - 1];
            for (int32_t i = j - h + 1; i <= j; ++i) {
                const double a = m.values[b][diag - (j - i)];
                y[i - 1] += a * x[j - 1];
                // The stored entry also stands for its mirror below the diagonal; the diagonal
                // itself must count once.
                if (i != j) y[j - 1] += a * x[i - 1];
            }
        }
    }
    return y;
}

#include "xtapes.h"

namespace {

// The block (from 1) of equation eq in the block-end table ends of nb blocks.
int32_t block_of(const int32_t* ends, int32_t nb, int32_t eq) {
    // With a single block the end table is not read, so its content does not matter.
    if (nb == 1) return 1;
    const int32_t k = static_cast<int32_t>(std::lower_bound(ends, ends + nb, eq) - ends);
    return std::min(k + 1, nb);
}

// The entries of one element matrix (as ADD_ELEMENT_TO_BLOCKS takes it) that lie in block cur
// and in the columns lo .. hi, added in the matrix's order.
void add_element_part(double* values, const int32_t* table, const int32_t* ends,
                      const double* Kp, const int32_t* eqs, int32_t n, int32_t nblocks,
                      int32_t cur, int32_t F, int32_t ndof, const int32_t* flags, int32_t lo,
                      int32_t hi) {
    const int32_t cnt = std::abs(n), nb = std::max(1, nblocks);
    if (cnt == 0) return;
    // An entry's column is the later of its two equations.
    const auto [low, high] = std::minmax_element(eqs, eqs + cnt);
    // The columns touched lie between the smallest and largest equation, so an element wholly to
    // one side of the range is skipped before its blocks are looked up.
    if (*high < lo || *low > hi) return;
    int32_t few[64];
    std::vector<int32_t> many;
    int32_t* block = cnt <= 64 ? few : (many.resize(size_t(cnt)), many.data());
    for (int32_t u = 0; u < cnt; ++u)
        block[u] = block_of(ends, nb, eqs[u]);
    auto active = [&](int32_t u) {
        return eqs[u] >= 1 && (ndof < 1 || flags[(eqs[u] - 1) % ndof] >= 1);
    };
    auto add = [&](int32_t r, int32_t c, double v) {
        if (r > c) std::swap(r, c);
        if (c < lo || c > hi) return;
        const int32_t diag = table[c - F] - 1;
        // The height is the distance between neighbouring diagonals; the block's first column
        // starts at the first value, so its table entry is its height.
        const int32_t h = table[c - F] - (c > F ? table[c - F - 1] : 0);
        if (c - r < h) values[diag - (c - r)] += v;
    };
    if (n < 0) {
        for (int32_t u = 0; u < cnt; ++u)
            if (active(u) && block[u] == cur) add(eqs[u], eqs[u], Kp[u]);
        return;
    }
    for (int32_t u = 1; u <= cnt; ++u) {
        if (!active(u - 1)) continue;
        const int32_t bu = block[u - 1];
        for (int32_t i = 1; i <= u; ++i) {
            if (!active(i - 1)) continue;
            const int32_t bi = block[i - 1];
            // the entry lives in the column of the later freedom; only that block takes it
            if (std::max(bu, bi) != cur) continue;
            // The block test must come before add, which indexes the table by c - F and would
            // leave it for a column of another block.
            const double v = Kp[u * (u - 1) / 2 + i - 1];
            const bool twin = i != u && eqs[i - 1] == eqs[u - 1];
            add(eqs[i - 1], eqs[u - 1], twin ? 2 * v : v);
        }
    }
}

} // namespace

void Sky_Add_Elements(double* values, const int32_t* table, const int32_t* ends,
                      const Sky_Element_Part* parts, size_t count, int32_t nblocks, int32_t cur,
                      const int32_t* desc, int32_t ndof, const int32_t* flags) {
    if (count == 0) return;
    const int32_t F = desc[2], L = desc[3];
    // Short lists stay on one thread. Otherwise each thread walks the whole list but writes just
    // its own columns, so no locking is needed.
    const int threads = count < 64 ? 1 : std::max(1, Block_Solver_Thread_Count());
    // Column ranges of about equal entries of the block; the first and the last reach beyond
    // it, so that no column is left out.
    std::vector<int32_t> from(size_t(threads) + 1);
    from[0] = INT32_MIN;
    from[size_t(threads)] = INT32_MAX;
    const int64_t total = L >= F ? int64_t(table[L - F]) : 0;
    for (int t = 1; t < threads; ++t) {
        const int64_t want = total * t / threads;
        // The table is a running count of entries and can be searched for the share wanted. With F
        // = 1, table {1, 3, 6, 10} and two threads, want is 5 and the second range starts at
        // column 3.
        const int32_t* at = std::lower_bound(table, table + std::max(0, L - F + 1), want);
        from[size_t(t)] = std::max(from[size_t(t) - 1], F + static_cast<int32_t>(at - table));
    }
    Block_Solver_For_Each(threads, [&](int t) {
        const int32_t lo = from[size_t(t)], hi = from[size_t(t) + 1] == INT32_MAX
                                                      ? INT32_MAX
                                                      : from[size_t(t) + 1] - 1;
        // Two equal starts leave an empty range, as when one tall column spans several shares.
        if (hi < lo) return;
        for (size_t k = 0; k < count; ++k)
            add_element_part(values, table, ends, parts[k].K, parts[k].eqs, parts[k].n, nblocks,
                             cur, F, ndof, flags, lo, hi);
    });
}

extern "C" void ADD_ELEMENT_TO_BLOCKS(double* values, int32_t* table, const int32_t* ends,
                                      const double* Kp, const int32_t* eqs, const int32_t* n,
                                      const int32_t* unit, const int32_t* base,
                                      const int32_t* nreals, const int32_t* nints,
                                      const int32_t* nblocks, int32_t* current, int32_t* desc,
                                      const int32_t* NDOF, const int32_t* flags) {
    const int32_t cnt = std::abs(*n), nb = std::max(1, *nblocks);
    if (cnt == 0) return;
    // Just an empty buffer triggers a read. With a block present, the parts of the element
    // belonging to other blocks are skipped, so an element across two blocks needs a call for
    // each.
    if (*current == 0) {
        const int32_t rd = 1, ignored = 0;
        *current = block_of(ends, nb, eqs[0]);
        TAPE_BLOCK_IO(unit, base, current, values, &ignored, table, nints, desc, &rd, nreals);
    }
    add_element_part(values, table, ends, Kp, eqs, *n, nb, *current, desc[2], *NDOF, flags,
                     INT32_MIN, INT32_MAX);
}
