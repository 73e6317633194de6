// Deflection check of timber members.
#include "vemoextr/members/timberdefl.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/members/stmcheck.h"
#include "vemoextr/members/timbercheck.h"

#include <algorithm>
#include <cmath>

namespace {

const char ARROW[] = "\x88";

} // namespace

extern "C" {

// Flags 0 selects no kind, so a record left at these defaults makes Timber_Deflection_Ratios
// return 0. The divisors are ordered instantaneous, final, net, the same order as the index part
// there; both lengths start at 1 m.
void Timber_Deflection_Defaults(Timber_Deflection_Record* r) {
    *r = Timber_Deflection_Record{0, 1.0, {300.0, 200.0, 200.0}, 0.0, 1.0, {300.0, 200.0, 200.0}, 0.0};
}

// Evaluates one kind per call. The bits are tested in the order instantaneous, final, net, and the
// first one set wins, so a caller who wants several kinds must call once for each. When no bit is
// set, out stays untouched.
int Timber_Deflection_Ratios(const double* w, const Timber_Deflection_Record* rec, Timber_Deflection_Result* out) {
    if (!out || !w || !rec) return 0;
    int part, kind;
    int32_t bit;
    double fallback;
    if (rec->flags & TIMBER_DEFL_INSTANT) part = 0, kind = 1024, bit = TIMBER_DEFL_INSTANT, fallback = 300.0;
    else if (rec->flags & TIMBER_DEFL_FINAL) part = 1, kind = 2048, bit = TIMBER_DEFL_FINAL, fallback = 200.0;
    else if (rec->flags & TIMBER_DEFL_NET) part = 2, kind = 8192, bit = TIMBER_DEFL_NET, fallback = 200.0;
    else return 0;
    const bool nOnly = (rec->flags & TIMBER_NOT_BIAXIAL) != 0;
    // A divisor of zero or less falls back to the default of the kind, which keeps the required
    // deflection finite.
    const double divM = rec->divM[part] > 0.0 ? rec->divM[part] : fallback;
    const double divN = rec->divN[part] > 0.0 ? rec->divN[part] : fallback;
    // Precamber counts in the net kind alone and is converted from cm to mm to match w.
    out->w0m = part == 2 ? 10.0 * rec->w0m : 0.0;
    out->w0n = part == 2 ? 10.0 * rec->w0n : 0.0;
    out->wm = w[1];
    out->wn = w[2];
    // Length in m to mm: L_v = 6 m with divisor 300 requires 20 mm.
    out->wreqm = 1000.0 * rec->Lvm / divM;
    out->wreqn = 1000.0 * rec->Lvn / divN;
    // The signed precamber is subtracted before the absolute value is taken: w = 15 mm gives 5 mm
    // with w0 = 10 mm, but 25 mm with w0 = -10 mm. Without biaxial bending the m ratio is 0 and n
    // governs alone.
    out->ratiom = nOnly ? 0.0 : std::fabs(out->wm - out->w0m) / out->wreqm;
    out->ration = std::fabs(out->wn - out->w0n) / out->wreqn;
    out->ratio = std::max(out->ratiom, out->ration);
    out->code = (nOnly ? 0x3000000 : 0x1000000) | bit;
    // Bit 1 stands for direction m and bit 2 for n; the detail text of Timber_Deflection_Check
    // reads them to choose its terms.
    out->direction = bit | 2 | (nOnly ? 0 : 1);
    return kind;
}

// Turns member options and raw deflections into one evaluated record: scale u to w, overlay the
// options on the defaults, let Timber_Deflection_Ratios compute, then print. The results are
// cleared before the arguments are tested, so a refused call leaves zeros instead of old values.
int Timber_Deflection_Check(const Timber_Member* member, const Timber_Options* o, int32_t flags,
                            const double* u, Timber_Deflection_Result* out, int32_t* direction) {
    if (out) *out = Timber_Deflection_Result{};
    if (direction) *direction = 0;
    if (!(flags & (TIMBER_DEFL_INSTANT | TIMBER_DEFL_FINAL | TIMBER_DEFL_NET)) || !member || !o || !u || !out)
        return 0;
    // The axis symbols are shared state; they are reset before being read below and once more
    // before returning, so the next text does not depend on this one.
    Reset_Timber_Axis_Symbols();
    const Timber_Code_Block& b = (flags & TIMBER_EN1995) ? o->en : o->din;
    double w[3] = {u[0], u[1], u[2]};
    // Zero means no factor and leaves w equal to u. With 1.3, u = 13 mm becomes w = 10 mm; the
    // text prints both.
    if (b.gammaEMod != 0.0f)
        for (double& x : w) x /= b.gammaEMod;
    Timber_Deflection_Record rec;
    Timber_Deflection_Defaults(&rec);
    rec.flags = flags;
    // Options that are zero or negative count as not given and leave the default length or divisor
    // in place.
    if (b.Lvm > 0.0f) rec.Lvm = b.Lvm;
    if (b.Lvn > 0.0f) rec.Lvn = b.Lvn;
    for (int i = 0; i < 3; ++i) {
        if (b.divM[i] > 0.0f) rec.divM[i] = b.divM[i];
        if (b.divN[i] > 0.0f) rec.divN[i] = b.divN[i];
    }
    const int mode = int(b.precamberMode);
    const double p = b.precamber;
    // Modes 1 and 2 enter the precamber with negative sign in n and m, modes 3 and 4 with positive
    // sign. Another mode leaves it 0. The value stays in cm here; Timber_Deflection_Ratios
    // converts it.
    if (mode == 1) rec.w0n = -p;
    else if (mode == 2) rec.w0m = -p;
    else if (mode == 3) rec.w0n = p;
    else if (mode == 4) rec.w0m = p;

    const bool nOnly = (flags & TIMBER_NOT_BIAXIAL) != 0;
    const char* m = Timber_Axis_Symbol(2);
    const char* n = Timber_Axis_Symbol(3);
    FILE* f = Detail_List_File();
    const char* in = Detail_Indent();
    if (f) {
        if (nOnly)
            std::fprintf(f, "%sDurchbiegung:  u\xCE\\%s\xCEr = %.2f mm  %s  w\xCE\\%s\xCEr = %.2f mm\n", in, n, u[2], ARROW, n, w[2]);
        else
            std::fprintf(f, "%sDurchbiegungen in mm:  u\xCE\\%s\xCEr = %.2f,  u\xCE\\%s\xCEr = %.2f  %s  w\xCE\\%s\xCEr = %.2f,  w\xCE\\%s\xCEr = %.2f\n",
                         in, m, u[1], n, u[2], ARROW, m, w[1], n, w[2]);
    }
    // Runs whether or not a detail list is open. The entry test guarantees one kind bit, so kind
    // is not 0 here.
    const int kind = Timber_Deflection_Ratios(w, &rec, out);
    if (f) {
        std::fprintf(f, "%s", in);
        const bool net = (out->direction & TIMBER_DEFL_NET) != 0;
        auto part = [&](const char* d, double wd, double w0, double req, double ratio, bool last) {
            if (net) {
                std::fprintf(f, "|w\xCE\\%s\xCEr-w\xCE\\0,%s\xCEr|/w\xCE\\%s,req\xCEr = ", d, d, d);
                // A negative precamber is put in parentheses so that the difference stays
                // readable, as in |15.00-(-10.00)|.
                std::fprintf(f, w0 < 0.0 ? "|%.2f-(%.2f)|/%.2f = %.2f" : "|%.2f-%.2f|/%.2f = %.2f", wd, w0, req, ratio);
            } else {
                std::fprintf(f, "|w\xCE\\%s\xCEr|/w\xCE\\%s,req\xCEr = |%.2f|/%.2f = %.2f", d, d, wd, req, ratio);
            }
            if (!last) std::fprintf(f, ",  ");
        };
        // The m term can never be the last one, because the direction word always contains n.
        if (out->direction & 1) part(m, out->wm, out->w0m, out->wreqm, out->ratiom, false);
        if (out->direction & 2) part(n, out->wn, out->w0n, out->wreqn, out->ration, true);
        std::fprintf(f, "\n");
    }
    Reset_Timber_Axis_Symbols();
    if (direction) *direction = out->direction;
    // The added bit marks a check that was carried out: the final kind gives 2048 + 0x100000 =
    // 0x100800.
    return kind + 0x100000;
}

// Maps the output kind to one kind bit, provided its option is switched on. Any other combination
// passes no bit, and Timber_Deflection_Check then clears out and returns 0. Without options the
// function returns earlier and out keeps its old content.
int Timber_Deflection_Check_2008(const double* deflections, const Timber_Member* member, const Timber_Options* o,
                                 int32_t outputKind, int deflectionKind, Timber_Deflection_Result* out, int biaxial) {
    if (!o) return 0;
    int32_t flags = biaxial ? 0 : TIMBER_NOT_BIAXIAL;
    if (outputKind == 122 && o->din.deflection[0] != 0.0f) {
        if (deflectionKind == 1) flags |= TIMBER_DEFL_INSTANT;
        else if (deflectionKind == 2) flags |= TIMBER_DEFL_FINAL;
    } else if (outputKind == 123 && o->din.deflection[1] != 0.0f) {
        flags |= TIMBER_DEFL_NET;
    }
    return Timber_Deflection_Check(member, o, flags, deflections, out, nullptr);
}

int Timber_Deflection_Check_EC5(const double* deflections, const Timber_Member* member, const Timber_Options* o,
                                int32_t outputKind, int deflectionKind, int32_t requested,
                                Timber_Deflection_Result* out, int32_t* direction, int biaxial) {
    if (!o) return 0;
    int32_t flags = TIMBER_EN1995 | (biaxial ? 0 : TIMBER_NOT_BIAXIAL);
    if (outputKind == 222 && o->en.deflection[0] != 0.0f && deflectionKind >= 1 && deflectionKind <= 3) {
        // Relies on the three kind bits being consecutive: kind 3 gives 0x1000 << 2 = 0x4000, the
        // net bit. The caller must also have that bit in requested, otherwise no check runs.
        const int32_t bit = TIMBER_DEFL_INSTANT << (deflectionKind - 1);
        if (requested & bit) flags |= bit;
    }
    return Timber_Deflection_Check(member, o, flags, deflections, out, direction);
}

} // extern "C"
