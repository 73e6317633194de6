#include "febady.h"

#include "calcdisp.h"
#include "feasm.h"
#include "feba17.h"
#include "fedth.h"
#include "fedyl.h"
#include "feforce.h"
#include "feload.h"
#include "feretx.h"
#include "fevor.h"
#include "hio.h"
#include "lasrw.h"
#include "duvidev/h4909.h"

#include <units/units.h>
#include <vemolib.h>
#include <xgraf.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

Fe_Eigen_Results FE_EIGEN;

namespace {

void phase(int32_t code) {
    CALC_PHASE_DISPLAY(&code);
}

void write_reals(int32_t unit, int32_t rec, const std::vector<double>& v, int32_t tag) {
    int32_t zero = 0, n = static_cast<int32_t>(v.size());
    HIO_SEEK(&unit, &rec);
    HIO_WRITE_REALS(&unit, &rec, &zero, v.data(), &n, &tag);
}

void read_reals(int32_t unit, int32_t rec, std::vector<double>& v) {
    int32_t zero = 0, n = static_cast<int32_t>(v.size()), tag = 0;
    HIO_SEEK(&unit, &rec);
    HIO_READ_REALS(&unit, &rec, &zero, v.data(), &n, &tag);
}

// value right-aligned in width characters at column at, leading zeros blank, "*" when it does
// not fit.
void digits(std::string& s, size_t at, int32_t value, int32_t width) {
    std::string f = std::to_string(value);
    if (static_cast<int32_t>(f.size()) > width) f.assign(static_cast<size_t>(width), '*');
    s.replace(at, static_cast<size_t>(width), std::string(width - f.size(), ' ') + f);
}

} // namespace

std::string Fe_Eigenform_Title(int32_t d, float hz) {
    std::string t(30, ' ');
    digits(t, 0, d, 2);
    t.replace(2, 13, ".te Eigenform");
    const float whole = std::trunc(hz);
    if (whole > 999.0f) t.replace(20, 5, ">999 ");
    else digits(t, 20, static_cast<int32_t>(whole), 3);
    t.replace(25, 2, "Hz");
    return t;
}

void FEBADY(int32_t unit) {
    const Fe_General& g = FE_GEN;
    const int32_t neq = g.neq;
    int32_t p = g.nev, q = g.niv;
    Eigen_Counts(&p, &q);
    phase(18);
    {
        static const char text[] = "Dynamik-Massenmatrix";
        XPRTXT(text, static_cast<int>(sizeof text - 1));
    }
    {
        int32_t one = 1, lk = 0, nw = 0, type = 0, dg[5] = {}, rest = 0;
        FEBA17(&one, &lk, &nw, &type, dg, &rest);
    }
    // The 2q vector slots, three record numbers each, then the mass vector.
    std::vector<double> v(static_cast<size_t>(neq), 0.0), masse;
    const int32_t sb = HIO_RECORD_COUNT(&unit);
    for (int32_t s = 1; s <= 2 * q; ++s) {
        int32_t rec = sb + 3 * (s - 1), zero = 0, tag = 0;
        write_reals(unit, rec, v, s);
        for (int32_t r = rec + 1; r <= rec + 2; ++r) {
            HIO_SEEK(&unit, &r);
            HIO_WRITE_INTS(&unit, &r, &zero, nullptr, &zero, &tag);
        }
    }
    phase(8);
    FEDYL(masse);
    const int32_t szmass = HIO_RECORD_COUNT(&unit);
    write_reals(unit, szmass, masse, 2 * q + 1);

    // Every slot is a plain record at its first record number; the substitution works on its
    // own right-hand-side block, so both ways of reading a slot return the last vector written.
    Eigen_Store st;
    st.read_mass = [&](std::vector<double>& m) { read_reals(unit, szmass, m); };
    st.read_diag = [&](std::vector<double>& d) { read_reals(unit, FE_FACTOR.diagonal, d); };
    st.read_slot = [&](int32_t s, std::vector<double>& x) { read_reals(unit, sb + 3 * (s - 1), x); };
    st.write_slot = [&](int32_t s, const std::vector<double>& x) {
        write_reals(unit, sb + 3 * (s - 1), x, s);
    };
    st.solve = [](std::vector<double>& x) { Fe_Solve(x); };
    st.progress = [](int32_t it) {
        char text[16];
        std::snprintf(text, sizeof text, "Iteration %2d", it % 100);
        XPRTXT(text, static_cast<int>(std::strlen(text)));
    };
    const Eigen_Outcome out = Subspace_Eigen(st, neq, p, q);
    if (out.status == 508) {
        units::Write(90, "('#NO',i5,4i10)",
                     {units::val(int32_t(508)), units::val(int32_t(out.info[0])),
                      units::val(int32_t(out.info[1])), units::val(int32_t(out.info[2]))});
        int32_t no = 508;
        FEHLE1(&no);
    }
    if (out.status == 509) {
        units::Write(90, "('#NO',i5,i10,2E12.3)",
                     {units::val(int32_t(509)), units::val(int32_t(out.info[0])),
                      units::val(out.info[1]), units::val(out.info[2])});
        int32_t no = 509;
        FEHLE1(&no);
    }
    if (!out.converged) {
        units::Write(90, "('#NO',i5,i10,2E12.3)",
                     {units::val(int32_t(-507)), units::val(out.maxitr), units::val(out.rmax),
                      units::val(EIGTOL)});
        int32_t no = -507;
        FEHLE1(&no);
    }
    // A projected problem whose Jacobi solution ran out of sweeps gave vectors that the next
    // iteration had to mend; the count of such iterations is reported.
    if (out.jacobi_unconverged > 0) {
        units::Write(90, "('#NO',i5,2i10)",
                     {units::val(int32_t(-510)), units::val(out.jacobi_unconverged),
                      units::val(MAXSWP)});
        int32_t no = -510;
        FEHLE1(&no);
    }
    const int32_t szeigw = HIO_RECORD_COUNT(&unit);
    write_reals(unit, szeigw, out.eigv, 171);
    phase(-8);

    // Eigenvalues in the load-case value table; each becomes the frequency of its form below.
    float* table = Fe_Load_Case_Values();
    auto word = [&](int32_t k) -> float& {
        static float spare = 0.0f;
        return k >= 1 && k <= 1021 ? table[k - 1] : spare;
    };
    for (int32_t d = 1; d <= q; ++d)
        word(20 + 3 * q + d) = static_cast<float>(out.eigv[d - 1]);
    Fe_Eigen_Results& E = FE_EIGEN;
    E.lambda = out.eigv;
    E.hz.assign(static_cast<size_t>(q), 0.0f);
    E.gmass.assign(static_cast<size_t>(q), 0.0f);
    std::vector<double> x(static_cast<size_t>(neq)), F(x.size()), r;
    for (int32_t d = 1; d <= q; ++d) {
        const float lambda = word(20 + 3 * q + d);
        const float hz = static_cast<float>(std::sqrt(double(lambda)) / (2.0 * std::numbers::pi));
        const std::string title = Fe_Eigenform_Title(d, hz);
        std::memcpy(FE_LOAD_CASE_TITLE, title.data(), 30);
        Calc_Set_Load_Case(d, 0, FE_LOAD_CASE_TITLE);
        phase(8);
        read_reals(unit, sb + 3 * (d - 1), x);
        read_reals(unit, szmass, masse);
        double G = 0.0;
        for (int32_t k = 0; k < neq; ++k) {
            G += masse[k] * x[k] * x[k];
            F[k] = lambda * x[k] * masse[k];
        }
        E.hz[d - 1] = hz;
        E.gmass[d - 1] = static_cast<float>(G);
        word(20 + 4 * q + d) = static_cast<float>(G);
        word(20 + 3 * q + d) = hz;
        write_reals(unit, sb + 3 * (q + d - 1), F, 2 * q + 1);
        // The residual lambda M x - K x: zero at the free freedoms, the support reactions of
        // the form with reversed sign at the supported ones, as for a load case.
        Fe_Residual(x, F, r);
        write_reals(unit, FE_DBREC.last, r, 7);
        Fe_Element_Results(d, x);
        units::Write(21, "(//'#CONTENTS'/' ',i2,'.te Eigenfrequenz')", {units::val(d)});
        units::Write(21, "(//'#SHOWTABLE'/' 1 0 0'/' ',i2,'.te Eigenfrequenz',f8.2,' Hz'/' 0 0 0 0')",
                     {units::val(d), units::val(hz)});
        Fe_Node_Results(d, x, r, true);
        Fe_Layer_Case& c = FE_LAYER_CASE;
        c.lf = d;
        c.first = d == 1;
        c.eigen = true;
        c.hz = hz;
        std::memcpy(c.title, title.data(), 30);
        c.title[30] = '\0';
        const int32_t control = unit, area = 0, minus = -1;
        FEDTH(&control, &area, &d, &minus);
        phase(-8);
    }
    const int32_t mode0 = 0;
    SAVE_PROGRAM_STATE(&mode0);
    phase(-18);
}
