#include "vemoextr/editors/nchwval.h"

#include "qrnstream.h"

#include "vemowin/core.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct ValTable {
    const char* key;
    int count;
    double standard[NCHW_PSI_COUNT];
    double value[NCHW_PSI_COUNT];
};

#define G6(k, a, b, c, d, e, f) {k, 6, {a, b, c, d, e, f}, {a, b, c, d, e, f}}
#define P11(k, a, b, c, d, e, f, g, h, i, j, l)                                                    \
    {k, 11, {a, b, c, d, e, f, g, h, i, j, l}, {a, b, c, d, e, f, g, h, i, j, l}}
#define P11_ALL(k, v) P11(k, v, v, v, v, v, v, v, v, v, v, v)

// In the order the keys are tried: gamma keys first, then psi keys.
ValTable val_tables[] = {
    G6("gamma_sup_gebrauch_allways:", 1.0, 1.0, 1.0, 1.0, 1.0, 0.0),
    G6("gamma_inf_gebrauch_allways:", 1.0, 0.0, 0.0, 0.0, 1.0, 0.0),
    G6("gamma_altenorm_allways_inf:", 1.0, 0.0, 0.0, 0.0, 0.0, 0.0),
    G6("gamma_altenorm_allways_sup:", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0),
    G6("gamma_altenorm_NCHW001_sup:", 1.0, 1.0, 1.0, 0.5714, 1.0, 1.0),
    G6("gamma_altenorm_NCHW002_sup:", 1.0, 0.8, 0.8, 1.0, 1.0, 0.8),
    G6("DIN1045_gamma_inf1_linear_norm:", 1.0, 0.0, 0.0, 0.0, 1.0, 0.0),
    G6("DIN1045_gamma_sup1_linear_norm:", 1.35, 1.5, 1.35, 1.0, 1.0, 0.0),
    G6("DIN1045_gamma_sup1_nonlin_norm:", 1.35, 1.5, 1.35, 1.5, 1.0, 0.0),
    G6("DIN1045_gamma_inf1_linear_spec:", 1.0, 0.0, 1.0, 0.0, 1.0, 1.0),
    G6("DIN1045_gamma_sup1_linear_spec:", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0),
    G6("DIN1045_gamma_inf1_linear_nor1:", 0.9, 0.0, 0.0, 0.0, 1.0, 0.0),
    G6("DIN1045_gamma_sup1_linear_nor1:", 1.1, 1.5, 1.35, 1.0, 1.0, 0.0),
    G6("DIN1045_gamma_sup1_nonlin_nor1:", 1.1, 1.5, 1.35, 1.5, 1.0, 0.0),
    G6("DIN1045_gamma_inf1_linear_spe1:", 1.0, 0.0, 1.0, 0.0, 1.0, 1.0),
    G6("DIN1045_gamma_sup1_linear_spe1:", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0),
    G6("DIN1045_gamma_inf1_linear_nor2:", 0.95, 0.0, 0.0, 0.0, 1.0, 0.0),
    G6("DIN1045_gamma_sup1_linear_nor2:", 1.05, 1.5, 1.35, 1.0, 1.0, 0.0),
    G6("DIN1045_gamma_sup1_nonlin_nor2:", 1.05, 1.5, 1.35, 1.5, 1.0, 0.0),
    G6("DIN1045_gamma_inf1_linear_spe2:", 1.0, 0.0, 0.0, 0.0, 1.0, 1.0),
    G6("DIN1045_gamma_sup1_linear_spe2:", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0),
    G6("DIN1045_gamma_sup1_linear_mued:", 1.0, 1.0, 0.0, 1.0, 1.0, 0.0),
    G6("DIN1045_gamma_inf1_linear_mued:", 1.0, 0.0, 0.0, 1.0, 1.0, 0.0),
    G6("Eurocode_gamma_inf1_norm:", 1.0, 0.0, 0.0, 0.0, 1.0, 0.0),
    G6("Eurocode_gamma_sup1_norm:", 1.35, 1.5, 1.35, 1.0, 1.0, 0.0),
    G6("Eurocode_gamma_inf1_spec:", 1.0, 0.0, 1.0, 0.0, 1.0, 1.0),
    G6("Eurocode_gamma_sup1_spec:", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0),
    G6("DIN18800_gamma_inf1_norm:", 1.0, 0.0, 0.0, 0.0, 1.0, 0.0),
    G6("DIN18800_gamma_sup1_norm:", 1.35, 1.5, 1.5, 1.5, 1.2, 0.0),
    G6("DIN18800_gamma_inf1_spec:", 1.0, 0.0, 0.0, 0.0, 1.0, 0.0),
    G6("DIN18800_gamma_sup1_spec:", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0),
    P11_ALL("DIN1045_psi_X:", 1.0),
    P11("DIN1045_psi_0:", 0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8),
    P11("DIN1045_psi_1:", 0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.5, 0.5, 1.0, 0.7),
    P11("DIN1045_psi_2:", 0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5),
    P11("DIN1045_psi_0snow:", 0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.7, 0.6, 0.6, 1.0, 0.8),
    P11("DIN1045_psi_1snow:", 0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.5, 0.5, 0.5, 1.0, 0.7),
    P11("DIN1045_psi_2snow:", 0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.2, 0.0, 0.0, 1.0, 0.5),
    P11("DIN1045_psi_mued:", 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.5, 1.0, 0.0),
    P11_ALL("Eurocode_psi_X:", 1.0),
    P11("Eurocode_psi_0:", 0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8),
    P11("Eurocode_psi_1:", 0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.2, 0.5, 1.0, 0.7),
    P11("Eurocode_psi_2:", 0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5),
    P11_ALL("DIN18800_psi_N:", 1.0),
    P11_ALL("DIN18800_psi_H:", 0.9),
};

#undef G6
#undef P11
#undef P11_ALL

std::string val_name = "nachweis.val";

// Reads count values behind the key; all or nothing.
int apply_values(const char* line, const char* key, double* table, int count) {
    double values[NCHW_PSI_COUNT];
    const char* p = line + std::strlen(key);
    int n = 0;
    while (n < count) {
        char* end;
        double v = std::strtod(p, &end);
        if (end == p) break;
        values[n++] = v;
        p = end;
    }
    if (n < count) {
        std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", key);
        return 1;
    }
    for (int i = 0; i < count; i++)
        table[i] = values[i];
    return 1;
}

} // namespace

double* Nchw_Val_Table(const char* key, int* count) {
    if (!key) return nullptr;
    for (ValTable& t : val_tables)
        if (std::strcmp(t.key, key) == 0) {
            if (count) *count = t.count;
            return t.value;
        }
    return nullptr;
}

const char* Nchw_Val_Key(int index) {
    int n = static_cast<int>(sizeof val_tables / sizeof val_tables[0]);
    return index >= 0 && index < n ? val_tables[index].key : nullptr;
}

void Nchw_Val_Defaults(void) {
    for (ValTable& t : val_tables)
        std::memcpy(t.value, t.standard, sizeof t.value);
}

void Set_Nachweis_Val_Name(const char* name) { val_name = name ? name : "nachweis.val"; }
const char* Nachweis_Val_Name(void) { return val_name.c_str(); }

int Read_Val_Gamma_Line(const char* line, const char* key, double* table) {
    if (!line || !key || std::strncmp(line, key, std::strlen(key)) != 0) return 0;
    return apply_values(line, key, table, NCHW_GAMMA_COUNT);
}

int Read_Val_Psi_Line(const char* line, const char* key, double* table, int count) {
    if (!line || !key || std::strncmp(line, key, std::strlen(key)) != 0) return 0;
    if (count != NCHW_GAMMA_COUNT && count != NCHW_PSI_COUNT) {
        std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", key);
        return 1;
    }
    return apply_values(line, key, table, count);
}

int Read_Val_Line(const char* line) {
    for (ValTable& t : val_tables) {
        int taken = t.count == NCHW_GAMMA_COUNT ? Read_Val_Gamma_Line(line, t.key, t.value)
                                                : Read_Val_Psi_Line(line, t.key, t.value, t.count);
        if (taken) return 1;
    }
    return 0;
}

void Read_Nachweis_Val(void) {
    const char* folder = CurOb_Privat_Datapath();
    std::string path = std::string(folder ? folder : "") + "\\" + val_name;
    FILE* f = plat::Fopen(path, "r");
    if (!f) return;
    std::string line;
    while (qrn::Read_Whole_Line(f, line)) {
        if (line.size() > 298) line.resize(298);
        Read_Val_Line(line.c_str());
    }
    std::fclose(f);
}
