#include "blksolve.h"

#include "xtapes.h"

#include <algorithm>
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

int g_threads = 0;
std::unique_ptr<Pool> g_pool;
std::mutex g_pool_mutex;

Pool* The_Pool() {
    std::lock_guard<std::mutex> l(g_pool_mutex);
    if (!g_pool) {
        int n = g_threads > 0 ? g_threads : static_cast<int>(std::thread::hardware_concurrency());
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
    // Address of row k of column J.
    double* At(int32_t J, int32_t k) const { return v + Diag(J) - (J - k); }
};

// g(I, J) -= sum l(k, I) g(k, J) for the partner columns I = I0 .. I1 of P (ascending) and the
// columns J = J0 .. J1 of A, each column's partners in ascending order.
void Reduce_Columns(const View& A, const View& P, int32_t I0, int32_t I1, int32_t J0, int32_t J1,
                    int32_t s) {
    int32_t tmin = J1;
    for (int32_t J = J0; J <= J1; ++J)
        tmin = std::min(tmin, A.Top(J));
    I0 = std::max(I0, tmin);
    for (int32_t I = I0; I <= I1; ++I) {
        const int32_t tI = P.Top(I);
        const double* colI = P.v + P.Diag(I) - I; // colI[k] is row k of column I
        for (int32_t J = J0; J <= J1; ++J) {
            if (I >= J) continue;
            const int32_t tJ = A.Top(J);
            if (I < tJ) continue;
            const int32_t k0 = std::max(tI, tJ), k1 = std::min(I - 1, s);
            if (k1 < k0) continue;
            double* colJ = A.v + A.Diag(J) - J;
            colJ[I] -= Dot(colI + k0, colJ + k0, k1 - k0 + 1);
        }
    }
}

// Divides column J by the pivots, forms its pivot.
void Pivot_Column(const View& A, int32_t J, double* D, int32_t s) {
    const int32_t t = A.Top(J), k1 = std::min(J - 1, s);
    double* col = A.v + A.Diag(J) - J;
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

constexpr int32_t kChunk = 8; // columns of A per task: each partner column is read once for all
constexpr int32_t kPipe = 4;  // columns taken together by a worker of the pipelined reduction

void Reduce_By_Block(const View& A, const View& B, int32_t s) {
    const int32_t ncol = A.L - A.F + 1, tasks = (ncol + kChunk - 1) / kChunk;
    Parallel_For(tasks, [&](int t) {
        const int32_t J0 = A.F + t * kChunk, J1 = std::min(A.L, J0 + kChunk - 1);
        Reduce_Columns(A, B, B.F, B.L, J0, J1, s);
    });
}

// Columns of a block by its own earlier columns. Serially column after column; in parallel
// every worker takes the next column and reduces it by the columns finished so far, waiting for
// the others as it reaches them; a column is published finished only after its predecessor.
void Reduce_By_Itself(const View& A, double* D, int32_t s) {
    Pool* pool = A.L - A.F >= 64 ? The_Pool() : nullptr;
    if (!pool || pool->Size() == 1) {
        for (int32_t J0 = A.F; J0 <= A.L; J0 += kChunk) {
            const int32_t J1 = std::min(A.L, J0 + kChunk - 1);
            Reduce_Columns(A, A, A.F, J0 - 1, J0, J1, s);
            for (int32_t J = J0; J <= J1; ++J) {
                Reduce_Columns(A, A, J0, J - 1, J, J, s);
                Pivot_Column(A, J, D, s);
            }
        }
        return;
    }
    std::atomic<int32_t> next{A.F}, done{A.F - 1};
    // Waits until the columns up to col are finished: a short spin, then asleep until the
    // count moves (the pool may share the machine with other work).
    auto wait_for = [&](int32_t col) {
        int32_t ready = done.load(std::memory_order_acquire);
        for (int spins = 0; ready < col && spins < 256; ++spins)
            ready = done.load(std::memory_order_acquire);
        while (ready < col) {
            done.wait(ready, std::memory_order_acquire);
            ready = done.load(std::memory_order_acquire);
        }
        return ready;
    };
    const std::function<void()> task = [&] {
        for (int32_t J0; (J0 = next.fetch_add(kPipe, std::memory_order_relaxed)) <= A.L;) {
            const int32_t J1 = std::min(A.L, J0 + kPipe - 1);
            int32_t top = J0;
            for (int32_t J = J0; J <= J1; ++J)
                top = std::min(top, A.Top(J));
            for (int32_t I = std::max(A.F, top); I < J0;) {
                const int32_t upto = std::min(wait_for(I), J0 - 1);
                Reduce_Columns(A, A, I, upto, J0, J1, s);
                I = upto + 1;
            }
            for (int32_t J = J0; J <= J1; ++J) {
                Reduce_Columns(A, A, J0, J - 1, J, J, s);
                Pivot_Column(A, J, D, s);
            }
            wait_for(J0 - 1);
            done.store(J1, std::memory_order_release);
            done.notify_all();
        }
    };
    pool->Run(task);
}

void Forward(double* v, const View& B, int32_t s) {
    for (int32_t I = B.F; I <= B.L; ++I) {
        const int32_t k0 = B.Top(I), k1 = std::min(I - 1, s);
        if (k1 < k0) continue;
        const double* colI = B.v + B.Diag(I) - I;
        v[I - 1] -= Dot(colI + k0, v + k0 - 1, k1 - k0 + 1);
    }
}

void Backward(double* v, const View& B, int32_t s) {
    for (int32_t I = B.L; I >= B.F; --I) {
        const int32_t k0 = B.Top(I), k1 = std::min(I - 1, s);
        const double x = v[I - 1];
        if (k1 < k0 || x == 0) continue;
        const double* colI = B.v + B.Diag(I) - I;
        for (int32_t k = k0; k <= k1; ++k)
            v[k - 1] -= colI[k] * x;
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
        Parallel_For(nrhs, [&](int j) {
            double* v = A + static_cast<size_t>(j) * rr;
            if (*mode == 4) {
                Forward(v, b, ss);
                if (b.L == rr)
                    for (int32_t k = 1; k <= ss; ++k)
                        v[k - 1] = D[k - 1] != 0 ? v[k - 1] / D[k - 1] : 0.0;
            } else {
                Backward(v, b, ss);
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
