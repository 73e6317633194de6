// Hinge module: element matrices and vectors on the regular and twin freedoms, node
// displacements and the friction query.
#include "hinges.h"

#include <objerr.h>

#include <cstring>
#include <vector>

namespace {

[[noreturn]] void fail() {
    static const char text[] = "Gelenk-Einbau";
    OBJERR(text, static_cast<int>(sizeof text - 1));
}

// Hinge record of an element node when its hinge applies to the kind, else null.
const Hinge_Record* hinge_of(int kind, int32_t node) {
    int32_t n = 0, nh = 0;
    const Hinge_Node* nodes = Hinge_Nodes(&n);
    const Hinge_Record* h = Hinge_Records(&nh);
    if (node < 0 || node >= n) {
        if (n == 0) return nullptr;
        fail();
    }
    if (!Hinge_Node_Active(kind, node)) return nullptr;
    int32_t idx = nodes[node].hinge;
    return idx >= 0 && idx < nh ? &h[idx] : nullptr;
}

// True when the node is hinged on every side (its released rotations belong to no element).
bool held_by_twins(int32_t node) {
    int32_t n = 0;
    const Hinge_Node* nodes = Hinge_Nodes(&n);
    return node >= 0 && node < n && (nodes[node].flags & 0x8) != 0;
}

// Packed upper triangle by columns (1-based i <= j at j (j - 1) / 2 + i).
double& at(double* K, int64_t i, int64_t j) {
    if (i > j) std::swap(i, j);
    return K[j * (j - 1) / 2 + i - 1];
}
double get(const double* K, int64_t i, int64_t j) {
    if (i > j) std::swap(i, j);
    return K[j * (j - 1) / 2 + i - 1];
}

// The f x f part of M (6 x 6) used for f freedoms per node.
void block_of(const double* M6, int32_t f, std::vector<double>& M) {
    M.assign(size_t(f) * f, 0.0);
    if (!M6) {
        for (int32_t i = 0; i < f; ++i)
            M[size_t(i) * f + i] = 1.0;
        return;
    }
    for (int32_t i = 0; i < f && i < 6; ++i)
        for (int32_t j = 0; j < f && j < 6; ++j)
            M[size_t(i) * f + j] = M6[6 * i + j];
}

} // namespace

extern "C" {

void Hinge_Expand_Matrix(int32_t* info, const int32_t* nodes, const double* K, double* out) {
    const int32_t kind = info[0], nkn = info[1], f = info[2];
    // Blocks: the element nodes, then one twin block per hinged node.
    std::vector<int32_t> source;  // node block each expanded block copies
    std::vector<const double*> M; // its projection (null: identity)
    std::vector<bool> twin;
    std::vector<const Hinge_Record*> hinge(nkn);
    for (int32_t i = 0; i < nkn; ++i) {
        hinge[i] = hinge_of(kind, nodes[i]);
        source.push_back(i);
        M.push_back(hinge[i] ? hinge[i]->P : nullptr);
        twin.push_back(false);
    }
    double S = 0;
    for (int32_t i = 0; i < nkn; ++i)
        if (hinge[i]) {
            source.push_back(i);
            M.push_back(hinge[i]->R);
            twin.push_back(true);
            for (int32_t d = 1; d <= f; ++d)
                S += get(K, int64_t(i) * f + d, int64_t(i) * f + d);
        }
    const int32_t B = static_cast<int32_t>(source.size());
    const int64_t n = int64_t(B) * f;
    std::memset(out, 0, sizeof(double) * size_t(n * (n + 1) / 2));
    std::vector<double> Mb, Mc, Kbc(size_t(f) * f), T(size_t(f) * f);
    for (int32_t b = 0; b < B; ++b) {
        for (int32_t c = b; c < B; ++c) {
            for (int32_t r = 0; r < f; ++r)
                for (int32_t s = 0; s < f; ++s)
                    Kbc[size_t(r) * f + s] =
                        get(K, int64_t(source[b]) * f + r + 1, int64_t(source[c]) * f + s + 1);
            bool plain = !M[b] && !M[c];
            if (!plain) {
                block_of(M[b], f, Mb);
                block_of(M[c], f, Mc);
                // T = Mb Kbc Mc^T
                for (int32_t r = 0; r < f; ++r)
                    for (int32_t s = 0; s < f; ++s) {
                        double v = 0;
                        for (int32_t p = 0; p < f; ++p)
                            for (int32_t q = 0; q < f; ++q)
                                v += Mb[size_t(r) * f + p] * Kbc[size_t(p) * f + q] *
                                     Mc[size_t(s) * f + q];
                        T[size_t(r) * f + s] = v;
                    }
            } else {
                T = Kbc;
            }
            if (twin[b] && b == c) {
                std::vector<double> P;
                block_of(hinge[source[b]]->P, f, P);
                double small = 1e-4 * S / (double(B) * f);
                for (size_t k = 0; k < T.size(); ++k)
                    T[k] += P[k] * small;
            } else if (!twin[b] && b == c && hinge[b] && held_by_twins(nodes[b])) {
                // Every side of the node takes its released rotations on its own twin.
                std::vector<double> R;
                block_of(hinge[b]->R, f, R);
                double small = 1e-4 * S / (double(B) * f);
                for (size_t k = 0; k < T.size(); ++k)
                    T[k] += R[k] * small;
            }
            for (int32_t r = 0; r < f; ++r)
                for (int32_t s = 0; s < f; ++s) {
                    int64_t i = int64_t(b) * f + r + 1, j = int64_t(c) * f + s + 1;
                    if (b == c && i > j) continue;
                    at(out, i, j) = T[size_t(r) * f + s];
                }
        }
    }
    info[3] = static_cast<int32_t>(n);
}

void Hinge_Split_Vector(int32_t* info, const int32_t* nodes, const double* v, double* out) {
    const int32_t kind = info[0], nkn = info[1], f = info[2];
    int32_t len = nkn * f;
    std::vector<double> M;
    for (int32_t i = 0; i < nkn; ++i) {
        const Hinge_Record* h = hinge_of(kind, nodes[i]);
        const double* vi = v + size_t(i) * f;
        if (!h) {
            for (int32_t r = 0; r < f; ++r)
                out[size_t(i) * f + r] = vi[r];
            continue;
        }
        block_of(h->P, f, M);
        for (int32_t r = 0; r < f; ++r) {
            double s = 0;
            for (int32_t q = 0; q < f; ++q)
                s += M[size_t(q) * f + r] * vi[q];
            out[size_t(i) * f + r] = s;
        }
        block_of(h->R, f, M);
        for (int32_t r = 0; r < f; ++r) {
            double s = 0;
            for (int32_t q = 0; q < f; ++q)
                s += M[size_t(q) * f + r] * vi[q];
            out[len + r] = s;
        }
        len += f;
    }
    info[3] = len;
}

void Hinge_Join_Vector(int32_t* info, const int32_t* nodes, const double* u, double* v) {
    const int32_t kind = info[0], nkn = info[1], f = info[2];
    int32_t n = 0;
    const Hinge_Node* rec = Hinge_Nodes(&n);
    std::vector<double> P, R, reg(f);
    for (int32_t i = 0; i < nkn; ++i) {
        const Hinge_Record* h = hinge_of(kind, nodes[i]);
        if (!h) continue;
        block_of(h->P, f, P);
        block_of(h->R, f, R);
        const double* ut = u + int64_t(rec[nodes[i]].extra_internal) * f;
        double* vi = v + size_t(i) * f;
        for (int32_t r = 0; r < f; ++r)
            reg[r] = vi[r];
        for (int32_t r = 0; r < f; ++r) {
            double s = 0;
            for (int32_t q = 0; q < f; ++q)
                s += P[size_t(q) * f + r] * reg[q] + R[size_t(q) * f + r] * ut[q];
            vi[r] = s;
        }
    }
}

void Hinge_Node_Displacement(const int32_t* node, const int32_t* external, const int32_t* f_,
                             const double* u, double* values) {
    int32_t n = 0, nh = 0;
    const Hinge_Node* rec = Hinge_Nodes(&n);
    const Hinge_Record* h = Hinge_Records(&nh);
    const int32_t v = *node, f = *f_;
    if (v < 0 || v >= n) return;
    const Hinge_Node& r = rec[v];
    if (r.hinge < 0 || r.hinge >= nh || r.partner < 1 || r.partner > n) return;
    const Hinge_Node& twin = (r.flags & 0x2) ? r : rec[r.partner - 1];
    if (!(twin.flags & 0x1000) || r.external != *external) return;
    std::vector<double> P, R, reg(values, values + f);
    block_of(h[r.hinge].P, f, P);
    block_of(h[r.hinge].R, f, R);
    const double* ut = u + int64_t(r.extra_internal) * f;
    for (int32_t k = 0; k < f; ++k) {
        double s = 0;
        for (int32_t q = 0; q < f; ++q)
            s += P[size_t(q) * f + k] * reg[q] + R[size_t(q) * f + k] * ut[q];
        values[k] = s;
    }
}
}
