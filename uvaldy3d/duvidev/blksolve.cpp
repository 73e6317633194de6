#include "blksolve.h"

#include "xtapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

namespace {

// ---- worker pool: every worker runs the same task, which takes its items from a counter ----

class Pool {
  public:
    explicit Pool(int n) {
        for (int i = 1; i < n; ++i)
            workers_.emplace_back([this] { Loop(); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        start_.notify_all();
        for (auto& t : workers_)
            t.join();
    }
    int Size() const { return static_cast<int>(workers_.size()) + 1; }
    void Run(const std::function<void()>& task) {
        {
            std::lock_guard<std::mutex> l(m_);
            task_ = &task;
            busy_ = static_cast<int>(workers_.size());
            ++generation_;
        }
        start_.notify_all();
        task();
        std::unique_lock<std::mutex> l(m_);
        done_.wait(l, [&] { return busy_ == 0; });
    }

  private:
    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            const std::function<void()>* t;
            {
                std::unique_lock<std::mutex> l(m_);
                start_.wait(l, [&] { return stop_ || generation_ != seen; });
                if (stop_) return;
                seen = generation_;
                t = task_;
            }
            (*t)();
            std::lock_guard<std::mutex> l(m_);
            if (--busy_ == 0) done_.notify_all();
        }
    }
    std::vector<std::thread> workers_;
    std::mutex m_;
    std::condition_variable start_, done_;
    const std::function<void()>* task_ = nullptr;
    uint64_t generation_ = 0;
    int busy_ = 0;
    bool stop_ = false;
};

// The processors the process may run on (its affinity mask; a run limited to some cores uses
// those), else the machine's count.
int Processors_Of_Process() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int g_threads = 0;
std::unique_ptr<Pool> g_pool;
std::mutex g_pool_mutex;

Pool* The_Pool() {
    std::lock_guard<std::mutex> l(g_pool_mutex);
    if (!g_pool) {
        int n = g_threads > 0 ? g_threads : Processors_Of_Process();
        g_pool = std::make_unique<Pool>(std::max(1, n));
    }
    return g_pool.get();
}

// fn(i) for i = 0 .. n-1, spread over the pool.
template <class F> void Parallel_For(int n, F&& fn) {
    if (n <= 0) return;
    Pool* pool = n > 1 ? The_Pool() : nullptr;
    if (!pool || pool->Size() == 1) {
        for (int i = 0; i < n; ++i)
            fn(i);
        return;
    }
    std::atomic<int> next{0};
    const std::function<void()> task = [&] {
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < n;)
            fn(i);
    };
    pool->Run(task);
}

// ---- arithmetic ----

// Compensated dot product: every product and every sum is split into its rounded value and its
// exact error, so that the sum is as accurate as in twice the working precision and is rounded
// once at the end. Eight lanes, lane k taking the products k, k + 8, ...; the vector and the
// scalar forms do the same exact operations and give the same result.
inline void Two_Sum(double a, double b, double& s, double& e) {
    s = a + b;
    const double z = s - a;
    e = (a - (s - z)) + (b - z);
}

inline void Two_Product(double a, double b, double& p, double& e) {
    p = a * b;
    const double f = 134217729.0; // 2^27 + 1
    double t = f * a;
    const double ah = t - (t - a), al = a - ah;
    t = f * b;
    const double bh = t - (t - b), bl = b - bh;
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

inline double Dot_Finish(const double* s, const double* c, const double* x, const double* y, int i,
                         int n) {
    double t = s[0], cc = c[0];
    for (int k = 1; k < 8; ++k) {
        double u, e;
        Two_Sum(t, s[k], u, e);
        cc += e + c[k];
        t = u;
    }
    for (; i < n; ++i) {
        double p, ep, u, es;
        Two_Product(x[i], y[i], p, ep);
        Two_Sum(t, p, u, es);
        cc += es + ep;
        t = u;
    }
    return t + cc;
}

double Dot_Generic(const double* x, const double* y, int n, double start) {
    double s[8] = {start, 0, 0, 0, 0, 0, 0, 0}, c[8] = {};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int k = 0; k < 8; ++k) {
            double p, ep, u, es;
            Two_Product(x[i + k], y[i + k], p, ep);
            Two_Sum(s[k], p, u, es);
            s[k] = u;
            c[k] += es + ep;
        }
    return Dot_Finish(s, c, x, y, i, n);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2,fma"))) double Dot_Avx(const double* x, const double* y, int n,
                                                   double start) {
    __m256d s0 = _mm256_set_pd(0, 0, 0, start), s1 = _mm256_setzero_pd();
    __m256d c0 = _mm256_setzero_pd(), c1 = c0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256d a0 = _mm256_loadu_pd(x + i), b0 = _mm256_loadu_pd(y + i);
        const __m256d a1 = _mm256_loadu_pd(x + i + 4), b1 = _mm256_loadu_pd(y + i + 4);
        const __m256d p0 = _mm256_mul_pd(a0, b0), p1 = _mm256_mul_pd(a1, b1);
        const __m256d e0 = _mm256_fmsub_pd(a0, b0, p0), e1 = _mm256_fmsub_pd(a1, b1, p1);
        const __m256d u0 = _mm256_add_pd(s0, p0), u1 = _mm256_add_pd(s1, p1);
        const __m256d z0 = _mm256_sub_pd(u0, s0), z1 = _mm256_sub_pd(u1, s1);
        const __m256d q0 =
            _mm256_add_pd(_mm256_sub_pd(s0, _mm256_sub_pd(u0, z0)), _mm256_sub_pd(p0, z0));
        const __m256d q1 =
            _mm256_add_pd(_mm256_sub_pd(s1, _mm256_sub_pd(u1, z1)), _mm256_sub_pd(p1, z1));
        c0 = _mm256_add_pd(c0, _mm256_add_pd(q0, e0));
        c1 = _mm256_add_pd(c1, _mm256_add_pd(q1, e1));
        s0 = u0, s1 = u1;
    }
    double s[8], c[8];
    _mm256_storeu_pd(s, s0), _mm256_storeu_pd(s + 4, s1);
    _mm256_storeu_pd(c, c0), _mm256_storeu_pd(c + 4, c1);
    return Dot_Finish(s, c, x, y, i, n);
}

const bool g_has_avx = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
bool g_avx = g_has_avx;
#endif

// start + x . y over n values.
inline double Dot(const double* x, const double* y, int n, double start = 0.0) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (g_avx) return Dot_Avx(x, y, n, start);
#endif
    return Dot_Generic(x, y, n, start);
}

// View of one block: column J (global) has its diagonal at values[diag(J)] (0-based) and its
// top row top(J).
struct View {
    double* v;
    const int32_t* table;
    int32_t F, L;
    int32_t Diag(int32_t J) const { return table[J - F] - 1; }
    int32_t Height(int32_t J) const { return table[J - F] - (J > F ? table[J - F - 1] : 0); }
    int32_t Top(int32_t J) const { return J - Height(J) + 1; }
    // Column J indexed by the row: Col(J)[k] is row k.
    double* Col(int32_t J) const { return v + Diag(J) - J; }
};

// ---- tiles: one partner column against several columns ----
//
// An entry g(I, J) -= l(., I) . g(., J) over the rows k0 .. k1 is the dot product of Dot above:
// lane l takes the products k with (k - k0) mod 8 = l in ascending k over the first 8 q rows
// (q = (k1 - k0 + 1) / 8), the lanes are then summed, the remaining rows added one by one. The
// tile kernels keep each entry's lanes apart, so that they may run the rows shared by the
// entries of a tile together (one load of the partner column for all of them) and each entry's
// own rows alone, and still perform for every entry exactly the operations of Dot.

struct Lanes {
    alignas(64) double s[8];
    alignas(64) double c[8];
};

// Rows of the lanes' part (a multiple of 8 from k0) of an entry with rows k0 .. k1.
inline int32_t Lane_End(int32_t k0, int32_t k1) {
    return k0 + ((k1 - k0 + 1) & ~int32_t(7));
}

// One entry of a tile: its column, its first row, where its result goes.
struct Entry {
    const double* y;
    int32_t k0;
    double* out;
};

constexpr int kTile = 4; // columns J served by one load of the partner column

// Generic form: every entry by Dot.
void Tile_Generic(const double* x, const Entry* e, int n, int32_t k1) {
    for (int i = 0; i < n; ++i)
        *e[i].out -= Dot(x + e[i].k0, e[i].y + e[i].k0, k1 - e[i].k0 + 1);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define SUITE_AVX512 __attribute__((target("avx512f,avx512dq,fma")))

// The physical lane j of a register that runs the rows from a holds lane (a - k0 + j) mod 8 of
// an entry whose rows start at k0: the index vector that loads the lanes so, and its inverse.
SUITE_AVX512 inline __m512i Rotation(int32_t shift) {
    const __m512i j = _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0);
    return _mm512_and_si512(_mm512_add_epi64(j, _mm512_set1_epi64(shift & 7)),
                            _mm512_set1_epi64(7));
}

// The lanes of v in the order of the index vector.
SUITE_AVX512 inline __m512d Permute(__m512i index, __m512d v) {
    return _mm512_permutex2var_pd(v, index, v);
}

// One step of eight products for one entry: s, c its lanes, a the partner values, b its own.
#define SUITE_LANE_STEP(s, c, a, b)                                                                \
    do {                                                                                           \
        const __m512d p_ = _mm512_mul_pd(a, b);                                                    \
        const __m512d e_ = _mm512_fmsub_pd(a, b, p_);                                              \
        const __m512d u_ = _mm512_add_pd(s, p_);                                                   \
        const __m512d z_ = _mm512_sub_pd(u_, s);                                                   \
        const __m512d q_ =                                                                         \
            _mm512_add_pd(_mm512_sub_pd(s, _mm512_sub_pd(u_, z_)), _mm512_sub_pd(p_, z_));         \
        c = _mm512_add_pd(c, _mm512_add_pd(q_, e_));                                               \
        s = u_;                                                                                    \
    } while (0)

// The products of rows a .. b-1 into the lanes of an entry whose rows start at k0, the
// product's error from a fused multiply-add (exact, as the split form of Two_Product).
SUITE_AVX512 inline void Lanes_Add_Fma(Lanes& L, const double* x, const double* y, int32_t k0,
                                       int32_t a, int32_t b) {
    for (int32_t k = a; k < b; ++k) {
        const int l = (k - k0) & 7;
        const double p = x[k] * y[k], ep = std::fma(x[k], y[k], -p);
        double u, es;
        Two_Sum(L.s[l], p, u, es);
        L.s[l] = u;
        L.c[l] += es + ep;
    }
}

// Rows a .. b-1 of one entry into its lanes, eight at a time, the rest one by one.
SUITE_AVX512 void Lanes_Add_512(Lanes& L, const double* x, const double* y, int32_t k0, int32_t a,
                                int32_t b) {
    if (b - a >= 8) {
        const __m512i rot = Rotation(a - k0), back = Rotation(k0 - a);
        __m512d s = Permute(rot, _mm512_load_pd(L.s));
        __m512d c = Permute(rot, _mm512_load_pd(L.c));
        for (; a + 8 <= b; a += 8) {
            const __m512d xa = _mm512_loadu_pd(x + a), ya = _mm512_loadu_pd(y + a);
            SUITE_LANE_STEP(s, c, xa, ya);
        }
        _mm512_store_pd(L.s, Permute(back, s));
        _mm512_store_pd(L.c, Permute(back, c));
    }
    Lanes_Add_Fma(L, x, y, k0, a, b);
}

// Dot_Finish of N entries side by side (their sums are independent chains): the lanes summed,
// then each entry's last rows M[i] .. k1 one by one.
template <int N>
SUITE_AVX512 inline void Finish_512(const Lanes* L, const double* x, const Entry* e,
                                    const int32_t* M, int32_t k1) {
    double t[N], cc[N];
#pragma GCC unroll 4
    for (int i = 0; i < N; ++i)
        t[i] = L[i].s[0], cc[i] = L[i].c[0];
    for (int k = 1; k < 8; ++k)
#pragma GCC unroll 4
        for (int i = 0; i < N; ++i) {
            double u, es;
            Two_Sum(t[i], L[i].s[k], u, es);
            cc[i] += es + L[i].c[k];
            t[i] = u;
        }
    for (int r = 0; r < 7; ++r)
#pragma GCC unroll 4
        for (int i = 0; i < N; ++i) {
            const int32_t k = M[i] + r;
            if (k > k1) continue;
            const double p = x[k] * e[i].y[k], ep = std::fma(x[k], e[i].y[k], -p);
            double u, es;
            Two_Sum(t[i], p, u, es);
            cc[i] += es + ep;
            t[i] = u;
        }
#pragma GCC unroll 4
    for (int i = 0; i < N; ++i)
        *e[i].out -= t[i] + cc[i];
}

// N entries against the partner column x over their rows k0 .. k1: each entry's rows before the
// common start alone, the rows they share together, the rest of each alone.
template <int N> SUITE_AVX512 void Tile_512(const double* x, const Entry* e, int32_t k1) {
    Lanes L[N];
    int32_t ks = e[0].k0, me = Lane_End(e[0].k0, k1);
    for (int i = 0; i < N; ++i) {
        for (int l = 0; l < 8; ++l)
            L[i].s[l] = L[i].c[l] = 0.0;
        ks = std::max(ks, e[i].k0);
        me = std::min(me, Lane_End(e[i].k0, k1));
    }
    int32_t from = ks;
    if (me - ks >= 8) {
        __m512d s[N], c[N];
#pragma GCC unroll 4
        for (int i = 0; i < N; ++i) {
            Lanes_Add_512(L[i], x, e[i].y, e[i].k0, e[i].k0, ks);
            const __m512i rot = Rotation(ks - e[i].k0);
            s[i] = Permute(rot, _mm512_load_pd(L[i].s));
            c[i] = Permute(rot, _mm512_load_pd(L[i].c));
        }
        for (; from + 8 <= me; from += 8) {
            const __m512d xa = _mm512_loadu_pd(x + from);
#pragma GCC unroll 4
            for (int i = 0; i < N; ++i) {
                const __m512d ya = _mm512_loadu_pd(e[i].y + from);
                SUITE_LANE_STEP(s[i], c[i], xa, ya);
            }
        }
#pragma GCC unroll 4
        for (int i = 0; i < N; ++i) {
            const __m512i back = Rotation(e[i].k0 - ks);
            _mm512_store_pd(L[i].s, Permute(back, s[i]));
            _mm512_store_pd(L[i].c, Permute(back, c[i]));
        }
    } else {
        from = -1;
    }
    int32_t M[N];
    for (int i = 0; i < N; ++i) {
        M[i] = Lane_End(e[i].k0, k1);
        Lanes_Add_512(L[i], x, e[i].y, e[i].k0, from < 0 ? e[i].k0 : from, M[i]);
    }
    Finish_512<N>(L, x, e, M, k1);
}
#undef SUITE_LANE_STEP

SUITE_AVX512 void Tile_Avx512(const double* x, const Entry* e, int n, int32_t k1) {
    switch (n) {
    case 4:
        Tile_512<4>(x, e, k1);
        break;
    case 3:
        Tile_512<3>(x, e, k1);
        break;
    case 2:
        Tile_512<2>(x, e, k1);
        break;
    case 1:
        Tile_512<1>(x, e, k1);
        break;
    default:
        break;
    }
}

const bool g_has_avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
bool g_avx512 = g_has_avx512;
#endif

// The entries of one tile: all of them share the partner column x and the last row k1.
inline void Tile(const double* x, const Entry* e, int n, int32_t k1) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (g_avx512 && g_avx) return Tile_Avx512(x, e, n, k1);
#endif
    Tile_Generic(x, e, n, k1);
}

// g(I, J) -= sum l(k, I) g(k, J) for the partner columns I = I0 .. I1 of P (ascending) and the
// columns J = J0 .. J1 of A: partner after partner, the columns that reach it in tiles.
void Reduce_Panel(const View& A, const View& P, int32_t I0, int32_t I1, int32_t J0, int32_t J1,
                  int32_t s) {
    constexpr int kMost = 64;
    int32_t top[kMost];
    double* col[kMost];
    for (int32_t Jb = J0; Jb <= J1; Jb += kMost) {
        const int32_t Je = std::min(J1, Jb + kMost - 1);
        int32_t tmin = Je;
        for (int32_t J = Jb; J <= Je; ++J) {
            top[J - Jb] = A.Top(J);
            col[J - Jb] = A.Col(J);
            tmin = std::min(tmin, top[J - Jb]);
        }
        for (int32_t I = std::max(I0, tmin); I <= I1; ++I) {
            const int32_t tI = P.Top(I), k1 = std::min(I - 1, s);
            const double* colI = P.Col(I);
            Entry e[kTile];
            int n = 0;
            for (int32_t J = std::max(Jb, I + 1); J <= Je; ++J) {
                const int32_t tJ = top[J - Jb];
                if (I < tJ) continue;
                const int32_t k0 = std::max(tI, tJ);
                if (k1 < k0) continue;
                e[n++] = Entry{col[J - Jb], k0, col[J - Jb] + I};
                if (n == kTile) {
                    Tile(colI, e, n, k1);
                    n = 0;
                }
            }
            if (n > 0) Tile(colI, e, n, k1);
        }
    }
}

// Divides column J by the pivots, forms its pivot.
void Pivot_Column(const View& A, int32_t J, double* D, int32_t s) {
    const int32_t t = A.Top(J), k1 = std::min(J - 1, s);
    double* col = A.Col(J);
    long double sum = 0;
    for (int32_t k = t; k <= k1; ++k) {
        if (D[k - 1] != 0) {
            const double q = col[k] / D[k - 1];
            sum += static_cast<long double>(col[k]) * q;
            col[k] = q;
        } else {
            col[k] = 0;
        }
    }
    col[J] = static_cast<double>(col[J] - sum);
    D[J - 1] = col[J];
}

// Columns per panel: a panel is the unit of work of a thread; every partner column it loads
// serves all its columns.
constexpr int32_t kPanelByBlock = 32;
constexpr int32_t kPanel = 16;
constexpr int32_t kStep = 64; // partner columns per step of a panel's reduction

void Reduce_By_Block(const View& A, const View& B, int32_t s) {
    const int32_t ncol = A.L - A.F + 1, tasks = (ncol + kPanelByBlock - 1) / kPanelByBlock;
    Parallel_For(tasks, [&](int t) {
        const int32_t J0 = A.F + t * kPanelByBlock, J1 = std::min(A.L, J0 + kPanelByBlock - 1);
        Reduce_Panel(A, B, B.F, B.L, J0, J1, s);
    });
}

// The columns F .. L of a panel whose earlier partners are all applied: partner after partner
// within the panel, each pivoted once its own reduction is complete.
void Finish_Panel(const View& A, int32_t F, int32_t L, double* D, int32_t s) {
    for (int32_t I = F; I <= L; ++I) {
        Pivot_Column(A, I, D, s);
        if (I < L) Reduce_Panel(A, A, I, I, I + 1, L, s);
    }
}

// Columns of a block by its own earlier columns, in panels. A panel is reduced by the finished
// columns in steps, and finished (its own columns, pivots) once all columns before it are. The
// threads take the lowest panel that has work and is free; a thread without work sleeps until
// a panel is finished. Every entry is one dot product over all its rows, as in the serial order.
void Reduce_By_Itself(const View& A, double* D, int32_t s) {
    const int32_t ncol = A.L - A.F + 1, np = (ncol + kPanel - 1) / kPanel;
    auto first = [&](int32_t p) { return A.F + p * kPanel; };
    auto last = [&](int32_t p) { return std::min(A.L, A.F + p * kPanel + kPanel - 1); };
    Pool* pool = np >= 4 ? The_Pool() : nullptr;
    if (!pool || pool->Size() == 1) {
        for (int32_t p = 0; p < np; ++p) {
            Reduce_Panel(A, A, A.F, first(p) - 1, first(p), last(p), s);
            Finish_Panel(A, first(p), last(p), D, s);
        }
        return;
    }
    // next: the first partner column not yet applied to the panel.
    struct Panel {
        int32_t next;
        bool busy;
    };
    std::vector<Panel> panel(static_cast<size_t>(np));
    for (int32_t p = 0; p < np; ++p) {
        int32_t t = first(p);
        for (int32_t J = first(p); J <= last(p); ++J)
            t = std::min(t, A.Top(J));
        panel[static_cast<size_t>(p)] = Panel{std::max(A.F, t), false};
    }
    // Panels looked at beyond the lowest unfinished: about those that a column of mean height
    // reaches, and some for every thread (a few tall columns must not make every look long).
    const int64_t mean = (int64_t(A.table[ncol - 1]) + ncol - 1) / ncol;
    const int32_t window =
        static_cast<int32_t>(std::min<int64_t>(np, 2 * mean / kPanel + 4 * pool->Size() + 4));
    std::mutex m;
    std::condition_variable cv;
    int32_t done = 0, waiting = 0; // panels 0 .. done-1 are finished
    const std::function<void()> task = [&] {
        std::unique_lock<std::mutex> l(m);
        for (;;) {
            if (done == np) return;
            const int32_t front = first(done);
            int32_t pick = -1, from = 0, upto = 0;
            bool finish = false;
            for (int32_t q = done; q < np && q < done + window; ++q) {
                Panel& P = panel[static_cast<size_t>(q)];
                if (P.busy) continue;
                const int32_t reach = std::min(front, first(q));
                if (P.next < reach) {
                    pick = q, from = P.next, upto = std::min(reach - 1, P.next + kStep - 1);
                    break;
                }
                if (q == done) {
                    pick = q, finish = true;
                    break;
                }
            }
            if (pick < 0) {
                ++waiting;
                cv.wait(l);
                --waiting;
                continue;
            }
            Panel& P = panel[static_cast<size_t>(pick)];
            P.busy = true;
            l.unlock();
            if (finish)
                Finish_Panel(A, first(pick), last(pick), D, s);
            else
                Reduce_Panel(A, A, from, upto, first(pick), last(pick), s);
            l.lock();
            P.busy = false;
            if (finish) {
                ++done;
                if (waiting > 0) cv.notify_all();
            } else {
                P.next = upto + 1;
            }
        }
    };
    pool->Run(task);
}

// Right-hand sides v[0 .. n-1] (each indexed from 0 by the equation) reduced by the factor
// columns of B, column after column, each column loaded once for up to four of them.
void Forward(double* const* v, int n, const View& B, int32_t s) {
    for (int32_t I = B.F; I <= B.L; ++I) {
        const int32_t k0 = B.Top(I), k1 = std::min(I - 1, s);
        if (k1 < k0) continue;
        const double* colI = B.Col(I);
        for (int j = 0; j < n; j += kTile) {
            Entry e[kTile];
            const int m = std::min(kTile, n - j);
            for (int i = 0; i < m; ++i)
                e[i] = Entry{v[j + i] - 1, k0, v[j + i] + I - 1};
            Tile(colI, e, m, k1);
        }
    }
}

void Backward(double* const* v, int n, const View& B, int32_t s) {
    for (int32_t I = B.L; I >= B.F; --I) {
        const int32_t k0 = B.Top(I), k1 = std::min(I - 1, s);
        if (k1 < k0) continue;
        const double* colI = B.Col(I);
        for (int j = 0; j < n; ++j) {
            double* w = v[j];
            const double x = w[I - 1];
            if (x == 0) continue;
            for (int32_t k = k0; k <= k1; ++k)
                w[k - 1] -= colI[k] * x;
        }
    }
}

} // namespace

extern "C" {

void BLOCK_DOT(const double* x, const double* y, const int32_t* n, double* sum) {
    *sum = Dot(x, y, std::max(0, *n), *sum);
}

void BLOCK_REDUCE(double* A, double* B, double* D, int32_t* IA, int32_t* IB, int32_t* descA,
                  int32_t* descB, const int32_t* r, const int32_t* s, const int32_t* nreals,
                  const int32_t* nints, const int32_t* mode) {
    const View a{A, IA, descA[2], descA[3]};
    switch (*mode) {
    case 1: {
        std::memcpy(descB, descA, 4 * sizeof(int32_t));
        const int32_t ncol = std::min(descA[3] - descA[2] + 1, *nints);
        std::memcpy(IB, IA, sizeof(int32_t) * std::max(0, ncol));
        const int32_t used = ncol > 0 ? std::min(IA[ncol - 1], *nreals) : 0;
        std::memcpy(B, A, sizeof(double) * std::max(0, used));
        break;
    }
    case 2: {
        Reduce_By_Block(a, View{B, IB, descB[2], descB[3]}, *s);
        for (int32_t J = a.F; J <= a.L; ++J)
            D[J - 1] = A[a.Diag(J)];
        break;
    }
    case 3:
        Reduce_By_Itself(a, D, *s);
        break;
    case 4:
    case 5: {
        const int32_t nrhs = descA[3] - descA[2] + 1;
        for (int32_t m = 0; m < std::min(nrhs, *nints); ++m)
            IA[m] = (m + 1) * *r;
        const View b{B, IB, descB[2], descB[3]};
        const int32_t rr = *r, ss = *s;
        // The right-hand sides in groups that share each factor column, the groups spread
        // over the threads.
        const int groups = (nrhs + kTile - 1) / kTile;
        Parallel_For(groups, [&](int g) {
            double* v[kTile];
            const int n = std::min(kTile, nrhs - g * kTile);
            for (int i = 0; i < n; ++i)
                v[i] = A + static_cast<size_t>(g * kTile + i) * rr;
            if (*mode == 4) {
                Forward(v, n, b, ss);
                if (b.L == rr)
                    for (int i = 0; i < n; ++i)
                        for (int32_t k = 1; k <= ss; ++k)
                            v[i][k - 1] = D[k - 1] != 0 ? v[i][k - 1] / D[k - 1] : 0.0;
            } else {
                Backward(v, n, b, ss);
            }
        });
        break;
    }
    default:
        break;
    }
}

void BLOCK_SKYLINE_SOLVE(double* A, double* B, double* D, int32_t* IA, int32_t* IB,
                         const int32_t* unit, const int32_t* R, const int32_t* S, const int32_t* r,
                         const int32_t* s, const int32_t* n, const int32_t* m,
                         const int32_t* nreals, const int32_t* nints, const int32_t* mode) {
    const int32_t u = *unit, ni = *nints, nr = *nreals;
    const Block_Io tapes = [&](bool write, bool rhs, int32_t base, int32_t k, double* values,
                               int32_t* table, int32_t* descriptor) {
        const int32_t io = write ? 2 : 1, ignored = 0;
        // Right-hand-side blocks count their reals by the integer count of a block.
        const int32_t reals = rhs ? ni : nr;
        TAPE_BLOCK_IO(&u, &base, &k, values, &ignored, table, &ni, descriptor, &io, &reals);
    };
    Block_Skyline_Solve(tapes, A, B, D, IA, IB, *R, *S, *r, *s, *n, *m, nr, ni, *mode);
}

} // extern "C"

void Block_Skyline_Solve(const Block_Io& io, double* A, double* B, double* D, int32_t* IA,
                         int32_t* IB, int32_t R, int32_t S, int32_t r, int32_t s, int32_t n,
                         int32_t m, int32_t nreals, int32_t nints, int32_t mode) {
    int32_t descA[4] = {0, 0, 0, 0}, descB[4] = {0, 0, 0, 0};
    const int32_t m1 = 1, m2 = 2, m3 = 3, m4 = 4, m5 = 5;
    if (mode != 4 && mode != 5) {
        for (int32_t k = 1; k <= n; ++k) {
            io(false, false, R, k, A, IA, descA);
            int32_t f = descA[1];
            if (f < 1 || f > k) f = 1; // a descriptor without coupling data reaches back to block 1
            if (f != k) {
                if (f != k - 1) io(false, false, S, f, B, IB, descB);
                for (;;) {
                    BLOCK_REDUCE(A, B, D, IA, IB, descA, descB, &r, &s, &nreals, &nints, &m2);
                    if (++f == k) break;
                    io(false, false, S, f, B, IB, descB);
                }
            }
            BLOCK_REDUCE(A, A, D, IA, IA, descA, descA, &r, &s, &nreals, &nints, &m3);
            io(true, false, S, k, A, IA, descA);
            if (k < n) BLOCK_REDUCE(A, B, D, IA, IB, descA, descB, &r, &s, &nreals, &nints, &m1);
        }
        if (mode == 3) return;
    }
    if (m > 1) {
        // Several right-hand-side blocks: all of them in memory, every factor block read once
        // per pass for all.
        // A block holds nints reals on the tapes, one vector of r in memory.
        const size_t len = static_cast<size_t>(std::max({1, nints, r})) + 1,
                     tlen = static_cast<size_t>(std::max(1, nints));
        std::vector<double> rhs(len * static_cast<size_t>(m));
        std::vector<int32_t> tables(tlen * static_cast<size_t>(m));
        std::vector<std::array<int32_t, 4>> desc(static_cast<size_t>(m));
        auto block = [&](int32_t j) { return static_cast<size_t>(j - 1) * len; };
        auto table = [&](int32_t j) { return &tables[static_cast<size_t>(j - 1) * tlen]; };
        for (int32_t j = 1; j <= m; ++j)
            io(false, true, R, j, &rhs[block(j)], table(j), desc[j - 1].data());
        auto pass = [&](int32_t k, const int32_t* which) {
            io(false, false, S, k, B, IB, descB);
            for (int32_t j = 1; j <= m; ++j)
                BLOCK_REDUCE(&rhs[block(j)], B, D, table(j), IB, desc[j - 1].data(), descB, &r, &s,
                             &nreals, &nints, which);
        };
        if (mode != 5)
            for (int32_t k = 1; k <= n; ++k)
                pass(k, &m4);
        if (mode != 2 && mode != 4)
            for (int32_t k = n; k >= 1; --k)
                pass(k, &m5);
        for (int32_t j = 1; j <= m; ++j)
            io(true, true, R, j, &rhs[block(j)], table(j), desc[j - 1].data());
        return;
    }
    for (int32_t j = 1; j <= m; ++j) {
        io(false, true, R, j, A, IA, descA);
        if (mode != 5)
            for (int32_t k = 1; k <= n; ++k) {
                io(false, false, S, k, B, IB, descB);
                BLOCK_REDUCE(A, B, D, IA, IB, descA, descB, &r, &s, &nreals, &nints, &m4);
            }
        if (mode != 2 && mode != 4)
            for (int32_t k = n; k >= 1; --k) {
                io(false, false, S, k, B, IB, descB);
                BLOCK_REDUCE(A, B, D, IA, IB, descA, descB, &r, &s, &nreals, &nints, &m5);
            }
        io(true, true, R, j, A, IA, descA);
    }
}

void Block_Tile_Kernel(const double* x, const double* const* y, const int32_t* k0, int n,
                       int32_t k1, double* out) {
    for (int b = 0; b < n; b += kTile) {
        Entry e[kTile];
        const int m = std::min(kTile, n - b);
        for (int i = 0; i < m; ++i)
            e[i] = Entry{y[b + i], k0[b + i], out + b + i};
        Tile(x, e, m, k1);
    }
}

int Block_Solver_Thread_Count() {
    return The_Pool()->Size();
}

void Block_Solver_Threads(int count) {
    std::lock_guard<std::mutex> l(g_pool_mutex);
    g_threads = std::max(0, count);
    g_pool.reset();
}

bool Block_Solver_Vector_Kernels(bool on) {
#if defined(__x86_64__) && defined(__GNUC__)
    g_avx = on && g_has_avx;
    return g_avx;
#else
    (void)on;
    return false;
#endif
}
