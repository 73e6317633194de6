// Input opening and the switch blocks of the system data.
#include "feop.h"

#include "febahp.h"
#include "fevor.h"
#include "hio.h"
#include "lasrw.h"
#include "soilbed.h"
#include "soilkern.h"

#include <datnm1.h>
#include <vemolib.h>

#include <units/units.h>
#include <vemowin/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

Fe_Input FE_INP;

namespace {

constexpr int kIn = 5;

bool open_text(int unit, const std::string& name, units::Status status) {
    units::Open_Spec spec;
    spec.file = name;
    spec.status = status;
    spec.form = units::Form::Formatted;
    return units::Open(unit, spec) == units::Ok;
}

// Ends the run for soil layers that give no usable soil: message 2136 with the layer count and
// the layer (0 for the whole record), after the reason.
[[noreturn]] void soil_refused(int32_t count, int32_t layer, const char* why) {
    units::Write(90, "('#TX',/,a)", {units::val(std::string_view(why))});
    units::Write(90, "('#NO',i5,4i10)",
                 {units::val(int32_t(2136)), units::val(count), units::val(layer)});
    int32_t no = 2136;
    FEHLE1(&no);
    std::abort(); // FEHLE1 ends the run
}

} // namespace

void Feop_Read_Ste() {
    Fe_Input& in = FE_INP;
    // A run starts without soil layers and without bedding from the soil.
    Soil_Kernel_Clear();
    Soil_Bedding_Clear();
    if (!Fe_Find_Block("$STE", 0)) return;
    int32_t row = 0;
    for (;;) {
        int32_t t = 0;
        if (units::Read(kIn, "*", {units::ref(t)}) != units::Ok || t < 0) return;
        if (t == 2) {
            int32_t n = 0;
            // A soil record that breaks off would leave the bedding of the input in place of
            // the soil's: it ends the run like one without layers.
            if (units::Read(kIn, "*", {units::ref(n)}) != units::Ok)
                soil_refused(0, 0, "Bodenschichten: Anzahl nicht lesbar");
            // Without layers every settlement and modulus would be 0: bedded elements would
            // lose their bedding silently.
            if (n < 1) soil_refused(n, 0, "Bodenschichten: keine Schicht angegeben");
            SOIL_INPUT_BEGIN(&n);
            in.soil_count = 0;
            for (int32_t k = 0; k < n; ++k) {
                int32_t layer = 0;
                float v[3] = {};
                if (units::Read(kIn, "*",
                                {units::ref(layer), units::ref(v[0]), units::ref(v[1]),
                                 units::ref(v[2])}) != units::Ok) {
                    char why[60];
                    std::snprintf(why, sizeof why, "Bodenschicht %d nicht lesbar", k + 1);
                    soil_refused(n, k + 1, why);
                }
                if (in.soil_count < 100) {
                    in.soil_layer[in.soil_count] = layer;
                    std::copy(v, v + 3, in.soil_values[in.soil_count]);
                    ++in.soil_count;
                }
                // The first number is the layer kind: 1 (E, nu, h), 2 (Es, nu, h). A layer the
                // soil cannot take would make the settlements meaningless.
                if (!SOIL_INPUT_LAYER(&layer, v)) {
                    char why[100];
                    std::snprintf(why, sizeof why,
                                  "Bodenschicht %d: Art %d, Modul nicht positiv oder "
                                  "Querdehnzahl negativ",
                                  k + 1, layer);
                    soil_refused(n, k + 1, why);
                }
            }
            SOIL_INPUT_END();
            // Layers without thickness leave no soil to settle either.
            if (!Soil_Kernel_State().finalised)
                soil_refused(n, 0, "Bodenschichten: Gesamtdicke nicht positiv");
            in.ste[4 * 20 + 0] = 1.0f;
            in.ste_last_type = 2;
            return;
        }
        // Any other type: the same record again as the type and five values.
        units::Backspace(kIn);
        float v[5] = {};
        if (units::Read(kIn, "*",
                        {units::ref(t), units::ref(v[0]), units::ref(v[1]), units::ref(v[2]),
                         units::ref(v[3]), units::ref(v[4])}) != units::Ok)
            return;
        ++row;
        // The table keeps 20 rows; further rows only set the last type.
        if (row <= 20)
            for (int k = 0; k < 5; ++k)
                in.ste[k * 20 + row - 1] = v[k];
        in.ste_rows = std::min(row, 20);
        in.ste_last_type = t;
    }
}

void Feop_Read_Drp() {
    Fe_Input& in = FE_INP;
    std::fill(std::begin(in.drp), std::end(in.drp), uint8_t(1));
    if (!Fe_Find_Block("$DRP", 0)) return;
    Fe_Read_Ranges(10000, [&](int32_t i) { in.drp[i] = 0; });
}

void Feop_Read_Extpos() {
    Fe_Input& in = FE_INP;
    for (int32_t k = 0; k <= 10000; ++k)
        in.extpos[k] = k;
    if (!Fe_Find_Block("EXTPOS", 0)) return;
    int32_t n = 0;
    if (units::Read(kIn, "*", {units::ref(n)}) != units::Ok) return;
    n = std::min(n, 10000);
    for (int32_t k = 1; k <= n; ++k) {
        int32_t v = 0;
        if (units::Read(kIn, "*", {units::ref(v)}) != units::Ok) return;
        in.extpos[k] = v;
    }
}

namespace {

void words_from_text(int32_t* w, int32_t n, std::string_view t) {
    for (int32_t k = 0; k < n; ++k) {
        unsigned char c[4] = {' ', ' ', ' ', ' '};
        for (int b = 0; b < 4; ++b) {
            size_t i = size_t(4 * k + b);
            if (i < t.size()) c[b] = static_cast<unsigned char>(t[i]);
        }
        std::memcpy(&w[k], c, 4);
    }
}

} // namespace

void Feop_Remove_Scratch(bool keep_tables) {
    // The units may already be closed by the end of the program: remove the files by name.
    // After a normal end the table file stays: it holds the print tables of the load cases
    // (node results, equilibrium check), since the print protocol itself is deleted.
    if (keep_tables) {
        if (units::Is_Open(21)) units::Close(21, false);
    } else {
        if (units::Is_Open(21)) units::Close(21, true);
        if (!FE_INP.scratch21.empty()) plat::Remove_File(FE_INP.scratch21);
    }
    if (units::Is_Open(22)) units::Close(22, true);
    if (!FE_INP.scratch22.empty()) plat::Remove_File(FE_INP.scratch22);
}

void Fe_State_Area(int32_t record, int32_t* w, int32_t n) {
    const Fe_General& g = FE_GEN;
    const Fe_Input& in = FE_INP;
    std::fill(w, w + n, 0);
    auto put = [&](std::initializer_list<int32_t> v) {
        int32_t k = 0;
        for (int32_t x : v)
            if (k < n) w[k++] = x;
    };
    auto f2i = [](float f) {
        int32_t i;
        std::memcpy(&i, &f, 4);
        return i;
    };
    switch (record) {
    case 1:
    case 2:
    case 3: {
        int32_t ptr[83], dim[83], unit[83];
        Fe_Pack_Words(ptr, dim, unit);
        const int32_t* src = record == 1 ? ptr : record == 2 ? dim : unit;
        std::copy(src, src + std::min(n, 83), w);
        break;
    }
    case 4: {
        // Element-type selection: type code, F(1..12), K(1..6), G(1..6), CST count and switch,
        // drilling switch, epsilon, D(1..6) as pairs of words.
        int32_t k = 0;
        w[k++] = g.eltype;
        for (int i = 1; i <= 12; ++i)
            w[k++] = g.F[i];
        for (int i = 1; i <= 6; ++i)
            w[k++] = g.K[i];
        for (int i = 1; i <= 6; ++i)
            w[k++] = g.G[i];
        w[k++] = g.cst_count;
        w[k++] = g.cst_switch;
        w[k++] = g.drilling;
        w[k++] = f2i(g.eps);
        for (int i = 1; i <= 6; ++i) {
            std::memcpy(&w[k], &g.D[i], 8);
            k += 2;
        }
        words_from_text(w + k, 2, std::string_view(g.formulation, 5));
        break;
    }
    case 5:
        put({in.einf, in.two_d});
        break;
    case 6:
        put({g.rec_len,     g.nele,           g.rec_per_block,
             g.block_len,   g.nblocks,        g.first_block_record,
             g.block_unit,  g.block_start,    g.int_end,
             g.real_start,  FE_MEM.inf000,    FE_MEM.infend,
             FE_MEM.kspele, FE_MEM.free_mark, FE_MEM.first,
             FE_MEM.length, FE_MEM.first2,    FE_MEM.length2,
             FE_MEM.last,   in.result_switch});
        break;
    case 7: {
        std::string kw =
            std::string(g.kw_lftx, 4) + std::string(g.kw_sumv, 4) + std::string(g.kw_last, 4);
        words_from_text(w, 3, kw);
        w[3] = g.pass_code;
        w[4] = g.result_mode;
        w[5] = g.nit_value;
        break;
    }
    case 8: {
        int32_t k = 0;
        w[k++] = g.max_iter;
        w[k++] = g.min_iter;
        w[k++] = g.xiter_switch;
        w[k++] = g.dynamics;
        w[k++] = g.cracked_options;
        for (double d : {g.tol[0], g.tol[1], g.limit_l2, g.limit_l1, g.further, g.xyztol}) {
            std::memcpy(&w[k], &d, 8);
            k += 2;
        }
        break;
    }
    case 9:
        put({f2i(FE_MEM.fig_last), f2i(FE_MEM.fig_first2), f2i(FE_MEM.ribyte), f2i(FE_MEM.rrbyte)});
        words_from_text(w + 4, 2, std::string_view(FE_MEM.version, 8));
        words_from_text(w + 6, 2, std::string_view(FE_MEM.platform, 8));
        break;
    case 10: {
        int32_t k = 0;
        for (int32_t v : {g.iefg,  g.lefg,   g.nefg_systems, g.knot,  g.iexk,  g.konn,    g.mht,
                          g.maxa,  g.fest,   g.koor,         g.dick,  g.cw,    g.db_end,  g.ipsum,
                          g.lpsum, g.inwobj, g.nnwobj,       g.irand, g.lrand, g.iscratch})
            if (k < n) w[k++] = v;
        break;
    }
    case 11: {
        // Print flags of "$DRP", the external position numbers and the "$STE" table.
        int32_t k = 0;
        for (int i = 1; i <= 10000 && k < n; ++i)
            w[k++] = in.drp[i];
        for (int i = 1; i <= 10000 && k < n; ++i)
            w[k++] = in.extpos[i];
        for (int i = 0; i < 100 && k < n; ++i)
            w[k++] = f2i(in.ste[i]);
        if (k < n) w[k++] = in.ste_last_type;
        if (k < n) w[k++] = in.soil_count;
        for (int i = 0; i < in.soil_count && k + 3 < n; ++i) {
            w[k++] = in.soil_layer[i];
            for (int j = 0; j < 3; ++j)
                w[k++] = f2i(in.soil_values[i][j]);
        }
        break;
    }
    case 13: {
        for (int i = 1; i <= 83 && i - 1 < n; ++i)
            w[i - 1] = g.test_flags[i];
        break;
    }
    case 14: {
        const float* t = Fe_Load_Case_Values();
        for (int32_t k = 0; k < n && k < 1021; ++k)
            w[k] = f2i(t[k]);
        break;
    }
    default:
        // Records 12 and 15 hold the areas of the load and result phases; they stay zero
        // until those phases fill them.
        break;
    }
}

extern "C" {

void FEOP(int32_t* result, const int32_t* mode) {
    (void)mode;
    Fe_Input& in = FE_INP;
    in.einf = 0;
    in.two_d = 0;
    in.result_switch = 0;
    std::fill(std::begin(in.ste), std::end(in.ste), 0.0f);
    in.ste_last_type = 0;
    in.ste_rows = 0;
    in.soil_count = 0;
    DATNM1_RESET();

    // The system data.
    char name[25];
    std::memset(name, ' ', sizeof name);
    char label[1] = {' '};
    int32_t index = 1, length = 0;
    GETFIL(label, &index, name, &length, 1, 25);
    in.name.assign(name, static_cast<size_t>(std::clamp(length, 0, 25)));
    while (!in.name.empty() && in.name.back() == ' ')
        in.name.pop_back();
    if (!open_text(kIn, in.name, units::Status::Old)) {
        units::Write(90, "(A,A)", {units::val(std::string_view("#NO 9903 ")), units::val(in.name)});
        int32_t code = 9903;
        FEHLE1(&code);
    }
    int32_t u5 = 5;
    DATNM1_SET(&u5, in.name.c_str(), static_cast<int32_t>(in.name.size()));
    in.id4 = in.name.substr(0, std::min<size_t>(4, in.name.size()));
    in.id6 = in.name.substr(0, std::min<size_t>(6, in.name.size()));

    in.scratch22 = in.id4 + "U022.TMP";
    open_text(22, in.scratch22, units::Status::Unknown);

    // Names of the data-base and load-record files. They are built without a drive prefix:
    // the files belong in the component folder, the current directory.
    in.name10 = in.id6 + "10";
    in.name11 = in.id6 + "11";
    int32_t u10 = 10, u11 = 11;
    DATNM1_SET(&u10, in.name10.c_str(), static_cast<int32_t>(in.name10.size()));
    DATNM1_SET(&u11, in.name11.c_str(), static_cast<int32_t>(in.name11.size()));
    VFILE_DELETE(in.name10.c_str(), static_cast<int32_t>(in.name10.size()));
    VFILE_DELETE(in.name11.c_str(), static_cast<int32_t>(in.name11.size()));

    FEVOR();

    int32_t mode2 = 2, caller = 0;
    HIO_OPEN(&u10, &mode2, &caller);
    LASRW_OPEN(in.name11.c_str(), &u11, static_cast<int32_t>(in.name11.size()));
    int32_t zero = 0;
    SAVE_PROGRAM_STATE(&zero);

    in.scratch21 = in.id4 + "dy3d.tmp";
    open_text(21, in.scratch21, units::Status::Unknown);

    in.einf = Fe_Find_Block("EINF", 0) ? 1 : 0;
    in.two_d = Fe_Find_Block("$-2D", 0) ? 1 : 0;
    in.result_switch = 1;

    Feop_Read_Ste();
    Feop_Read_Drp();
    Feop_Read_Extpos();
    *result = 0;
}
}
