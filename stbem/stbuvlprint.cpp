// Detail print of the area point design.
#include "stbuvlprint.h"

#include "calc15ult.h"
#include "nwprint.h"
#include "stbuvlsls.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kIndent = "   ";
constexpr const char* kGamma = "\xC0";
constexpr const char* kEps = "\xBE";
constexpr const char* kMille = "\x89";
constexpr const char* kArrow = "\x88";

int Cases(int analysis) { return analysis == 5 ? 4 : analysis == 6 ? 2 : 8; }

const char* Situation_Text(int pass) {
    return pass == 1 ? "au\xE1" "ergew\x94hnliche " : pass == 2 ? "Erdbeben-" : "st\x84ndige/vor\x81" "bergehende ";
}

void Forces(FILE* f, const Area_Point& c, const Design_Row& row) {
    const char* sx = c.newer ? "Ed" : "";
    const char vs = c.newer ? 'v' : 'q';
    double v[8];
    for (int i = 0; i < 8; ++i) v[i] = Area_Row_Force(row, i) * (i < 6 ? c.lambda : 1.0);
    const char* first = "Bemessungsschnittgr\x94\xE1" "en:  "; // Bemessungsschnittgrößen
    const char* later = "                          ";
    const char* pre = first;
    if (c.structure == 5) {
        std::fprintf(f, "%s%sn\xCE\\l%s\xCEr = %.2f kN/m,  n\xCE\\m%s\xCEr = %.2f kN/m,", kIndent, pre, sx, v[0], sx, v[1]);
        std::fprintf(f, "  m\xCE\\l%s\xCEr = %.2f kNm/m,  m\xCE\\m%s\xCEr = %.2f kNm/m\n", sx, v[3], sx, v[4]);
        std::fprintf(f, "%s%s(%c\xCE\\l%s\xCEr = %.2f kN/m)\n", kIndent, later, vs, sx, v[6]);
        return;
    }
    if (c.structure == 1 || c.structure == 2) {
        std::fprintf(f, "%s%sn\xCE\\xx%s\xCEr = %.2f kN/m,  n\xCE\\yy%s\xCEr = %.2f kN/m,  n\xCE\\xy%s\xCEr = %.2f kN/m,\n",
                     kIndent, pre, sx, v[0], sx, v[1], sx, v[2]);
        pre = later;
    }
    if (c.structure == 0 || c.structure == 2) {
        std::fprintf(f, "%s%sm\xCE\\xx%s\xCEr = %.2f kNm/m,  m\xCE\\yy%s\xCEr = %.2f kNm/m,  m\xCE\\xy%s\xCEr = %.2f kNm/m\n",
                     kIndent, pre, sx, v[3], sx, v[4], sx, v[5]);
        pre = later;
    }
    std::fprintf(f, "%s%s(%c\xCE\\x%s\xCEr = %.2f kN/m,  %c\xCE\\y%s\xCEr  = %.2f kN/m)\n", kIndent, pre, vs, sx, v[6], vs,
                 sx, v[7]);
}

void Principal(FILE* f, const Area_Point& c, const Area_Force_Set& s) {
    if (c.structure == 5) return;
    const char* sx = c.newer ? "Ed" : "";
    const char* pre = "Hauptschnittgr\x94\xE1" "en:  "; // Hauptschnittgrößen
    const bool wall = c.analysis == 6;
    // The wall type holds its membrane forces in the second triple.
    const double* n = wall ? s.v + AS_M1 : s.v + AS_N1;
    const double* m = wall ? s.v + AS_N1 : s.v + AS_M1;
    if (c.structure == 1 || c.structure == 2) {
        std::fprintf(f, "%s%sn\xCE\\1%s\xCEr = %.2f kN/m,  n\xCE\\2%s\xCEr = %.2f kN/m,  %s\xCE\\n%s\xCEr = %.2f\xF8,\n",
                     kIndent, pre, sx, n[0], sx, n[1], "\xBA", sx, n[2]);
        pre = "                     ";
    }
    if (c.structure == 0 || c.structure == 2)
        std::fprintf(f, "%s%sm\xCE\\1%s\xCEr = %.2f kN/m,  m\xCE\\2%s\xCEr = %.2f kN/m,  %s\xCE\\m%s\xCEr = %.2f\xF8,\n",
                     kIndent, pre, sx, m[0], sx, m[1], "\xBA", sx, m[2]);
}

const char* Label(int naming, int layer) {
    static const char* ou[4] = {"1o: ", "1u: ", "2o: ", "2u: "};
    static const char* mm[4] = {"1min: ", "1max: ", "2min: ", "2max: "};
    static const char* nr[4] = {"1: ", "1: ", "2: ", "2: "};
    return naming == 2 ? mm[layer] : naming == 3 ? nr[layer] : ou[layer];
}

void Cases_Block(FILE* f, const Area_Point& c, const Calc15_Record* d, int record) {
    const int n = Cases(c.analysis), k = 8 / n;
    const int naming = Area_Design_Record().layerNaming;
    std::fprintf(f, c.unreinforced ? "%sSicherheitsnachweis (unbewehrter Beton) f\x81r ...\n"
                                   : "%sBiegebemessung f\x81r Bewehrungsrichtung ...\n",
                 kIndent);
    // Labels 1o, 1u, 2o, 2u and their cases.
    const int first[4] = {2 / k, 0, 6 / k, 4 / k};
    const int second[4] = {3 / k, k == 1 ? 1 : 0, 7 / k, 5 / k};
    const bool two = c.structure == 2 || c.structure == 5;
    for (int l = 0; l < 4; ++l) {
        for (int pass = 0; pass < (two ? 2 : 1); ++pass) {
            const int cs = pass ? second[l] : first[l];
            if (cs >= n) continue;
            const size_t at = size_t(record) * size_t(n) + size_t(cs);
            const Force_Set& fs = d->sets.items[at];
            const Force_Set_Result& r = d->results[at];
            const double N = fs.v[FS_N], M = fs.v[FS_M];
            if (std::fabs(N) <= 0.001 && std::fabs(M) <= 0.001) continue;
            std::fprintf(f, "%s%s", kIndent, Label(naming, l));
            if (c.analysis != 5) std::fprintf(f, "n = %.2f kN/m", N);
            if (c.analysis == 7) std::fprintf(f, ",  ");
            if (c.analysis != 6) std::fprintf(f, "m = %.2f kNm/m", M);
            if (r.i1[0] & 0xA48) {
                std::fprintf(f, "  ***  Fehler ***\n");
                continue;
            }
            if (c.unreinforced) {
                std::fprintf(f, "  %s  t = %.2f", kArrow, r.d1[R15_SAFETY]);
                if (r.i1[0] & 0x80) std::fprintf(f, " (klaffende Fuge)");
            } else {
                std::fprintf(f, "  %s  %sa\xCE\\sbo\xCEr = %.2f cm\xCE/2\xCEr/m,  a\xCE\\sbu\xCEr = %.2f cm\xCE/2\xCEr/m", kArrow,
                             naming == 2 ? "  " : "", std::max(r.d1[R15_LAYER_2], 0.0), std::max(r.d1[R15_LAYER_1], 0.0));
            }
            if (c.newer) std::fprintf(f, "\n");
            else std::fprintf(f, ",  %s\xCE\\b\xCEr = %.2f\n", kGamma, r.d1[R15_FACTOR]);
            const char* blank = naming == 2 ? "      " : naming == 3 ? "   " : "    ";
            const bool minimum = c.minReinf > 0.001 && (r.i1[0] & (0x4 | 0x200000));
            if (minimum) {
                if (c.newer)
                    std::fprintf(f, "%s%sMindestbewehrung (%s) ma\xE1geblich !\n", kIndent, blank,
                                 (r.i1[0] & 0x200000) ? "Wand" : "Platte"); // maßgebend
                else
                    std::fprintf(f, "%s%sBewehrung bezogen auf den statisch erforderlichen Querschnitt (min %s\xCE\\0\xCEr = 0.8%%) !\n",
                                 kIndent, blank, "\xC6");
            }
            if (r.i1[0] & 0x100) {
                std::fprintf(f, "%s%sAchtung:  Dehnungszustand nicht ermittelbar (keine Schubbemessung) !\n", kIndent, blank);
            } else if (c.newer && !minimum) {
                std::fprintf(f, "%s%sDehnungen: %s\xCE\\c2u\xCEr = %.2f%s,  %s\xCE\\s1u\xCEr = %.2f%s,  %s\xCE\\c1u\xCEr = %.2f%s\n",
                             kIndent, blank, kEps, r.d1[R15_EDGE_MIN], kMille, kEps, r.d1[R15_BAR_MAX], kMille, kEps,
                             r.d1[R15_EDGE_MAX], kMille);
            } else if (!c.newer) {
                std::fprintf(f, "%s%sDehnungen: %s\xCE\\b1u\xCEr = %.2f%s,  %s\xCE\\s2u\xCEr = %.2f%s,  %s\xCE\\b2u\xCEr = %.2f%s\n",
                             kIndent, blank, kEps, r.d1[R15_EDGE_MIN], kMille, kEps, r.d1[R15_BAR_MAX], kMille, kEps,
                             r.d1[R15_EDGE_MAX], kMille);
            }
        }
    }
}

void Shear_Block(FILE* f, const Area_Point& c, const Design_Row& row, const Force_Set_Result* cases, int half) {
    const double* v = row.result;
    std::fprintf(f, "\n%s\n", c.bond ? "Schub- und Verbundbemessung:" : "Schubbemessung:");
    if (row.status[1] & ROW_FAILED && !(row.status[1] & ROW_SHEAR_TWO_WAY) && v[AR_ASQ] <= ROW_NOT_DETERMINABLE &&
        (row.status[1] & 0x0F000000) != 0x04000000) {
        std::fprintf(f, c.unreinforced ? "%s  Fehler beim Sicherheitsnachweis ... keine Schubbemessung\n"
                                       : "%s  Fehler bei der Biegebemessung ... keine Schubbemessung\n",
                     kIndent);
        return;
    }
    if (c.newer)
        std::fprintf(f, "%sEingangsbewehrung in cm\xCE/2\xCEr/m:  a\xCE\\s01o\xCEr = %.2f,  a\xCE\\s01u\xCEr = %.2f,  "
                        "a\xCE\\s02o\xCEr = %.2f,  a\xCE\\s02u\xCEr = %.2f\n",
                     kIndent, std::max(c.a0[0], v[AR_REQ]), std::max(c.a0[2], v[AR_REQ + 2]),
                     std::max(c.a0[1], v[AR_REQ + 1]), std::max(c.a0[3], v[AR_REQ + 3]));
    const double vx = Area_Row_Force(row, 6), vy = Area_Row_Force(row, 7);
    std::fprintf(f, "%sHauptschnittgr\x94\xE1" "en:  %c\xCE\\1%s\xCEr = %.2f kN/m,  %s\xCE\\%c%s\xCEr  = %.2f\xF8\n", kIndent,
                 c.newer ? 'v' : 'q', c.newer ? "Ed" : "", std::sqrt(vx * vx + vy * vy), "\xBA", c.newer ? 'v' : 'q',
                 c.newer ? "Ed" : "", v[AR_SHEAR_ANGLE]);
    const Force_Set_Result* r = cases;
    auto one_direction = [&](const Force_Set_Result* k, double ved, double vrdct, double vrdmax, int ab, double asq,
                             const char* asqName) {
        if (k && (k->i1[0] & 0x1000)) {
            std::fprintf(f, "v\xCE\\Ed\xCEr = %.2f kN/m,  maximale Tragf\x84higkeit \x81" "berschritten (v\xCE\\Rdmax\xCEr = %.2f kN/m) !\n",
                         ved, vrdmax);
            return;
        }
        if (!(ved > 0 || asq > 0)) {
            std::fprintf(f, "???\n");
            return;
        }
        std::fprintf(f, "v\xCE\\Ed\xCEr = %.2f kN/m,  v\xCE\\Rdct\xCEr = %.2f kN/m", ved, vrdct);
        if (k && (k->i1[0] & 0x18000000)) std::fprintf(f, " (%s\xCE\\l\xCEr = %.2lf%s)", "\xCB", k->d1[16] * 10, kMille);
        else if (c.unreinforced) std::fprintf(f, ", unbewehrt (Querschn.reduz.)");
        std::fprintf(f, ",  z = %.1lf cm,", k ? k->d1[33] : 0.0);
        std::fprintf(f, "  %s = %.1f\xF8,", "\xD1", k ? k->d1[28] : 0.0);
        std::fprintf(f, "\n%s                     v\xCE\\Rdmax\xCEr = %.2f kN/m,  AB = %d,", kIndent, vrdmax, ab);
        std::fprintf(f, "  %s = %.2f cm\xCE/2\xCEr/m\xCE/2\xCEr", asqName, asq);
        if (k && (k->i1[0] & 0x8000)) std::fprintf(f, ", Querschnitt \x81" "berzogen");
        else if (k && (k->i1[0] & 0x4000)) std::fprintf(f, ", Mindestbewehrung");
        std::fprintf(f, "\n");
    };
    if (v[AR_ASQ] > ROW_NOT_DETERMINABLE || (r && (r->i1[0] & 0x1000))) {
        if (c.twoDirection && r) {
            std::fprintf(f, "%sQuerkraftbemessung f\x81r Bewehrungsrichtung ...\n", kIndent);
            const Force_Set_Result* r2 = r + half;
            std::fprintf(f, "%s1:  ", kIndent);
            one_direction(r, std::fabs(r->d2[0]), r->d1[19], r->d1[26], r->i2[1], v[AR_ASQ1], "a\xCE\\sq1\xCEr");
            std::fprintf(f, "%s2:  ", kIndent);
            one_direction(r2, std::fabs(r2->d2[0]), r2->d1[19], r2->d1[26], r2->i2[1], v[AR_ASQ2], "a\xCE\\sq2\xCEr");
            if (v[AR_ASQ] > ROW_NOT_DETERMINABLE)
                std::fprintf(f, "%s %s  a\xCE\\sq\xCEr = a\xCE\\sq1\xCEr+a\xCE\\sq2\xCEr = %.2f cm\xCE/2\xCEr/m\xCE/2\xCEr,  "
                                "\xBA\xCE\\q\xCEr = %.2f\xF8,  v\xCE\\Rdct\xCEr = %.2f kN/m,  v\xCE\\Rdmax\xCEr = %.2f kN/m\n",
                             kIndent, kArrow, v[AR_ASQ], v[AR_SHEAR_ANGLE], v[AR_VRDCT], v[AR_VRDMAX]);
            else
                std::fprintf(f, "%s %s  a\xCE\\sq\xCEr nicht ermittelbar !\n", kIndent, kArrow);
        } else {
            std::fprintf(f, "%sQuerkraftbemessung:  ", kIndent);
            one_direction(r, v[AR_VED], v[AR_VRDCT], v[AR_VRDMAX], int(v[AR_AB]), v[AR_ASQ], "a\xCE\\sq\xCEr");
        }
        if (c.asq0 > 0.01)
            std::fprintf(f, "%seinschl. Grundbewehrung:  a\xCE\\sq\xCEr = %.2f cm\xCE/2\xCEr/m\n", kIndent, v[AR_ASQ]);
    } else {
        std::fprintf(f, "%s %s  a\xCE\\sq\xCEr nicht ermittelbar !\n", kIndent, kArrow);
    }
}

// The principal compressive stresses of a wall.
void Wall_Block(FILE* f, const Area_Point& c, const Design_Row& row) {
    const double* v = row.result;
    std::fprintf(f, "\nHauptdruckspannungsnachweis:\n");
    std::fprintf(f, "%sNachweis der Hauptdruckspannungen%s:  ", kIndent, c.structure == 1 ? "" : " (Scheibe)");
    if (v[AR_VED] > 0.001) {
        const double u = v[AR_VRDCT];
        std::fprintf(f, "|\xCC\xCE/I\xCEr\xCE\\2\xCEr| = %.2f MN/m\xCE/2\xCEr %s %.2f MN/m\xCE/2\xCEr", v[AR_VED],
                     v[AR_VED] > v[AR_VRDMAX] ? ">" : "\xF3", v[AR_VRDMAX]);
        std::fprintf(f, " = %s\xCE\\1\xCEr%sf\xCE\\cd\xCEr", "\xC1", "\xFA");
        std::fprintf(f, "  %s  U\xCE\\%s2I\xCEr = %.2f %s 1.0", kArrow, "\xCC", u, u > 1.0 ? ">" : "\xF3");
        if ((row.status[1] & ROW_MARK_SHEAR) == ROW_MARK_SHEAR)
            std::fprintf(f, "\n%s %s  Grenzspannungen \x81" "berschritten !", kIndent, kArrow);
        std::fprintf(f, "\n");
    } else {
        std::fprintf(f, "  nicht erforderlich !\n");
    }
}

} // namespace

void Area_Print_Row_Heading(const Area_Point& c, const Design_Row& row) {
    if (row.kind == -1) Print_Lastkollektiv_Heading(c.point, static_cast<const Lastkollektiv*>(row.group));
    else Print_Extremierung_Heading(c.point, row.number, row.max_flag, row.group);
}

void Area_Print_Bending(const Area_Point& c, const std::vector<int>& taken, int pass) {
    FILE* f = c.print;
    if (!f) return;
    const Calc15_Record* d = &Area_Design_Record().section;
    const Material_Set& m = d->materials;
    const int n = Cases(c.analysis);
    for (size_t t = 0; t < taken.size(); ++t) {
        const Design_Row& row = c.rows->rows[taken[t]];
        const double* v = row.result;
        Area_Print_Row_Heading(c, row);
        Forces(f, c, row);
        Principal(f, c, d->sets.sources[t]);
        if (c.unreinforced) std::fprintf(f, "%sNachweis f\x81r unbewehrten Beton\n", kIndent);
        if (c.newer) {
            std::fprintf(f, "%sMaterialsicherheitsbeiwerte:  %s\xCE\\c\xCEr = %.2f,  %s\xCE\\s\xCEr = %.2f  (%sBemessungssituation)\n",
                         kIndent, kGamma, m.gamma_c, kGamma, m.gamma_s, Situation_Text(pass));
            std::fprintf(f, "%sBemessungsfestigkeiten:  Beton f\xCE\\cd\xCEr = %.1f MN/m\xCE/2\xCEr,  Betonstahl f\xCE\\yd\xCEr = %.1f MN/m\xCE/2\xCEr\n",
                         kIndent, m.concretes[0].fcd, m.steels[0].fyd);
        }
        int32_t failed = 0;
        for (int k = 0; k < n; ++k) failed |= d->results[t * size_t(n) + size_t(k)].i1[0] & 0xA48;
        if (failed) {
            if (c.unreinforced) {
                if (failed & 0x40) std::fprintf(f, "%sAbbruch: Sicherheit nicht ermittelbar (ggf. Bewehrung erforderlich) !\n", kIndent);
                if (failed & 0x200) std::fprintf(f, "%sAbbruch:  maximale Traglast erreicht !\n", kIndent);
            } else {
                if (failed & 0x40) std::fprintf(f, "%sAbbruch der Biegebemessung:  Bruchdehnungszustand nicht ermittelbar !\n", kIndent);
                if (failed & 0x800) std::fprintf(f, "%sAbbruch der Biegebemessung:  Iterationsgrenze erreicht !\n", kIndent);
                if (failed & 0x8)
                    std::fprintf(f, "%sAbbruch der Biegebemessung:  Gesamtbewehrungsgrad (max %s\xCE\\0\xCEr = %.1lf%%) \x81" "berschritten !\n",
                                 kIndent, c.newer ? "\xCB" : "\xC6", c.maxRatio);
            }
            continue;
        }
        Cases_Block(f, c, d, int(t));
        if (c.unreinforced) {
            std::fprintf(f, "%s %s  Nachweis erf\x81llt !\n", kIndent, kArrow);
        } else {
            std::fprintf(f, "%s %s  a\xCE\\sb1o\xCEr = %.2f cm\xCE/2\xCEr/m,  a\xCE\\sb1u\xCEr = %.2f cm\xCE/2\xCEr/m,  "
                            "a\xCE\\sb2o\xCEr = %.2f cm\xCE/2\xCEr/m,  a\xCE\\sb2u\xCEr = %.2f cm\xCE/2\xCEr/m\n",
                         kIndent, kArrow, v[AR_REQ], v[AR_REQ + 2], v[AR_REQ + 1], v[AR_REQ + 3]);
            if (row.status[1] & ROW_COMPRESSION)
                std::fprintf(f, "%sdavon Druckbewehrung in cm\xCE/2\xCEr/m:  a\xCE\\sd1o\xCEr = %.2f,  a\xCE\\sd1u\xCEr = %.2f,  "
                                "a\xCE\\sd2o\xCEr = %.2f,  a\xCE\\sd2u\xCEr = %.2f\n",
                             kIndent, v[AR_COMP], v[AR_COMP + 2], v[AR_COMP + 1], v[AR_COMP + 3]);
            std::fprintf(f, "%seinschl. Grundbewehrung in cm\xCE/2\xCEr/m:  a\xCE\\s1o\xCEr = %.2f,  a\xCE\\s1u\xCEr = %.2f,  "
                            "a\xCE\\s2o\xCEr = %.2f,  a\xCE\\s2u\xCEr = %.2f\n",
                         kIndent, v[AR_AS1O], v[AR_AS1U], v[AR_AS2O], v[AR_AS2U]);
            if (v[AR_RHO] > ROW_NOT_DETERMINABLE)
                std::fprintf(f, "%sBewehrungsgrad:  %s\xCE\\s\xCEr = %.2f%%\n", kIndent, c.newer ? "\xCB" : "\xC6", v[AR_RHO]);
        }
        if (c.shearRun) Shear_Block(f, c, row, d->results + t * size_t(n), n / 2);
        else if (c.shear && c.structure == 1 && c.analysis == 6) Wall_Block(f, c, row);
    }
}

void Area_Print_Service_Forces(const Area_Point& c, const Design_Row& row) {
    FILE* f = c.print;
    if (!f) return;
    const char* sx = c.newer ? "Ed" : "";
    double v[6];
    for (int i = 0; i < 6; ++i) v[i] = Area_Row_Force(row, i) * c.lambda;
    const char* pre = "Nachweisschnittgr\x94\xE1" "en:  "; // Nachweisschnittgrößen
    const char* later = "                        ";
    if (c.structure == 5) {
        std::fprintf(f, "%s%sn\xCE\\l%s\xCEr = %.2f kN/m,  n\xCE\\m%s\xCEr = %.2f kN/m,\n", kIndent, pre, sx, v[0], sx, v[1]);
        std::fprintf(f, "%s%sm\xCE\\l%s\xCEr = %.2f kNm/m,  m\xCE\\m%s\xCEr = %.2f kNm/m\n", kIndent, later, sx, v[3], sx, v[4]);
        return;
    }
    if (c.structure == 1 || c.structure == 2) {
        std::fprintf(f, "%s%sn\xCE\\xx%s\xCEr = %.2f kN/m,  n\xCE\\yy%s\xCEr = %.2f kN/m,  n\xCE\\xy%s\xCEr = %.2f kN/m,\n",
                     kIndent, pre, sx, v[0], sx, v[1], sx, v[2]);
        pre = later;
    }
    if (c.structure == 0 || c.structure == 2)
        std::fprintf(f, "%s%sm\xCE\\xx%s\xCEr = %.2f kNm/m,  m\xCE\\yy%s\xCEr = %.2f kNm/m,  m\xCE\\xy%s\xCEr = %.2f kNm/m\n",
                     kIndent, pre, sx, v[3], sx, v[4], sx, v[5]);
}

void Area_Print_Service_Block(const Area_Point& c, const Calc15_Record* d, const Design_Row* row) {
    FILE* f = c.print;
    if (!f || !row) return;
    const double* v = row->result;
    const bool failed = (row->status[1] & ROW_FAILED) != 0;
    const char* sq = "cm\xCE/2\xCEr\xCE" "b/m:";
    auto totals = [&](const char* letter) {
        std::fprintf(f, "Bewehrungszuwachs in %s\n%s%sa\xCE\\s%s1o\xCEr = %.2f,  %sa\xCE\\s%s1u\xCEr = %.2f,  %sa\xCE\\s%s2o\xCEr = %.2f,  "
                        "%sa\xCE\\s%s2u\xCEr = %.2f\n",
                     sq, kIndent, "\xA3", letter, v[AR_INC], "\xA3", letter, v[AR_INC + 2], "\xA3", letter, v[AR_INC + 1],
                     "\xA3", letter, v[AR_INC + 3]);
        std::fprintf(f, "Bewehrung in %s\n%sa\xCE\\s%s1o\xCEr = %.2f,  a\xCE\\s%s1u\xCEr = %.2f,  a\xCE\\s%s2o\xCEr = %.2f,  "
                        "a\xCE\\s%s2u\xCEr = %.2f",
                     sq, kIndent, letter, v[AR_AS1O], letter, v[AR_AS1U], letter, v[AR_AS2O], letter, v[AR_AS2U]);
        if (v[AR_RHO] > c.maxRatio - 0.001) std::fprintf(f, ",  \xC6 = %.2lf%% > max \xC6", v[AR_RHO]);
        std::fprintf(f, "\n");
    };
    const bool increment = v[AR_INC] > 0.001 || v[AR_INC + 1] > 0.001 || v[AR_INC + 2] > 0.001 || v[AR_INC + 3] > 0.001;
    if (c.kind == 2) {
        if (d->crack_min_reinf == 0 || d->crack_min_reinf == 1) {
            std::fprintf(f, "Mindestbewehrung (Zwang) in %s\n", sq);
            if (v[AR_REQ] < -0.001 || v[AR_REQ + 1] < -0.001 || v[AR_REQ + 2] < -0.001 || v[AR_REQ + 3] < -0.001)
                std::fprintf(f, "%smin a\xCE\\sr1o\xCEr,  min a\xCE\\sr1u\xCEr,  min a\xCE\\sr2o\xCEr,  min a\xCE\\sr2u\xCEr nicht ermittelbar !\n", kIndent);
            else
                std::fprintf(f, "%smin a\xCE\\sr1o\xCEr = %.2f,  min a\xCE\\sr1u\xCEr = %.2f,  min a\xCE\\sr2o\xCEr = %.2f,  min a\xCE\\sr2u\xCEr = %.2f\n",
                             kIndent, v[AR_REQ], v[AR_REQ + 2], v[AR_REQ + 1], v[AR_REQ + 3]);
        }
        if (failed && !increment) std::fprintf(f, "Fehler !\n");
        else if (increment) totals("r");
    } else if (c.kind == 4) {
        // Steel stresses under the input reinforcement (faces: direction-1 bottom, top,
        // direction-2 bottom, top) and the concrete stresses of the two directions.
        const Calc15_Result_Part& o = d->out;
        auto steel = [&](int face) {
            const double a = o.stressSteelMaxGiven[face], b = o.stressSteelMinGiven[face];
            return (std::fabs(a) >= std::fabs(b) ? a : b) * 0.001;
        };
        std::fprintf(f, "Maximale Stahlzugspannungen, minimale Betondruckspannungen in MN/m\xCE/2\xCEr:\n");
        std::fprintf(f, "%saus Eingangsbew.:    \xCC\xCE\\s01o\xCEr = %.2f,  \xCC\xCE\\s01u\xCEr = %.2f,  \xCC\xCE\\c01\xCEr = %.2f,\n",
                     kIndent, steel(1), steel(0), o.stressConcreteGiven[0] * 0.001);
        std::fprintf(f, "%s                     \xCC\xCE\\s02o\xCEr = %.2f,  \xCC\xCE\\s02u\xCEr = %.2f,  \xCC\xCE\\c02\xCEr = %.2f,\n",
                     kIndent, steel(3), steel(2), o.stressConcreteGiven[1] * 0.001);
        if (failed && !increment) std::fprintf(f, "Fehler !\n");
        else if (increment) totals("");
    } else {
        std::fprintf(f, "Nachweis der Mindestdruckzonendicke:\n");
        const double x = v[AR_REQ], req = d->water_value_2;
        if (x < ROW_NOT_DETERMINABLE) std::fprintf(f, "%s  Nachweis nicht gef\x81hrt !\n", kIndent);
        else if (x < 0.001) std::fprintf(f, "%s  x\xCE\\min\xCEr = 0  %s  Querschnitt \x81" "berzogen\n", kIndent, "\x88");
        else
            std::fprintf(f, "%s  x\xCE\\min\xCEr = %.2lf mm %s %.2lf mm%s\n", kIndent, x, x >= req ? "\xF2" : "<", req,
                         x >= req ? "  \x88  \xCE" "bNachweis erf\x81llt\xCEr" : "  \x88  Nachweis \xCE_nicht\xCEr erf\x81llt");
        if (failed && !increment) std::fprintf(f, "Fehler !\n");
        else if (increment) totals("D");
    }
}

void Area_Print_Fatigue_Block(const Area_Point& c, const Calc15_Record* d, const Design_Row* row) {
    FILE* f = c.print;
    if (!f || !row) return;
    const double* v = row->result;
    const int32_t s = row->status[1];
    std::fprintf(f, "\n%s\n", c.newer ? "Tragf\x84higkeitsnachweis:" : "Gebrauchsf\x84higkeitsnachweis:");
    if (c.newer)
        std::fprintf(f, "%sMaterialsicherheitsbeiwerte:  %s\xCE\\c,fat\xCEr = %.2f,  %s\xCE\\s,fat\xCEr = %.2f\n", kIndent, kGamma,
                     d->fatigue_gamma_c, kGamma, d->fatigue_gamma_s);
    std::fprintf(f, "Eingangsbewehrung in cm\xCE/2\xCEr\xCE" "b/m:\n%sa\xCE\\s01o\xCEr = %.2f,  a\xCE\\s01u\xCEr = %.2f,  "
                    "a\xCE\\s02o\xCEr = %.2f,  a\xCE\\s02u\xCEr = %.2f%s\n",
                 kIndent, c.input[0], c.input[2], c.input[1], c.input[3], c.raised ? " (aus Kontrollbemessung !)" : "");
    if ((s & 0x20A) == 0x20A)
        std::fprintf(f, "%sQuerkraftbewehrung a\xCE\\sq0\xCEr = %.2f cm\xCE/2\xCEr/m\xCE/2\xCEr\n", kIndent, c.asq0);
    if (s & ROW_VARIANT_1) {
        std::fprintf(f, "Erm\x81" "dungsnachweis f\x81r die Bewehrung:\n");
        std::fprintf(f, "%sMaterialgrenzwert: %s%s\xCE\\s,fat\xCEr = %.2lf MN/m\xCE/2\xCEr\n", kIndent, "\xA3", "\xCC",
                     d->fatigue_gamma_s > 0.001 ? d->fatigue_range / d->fatigue_gamma_s : d->fatigue_range);
        if (v[AR_INC] < ROW_NOT_DETERMINABLE) {
            std::fprintf(f, "Fehler !\n");
        } else {
            std::fprintf(f, "%s\xCC\xCE\\1o\xCEr = %.2f,  \xCC\xCE\\1u\xCEr = %.2f,  \xCC\xCE\\2o\xCEr = %.2f,  \xCC\xCE\\2u\xCEr = %.2f MN/m\xCE/2\xCEr\n",
                         kIndent, v[AR_REQ], v[AR_REQ + 2], v[AR_REQ + 1], v[AR_REQ + 3]);
            std::fprintf(f, "Bewehrung in cm\xCE/2\xCEr\xCE" "b/m:\n%sa\xCE\\ss1o\xCEr = %.2f,  a\xCE\\ss1u\xCEr = %.2f,  "
                            "a\xCE\\ss2o\xCEr = %.2f,  a\xCE\\ss2u\xCEr = %.2f",
                         kIndent, v[AR_AS1O], v[AR_AS1U], v[AR_AS2O], v[AR_AS2U]);
            if (v[AR_RHO] > c.maxRatio - 0.001) std::fprintf(f, ",  \xC6 = %.2lf%% > max \xC6", v[AR_RHO]);
            std::fprintf(f, "\n");
        }
    }
    if (s & ROW_VARIANT_2) {
        const double factor = Fatigue_Concrete_Limit_Factor(c.fck);
        std::fprintf(f, "Erm\x81" "dungsnachweis f\x81r Beton:\n");
        std::fprintf(f, "%sMaterialgrenzwert: f\xCE\\cd,fat\xCEr = %.2lf MN/m\xCE/2\xCEr\n", kIndent, d->out.fatigue_fcd_fat);
        const double u = v[17];
        std::fprintf(f, "%s  U\xCE\\c\xCEr = %.2f %s %.2f%s\n", kIndent, u, u > factor ? ">" : "\xF3", factor,
                     u > 1.001 ? " \xCE" "b!!\xCEr" : "");
    }
    std::fprintf(f, "\n");
}
