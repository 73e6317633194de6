// The global bridge design options and their files.
#include "kwint/btnkwint2/bridgeopt.h"

#include <string>

#include "kwint/app/kwmain.h"
#include "qrnlib/workfile.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadselect.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/loads/actfactors.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

// Keeps the one set of bridge design options of the open component, moves it to and from its
// section of the model file, and copies it to the combination-factor library. The record starts
// with the defaults; reading sets them again before it fills in the values of the file, then
// passes the result to the library. Editors change the record through the reference from
// Bridge_Options and must call Hand_Bridge_Options_To_Library afterwards, because the library
// works on a copy. Writer and Read_Body share one order of unnamed values, so a new value needs a
// place in both, a higher Section_Version and a version test in Read_Body.
constexpr int Section_Version = 8;

Bridge_Global_Options Make_Defaults() {
    Bridge_Global_Options o{};
    o.Bridge_Type = 0;
    o.Stress_Section_Normal_Force = 0;
    o.Stress_Section_Moment = 1;
    const int kinds[6] = {2, 5, 5, 5, 1, 2};
    // Six kinds are listed, the other fourteen are 5.
    for (int k = 0; k < 20; ++k)
        o.Stress_Section_Kind[k] = k < 6 ? kinds[k] : 5;
    const double gc[4] = {1.50, 1.30, 1.50, 1.50}, gs[4] = {1.15, 1.00, 1.15, 1.15};
    for (int k = 0; k < 4; ++k)
        o.Gamma_C[k] = gc[k], o.Gamma_S[k] = gs[k];
    const double road[12] = {1.35, 1.00, 1.50, 1.00, 1.00, 1.00, 1.50, 0.00, 1.35, 0.00, 1.50, 0.00};
    const double rail[12] = {1.35, 1.00, 1.50, 1.00, 1.00, 1.50, 1.45, 0.00, 1.35, 0.00, 1.50, 0.00};
    const double acc[12] = {1.00, 1.00, 0.00, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00};
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 12; ++c) {
            // Types 0 and 1 share the road values. The railway differs from them in column 5 (1.50
            // for 1.00) and column 6 (1.45 for 1.50); the accidental row is the same for the three
            // types.
            o.Action_Safety_Factors[t][0][c] = t == 2 ? rail[c] : road[c];
            o.Action_Safety_Factors[t][1][c] = acc[c];
        }
    // Column 11 is wind and column 12 temperature. The psi sheet does not edit the cell of row 0,
    // column 12: psi0 of temperature is edited in Psi0_Temperature.
    const double psi[3][4][13] = {
        {{0.75, 0.40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.50, 0.80},
         {0.75, 0.40, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.50, 0.60},
         {0.20, 0.20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.50},
         {0.80, 0.80, 0.80, 0, 0.80, 0, 0, 0, 0, 0, 0, 0.60, 0.80}},
        {{0.40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0.40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.50, 0.60},
         {0.20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.50},
         {0.80, 0, 1.00, 0, 0.80, 0, 0, 0, 0, 0, 0, 0.60, 0.80}},
        {{0.80, 0.80, 0, 1.00, 1.00, 0.80, 0.80, 0.80, 0.80, 0.80, 0.80, 0.90, 0.80},
         {0.80, 0.80, 0.80, 0, 0.80, 0.50, 0.80, 0.50, 0.80, 0.70, 0.60, 0.50, 0.60},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.50},
         {1.00, 1.00, 1.00, 0, 1.00, 0.80, 1.00, 1.00, 1.00, 1.00, 1.00, 0.60, 0.80}}};
    for (int t = 0; t < 3; ++t)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 13; ++c)
                o.Combination_Factors[t][r][c] = psi[t][r][c];
    // Indexed by bridge type, first for ultimate checks (0 to 2), then for serviceability (3 to
    // 5): the railway has 0.80 at 2 and 0.00 at 5.
    const double psi0t[6] = {0.80, 0.80, 0.80, 0.00, 0.00, 0.00};
    for (int k = 0; k < 6; ++k)
        o.Psi0_Temperature[k] = psi0t[k];
    o.Loaded_Tracks = 1;
    o.Psi1_Tracks[0] = 0.80, o.Psi1_Tracks[1] = 0.70, o.Psi1_Tracks[2] = 0.60;
    // The two upper values come first, then the two lower ones; index k and index 2 + k belong to
    // the same kind of bond, so 1.05 goes with 0.95 and 1.10 with 0.90.
    o.Prestress_Scatter[0] = 1.05, o.Prestress_Scatter[1] = 1.10;
    o.Prestress_Scatter[2] = 0.95, o.Prestress_Scatter[3] = 0.90;
    o.Relaxation_Approach = 2;
    o.Reduction_Settlement = 0.60;
    o.Reduction_Temperature = 0.60;
    o.Reduction_Other = 1.00;
    o.Stress_Strain_Line = 2;
    o.E_Modulus_Mode = 1;
    o.E_Modulus_Value = 10.00;
    return o;
}

Bridge_Global_Options record = Make_Defaults();

constexpr const char* Read_Failed = "Fehler beim Einlesen der globalen Einstellungen!";

// The record as the combination-factor library keeps it.
void Hand_To_Combination_Factors(const Bridge_Global_Options& o) {
    Bridge_Factor_Settings s{};
    s.bridge_type = o.Bridge_Type;
    s.design_options[0] = o.Stress_Section_Normal_Force;
    s.design_options[1] = o.Stress_Section_Moment;
    // The kinds follow the two section options, so kind 0 lands at 2 and kind 19 at 21.
    for (int k = 0; k < 20; ++k)
        s.design_options[2 + k] = o.Stress_Section_Kind[k];
    for (int k = 0; k < 4; ++k)
        s.material_factors[k] = o.Gamma_C[k], s.material_factors[4 + k] = o.Gamma_S[k];
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 12; ++c) {
            // The library keeps both situations in one row of 24: S/V in 0 to 11, accidental in 12
            // to 23. Accidental traffic, column 6 here, is found at 18 there.
            s.gamma[t][c] = o.Action_Safety_Factors[t][0][c];
            s.gamma[t][12 + c] = o.Action_Safety_Factors[t][1][c];
        }
    for (int t = 0; t < 3; ++t)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 13; ++c)
                s.psi[t][r][c] = o.Combination_Factors[t][r][c];
    for (int k = 0; k < 3; ++k) {
        s.psi0_T[k] = o.Psi0_Temperature[k];
        s.psic_T[k] = o.Psi0_Temperature[3 + k];
        s.alpha[k] = o.Psi1_Tracks[k];
    }
    // The members named spare are not free: each one set here carries a value of the record.
    s.spare_a = o.Loaded_Tracks;
    for (int k = 0; k < 4; ++k)
        s.scatter[k] = o.Prestress_Scatter[k];
    s.spare_b = o.Relaxation_Approach;
    s.k_S = o.Reduction_Settlement;
    s.k_T = o.Reduction_Temperature;
    s.spare_c = o.Reduction_Other;
    s.spare_d = o.Stress_Strain_Line;
    s.spare_e = o.E_Modulus_Mode;
    s.spare_f = o.E_Modulus_Value;
    Set_Bridge_Factor_Settings(s);
}

bool Read_Int(FILE* f, int32_t* v) {
    int x = 0;
    // Reading goes through a plain int, the type that %d needs, and leaves *v untouched when
    // nothing parses.
    if (std::fscanf(f, "%d", &x) != 1) return false;
    *v = x;
    return true;
}
bool Read_Double(FILE* f, double* v) {
    return std::fscanf(f, "%lf", v) == 1;
}

// Reads the section after its key line; false where a value does not parse (the values read so
// far stay).
bool Read_Body(FILE* f, int version, Bridge_Global_Options& o) {
    Bridge_Global_Options& r = o;
    // The order is that of the file, not of the struct: the relaxation approach comes fourth.
    // fscanf skips blanks and line ends alike, so the count and order of values matter and the
    // line breaks do not.
    if (!Read_Int(f, &r.Bridge_Type) || !Read_Int(f, &r.Stress_Section_Normal_Force) ||
        !Read_Int(f, &r.Stress_Section_Moment) || !Read_Int(f, &r.Relaxation_Approach) ||
        !Read_Double(f, &r.Reduction_Settlement) || !Read_Double(f, &r.Reduction_Temperature))
        return false;
    if (version >= 2 && !Read_Double(f, &r.Reduction_Other)) return false;
    if (version >= 5 && (!Read_Int(f, &r.Stress_Strain_Line) || !Read_Int(f, &r.E_Modulus_Mode) ||
                         !Read_Double(f, &r.E_Modulus_Value)))
        return false;
    // Files up to version 4 have no stress-strain line and get 1, not the default 2 that the
    // record already holds.
    if (version <= 4) r.Stress_Strain_Line = 1;
    if (r.Relaxation_Approach < 1 || r.Relaxation_Approach > 4) r.Relaxation_Approach = 4;
    if (version >= 3)
        for (double& v : r.Psi0_Temperature)
            if (!Read_Double(f, &v)) return false;
    for (int32_t& v : r.Stress_Section_Kind)
        if (!Read_Int(f, &v)) return false;
    // Twenty kinds are read in any version, but up to version 3 the fifth one is replaced by the
    // fourth.
    if (version <= 3) r.Stress_Section_Kind[4] = r.Stress_Section_Kind[3];
    // The tail of line 4. The track values are kept: the writer writes them from the record,
    // and dropping them would set every saved value back at the next load.
    const int pairs = version >= 6 ? 4 : 3;
    if (!Read_Int(f, &r.Loaded_Tracks)) return false;
    // It indexes the track values: anything outside one to three loaded tracks reads as one.
    if (r.Loaded_Tracks < 1 || r.Loaded_Tracks > 3) r.Loaded_Tracks = 1;
    for (double& v : r.Psi1_Tracks)
        if (!Read_Double(f, &v)) return false;
    for (double& v : r.Prestress_Scatter)
        if (!Read_Double(f, &v)) return false;
    // Before version 6 there are three values for each material; the earthquake pair then keeps
    // its default of 1.50 and 1.15. Reading four from such a file would take the first steel
    // factor for a concrete one and shift the rest.
    for (int k = 0; k < pairs; ++k)
        if (!Read_Double(f, &r.Gamma_C[k])) return false;
    for (int k = 0; k < pairs; ++k)
        if (!Read_Double(f, &r.Gamma_S[k])) return false;
    for (auto& type : r.Action_Safety_Factors)
        for (auto& situation : type)
            for (double& v : situation)
                if (!Read_Double(f, &v)) return false;
    for (auto& type : r.Combination_Factors)
        for (auto& row : type)
            for (double& v : row)
                if (!Read_Double(f, &v)) return false;
    return true;
}

// A factor table by bridge type: one line of " %lf" values per row, each closed by " \n", and one
// more " \n" at its end; answers the result of the last write, negative after a failed one.
template <size_t Rows, size_t Columns>
int Write_Table(FILE* file, const double (&table)[3][Rows][Columns]) {
    // The action factors give 6 lines of 12 values, the combination factors 12 lines of 13. %lf
    // writes six decimals, so finer digits are lost on saving.
    int r = 0;
    for (const auto& type : table) {
        for (const auto& row : type) {
            for (double v : row)
                if ((r = std::fprintf(file, " %lf", v)) < 0) return r;
            std::fputs(" \n", file);
        }
    }
    std::fputs(" \n", file);
    return r;
}

} // namespace

Bridge_Global_Options Bridge_Options_Defaults(void) {
    return Make_Defaults();
}

Bridge_Global_Options& Bridge_Options(void) {
    return record;
}

int Write_Bridge_Global_Options(FILE* file) {
    if (!file) return -1;
    const Bridge_Global_Options& o = record;
    int r = std::fprintf(file, "BRIDGE_GLOBAL_BRIDGE_OPTIONS %d\n", Section_Version);
    if (r < 0) return r;
    r = std::fprintf(file, "%d %d %d %d %lf %lf %lf %d %d %lf\n", o.Bridge_Type,
                     o.Stress_Section_Normal_Force, o.Stress_Section_Moment, o.Relaxation_Approach,
                     o.Reduction_Settlement, o.Reduction_Temperature, o.Reduction_Other,
                     o.Stress_Strain_Line, o.E_Modulus_Mode, o.E_Modulus_Value);
    if (r < 0) return r;
    const double* t = o.Psi0_Temperature;
    r = std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", t[0], t[1], t[2], t[3], t[4], t[5]);
    if (r < 0) return r;
    // No line end follows the twentieth kind, so the loaded tracks and the factors after them
    // continue on the same line.
    for (int32_t k : o.Stress_Section_Kind)
        if ((r = std::fprintf(file, "%d ", k)) < 0) return r;
    r = std::fprintf(file, "%d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n",
                     o.Loaded_Tracks, o.Psi1_Tracks[0], o.Psi1_Tracks[1], o.Psi1_Tracks[2],
                     o.Prestress_Scatter[0], o.Prestress_Scatter[1], o.Prestress_Scatter[2],
                     o.Prestress_Scatter[3], o.Gamma_C[0], o.Gamma_C[1], o.Gamma_C[2], o.Gamma_C[3],
                     o.Gamma_S[0], o.Gamma_S[1], o.Gamma_S[2], o.Gamma_S[3]);
    if (r < 0) return r;
    if ((r = Write_Table(file, o.Action_Safety_Factors)) < 0) return r;
    if ((r = Write_Table(file, o.Combination_Factors)) < 0) return r;
    // The name must stay last: the reader fetches it after the two tables.
    Write_Active_NAD_Name(file);
    return r;
}

void Hand_Bridge_Options_To_Library(void) {
    Hand_To_Combination_Factors(record);
}

void Start_Bridge_Global_Options(void) {
    record = Make_Defaults();
    Hand_To_Combination_Factors(record);
}

int Read_Bridge_Global_Options(FILE* file) {
    int version = 0;
    // Whatever the reading gives, the library's copy is the record: without the refresh it would
    // keep factors of its own that the input module never shows.
    if (!file || !Find_Key_Line("BRIDGE_GLOBAL_BRIDGE_OPTIONS", file, &version)) {
        PrintMessage("%s", Read_Failed);
        Hand_To_Combination_Factors(record);
        return 0;
    }
    // A section of a newer version is read by the layout of version 8.
    if (version > Section_Version) version = Section_Version;
    // A version below 1, such as the 0 set above, is read by the layout of version 2.
    if (version < 1) version = 2;
    // The defaults go in first, so that values an older version lacks do not remain from the
    // component that was open before.
    record = Make_Defaults();
    if (!Read_Body(file, version, record)) {
        PrintMessage("%s", Read_Failed);
        Hand_To_Combination_Factors(record);
        return 0;
    }
    // Up to version 6 these cells and the two reduction factors are set to their default values,
    // whatever the file held. This has to follow Read_Body, which would overwrite them, and
    // precede the hand-over to the library.
    if (version <= 6) {
        for (auto& type : record.Action_Safety_Factors) {
            type[0][8] = 1.35;
            type[0][10] = 1.50;
        }
        record.Combination_Factors[0][0][11] = 0.50;
        record.Combination_Factors[2][0][11] = 0.90;
        record.Reduction_Settlement = 0.60;
        record.Reduction_Temperature = 0.60;
    }
    Hand_To_Combination_Factors(record);
    if (version >= 8) Read_Active_NAD_Name(file);
    return 1;
}

int Write_BOP_File(void) {
    // The folder is set before the file is opened by its ending alone; the full name is built just
    // for the message.
    Set_Work_Folder(Component_Identifier());
    const std::string name = std::string(Component_Identifier()) + "_BOP.EIN";
    FILE* file = Fopen_Work("_BOP.EIN", "w");
    bool ok = file != nullptr;
    if (file) {
        const Bridge_Global_Options& o = record;
        std::fprintf(file, "V%d\n", 2);
        // The pairs stand on one line, concrete before steel, with two decimals: 1.50 and 1.15
        // come first. Only the fourth pair ends the line.
        for (int k = 0; k < 4; ++k)
            std::fprintf(file, k < 3 ? " %.2f  %.2f " : " %.2f  %.2f\n", o.Gamma_C[k], o.Gamma_S[k]);
        ok = !std::ferror(file);
        // Buffered text may fail to reach the disk until the file is closed, so the result of
        // fclose counts too. It stands first in the condition, so the file is closed even after an
        // earlier error.
        ok = std::fclose(file) == 0 && ok;
    }
    if (ok) return 1;
    // An older file would hand the design module factors that are no longer the component's.
    Remove_Work("_BOP.EIN");
    Init_Message();
    Set_Message_Title("Fehler ???");
    Fill_Message("Die Datei der Materialbeiwerte");
    Fill_Message(name.c_str());
    Fill_Message("kann nicht geschrieben werden!");
    Draw_Message();
    return 0;
}
