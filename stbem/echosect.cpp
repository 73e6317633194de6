// Section descriptions of member and area-member design points.
#include "echosect.h"

#include "echotext.h"
#include "nwphook.h"
#include "olitext.h"
#include "stbpoint.h"

#include <cstdint>

namespace {

// The replacement rectangle's axis distances of a polygonal or kind-6 member.
void Print_Replacement_Axes(FILE* f) {
    const Replacement_Rectangle& rr = Replacement_Rectangle_Record();
    if (!rr.present) return;
    Write_Oli_Text(f,
                   " %sAchsabst" CP_ae "nde (ggf. Ersatz):  oben = %.1f cm,  unten = %.1f cm,  "
                   "links = %.1f cm,  rechts = %.1f cm\n", // Achsabstände
                   Echo_Indent, rr.top, rr.bottom, rr.left, rr.right);
}

} // namespace

void Print_Member_Section_Echo(int point) {
    int32_t* h = nullptr;
    float* r = nullptr;
    FILE* f = Nwdp_Point_Record(point, &h, &r);
    if (!f) return;
    const int kind = h[5], member = h[7];
    Write_Oli_Text(f, " %s", Echo_Indent);
    if (kind < 0) {
        Write_Oli_Text(f, "Allgemeiner Querschnitt\n");
        return;
    }
    if (kind == 99) {
        Write_Oli_Text(f, "Benutzerdefinierter Querschnitt aus Q7-WOLP\n");
        return;
    }
    switch (kind) {
    case 1:
        Write_Oli_Text(f, "Rechteck:  b = %.1f cm,  h = %.1f cm", r[0], r[1]);
        break;
    case 2:
        Write_Oli_Text(f,
                       "Plattenbalken (%szug):  b" ECHO_SUB("Steg") " = %.1f cm,  h" ECHO_SUB(
                           "gesamt") " = %.1f cm,  b" ECHO_SUB("Platte") " = %.1f cm,  "
                                     "h" ECHO_SUB("Platte") " = %.1f cm",
                       r[2] > r[0] ? CP_Ue "ber" : "Unter", r[2], r[1], r[0], r[3]);
        break;
    case 3:
        Write_Oli_Text(f,
                       "Doppel-T:  b" ECHO_SUB("Steg") " = %.1f cm,  h" ECHO_SUB(
                           "gesamt") " = %.1f cm,  b" ECHO_SUB("Platte") " = %.1f cm,  "
                                     "h" ECHO_SUB("Platte") " = %.1f cm\n",
                       r[3], double(r[0]) + r[2] + r[4], r[1], r[0]);
        Write_Oli_Text(f,
                       " %s           b" ECHO_SUB("Fu" CP_ss) " = %.1f cm,  h" ECHO_SUB(
                           "Fu" CP_ss) " = %.1f cm", // Fuß
                       Echo_Indent, r[5], r[4]);
        break;
    case 4:
        if (r[1] > 0)
            Write_Oli_Text(f,
                           "Kreisring:  r" ECHO_SUB("au" CP_ss "en") " = %.1f cm   r" ECHO_SUB(
                               "innen") " = %.1f cm", // außen
                           r[0], r[1]);
        else
            Write_Oli_Text(f, "Kreis:  r = %.1f cm", r[0]);
        break;
    case 5: {
        if (member != 6) return; // the next print goes on on this line
        Write_Oli_Text(f, "polygonaler Querschnitt");
        const Replacement_Rectangle& rr = Replacement_Rectangle_Record();
        if (rr.present) {
            Write_Oli_Text(f,
                           ": Ersatzquerschnitt f" CP_ue "r den Schubnachweis (Rechteck):  "
                           "b = %.1f cm,  h = %.1f cm", // für
                           rr.b, rr.h);
            if (rr.t > 0) Write_Oli_Text(f, ",  t = %.1f cm", rr.t);
        }
        break;
    }
    default: Write_Oli_Text(f, "?????"); break;
    }
    Write_Oli_Text(f, "\n");

    if (kind == 4) {
        switch (int(r[15])) {
        case 1:
            Write_Oli_Text(f, " %sAchsabstand:  au" CP_ss "en = %.1f cm\n", Echo_Indent, r[7]);
            break;
        case 2:
            Write_Oli_Text(f,
                           " %sWendelbewehrung:  h" ECHO_SUB("sa") " = %.1f cm,  r" ECHO_SUB(
                               "w") " = %.1f cm,  d" ECHO_SUB("sw") " = %.0f mm,  "
                                    "s" ECHO_SUB("w") " = %.1f cm,  s" ECHO_SUB("K") " = %.2f m\n",
                           Echo_Indent, r[7], r[9], r[11], r[13], r[14]);
            break;
        case 0:
            Write_Oli_Text(f,
                           " %sAchsabst" CP_ae "nde:  au" CP_ss "en = %.1f cm  (innen = %.1f cm)\n",
                           Echo_Indent, r[7], r[9]);
            break;
        default: break;
        }
        if (member == 6) return;
    } else if (kind == 5) {
        Print_Replacement_Axes(f);
        return;
    } else if (member == 0 || member == 1 || member == 3 || member == 7) {
        Write_Oli_Text(f, " %sAchsabst" CP_ae "nde:  oben = %.1f cm,  unten = %.1f cm\n",
                       Echo_Indent, r[7], r[9]);
    } else if (member == 6) {
        Print_Replacement_Axes(f);
        return;
    } else {
        Write_Oli_Text(f,
                       " %sAchsabst" CP_ae "nde:  oben = %.1f cm,  unten = %.1f cm,  "
                       "links = %.1f cm,  rechts = %.1f cm\n",
                       Echo_Indent, r[7], r[9], r[11], r[13]);
    }
    // The ratio is a stored single-precision value: 0.1 as entered is not printed.
    if (r[105] > 0.1f)
        Write_Oli_Text(f,
                       " %sMaximaler (rechnerischer) Bewehrungsgrad:  max %s = %.1lf %%\n",
                       Echo_Indent, ECHO_RHO, double(r[105]));
}

void Print_Area_Section_Echo(int point) {
    int32_t* h = nullptr;
    float* r = nullptr;
    FILE* f = Nwdp_Point_Record(point, &h, &r);
    if (!f) return;
    const char* structure = "?????";
    switch (h[3]) {
    case 0: structure = "Platte"; break;
    case 1: structure = "Scheibe"; break;
    case 2: structure = "Faltwerk"; break;
    case 5: structure = "Schale"; break;
    default: break;
    }
    Write_Oli_Text(f, " %s%s:  Dicke = %.1f cm\n", Echo_Indent, structure, r[0]);

    const char* kind = h[10] == 0 ? "Zugewehrung" : h[10] == 1 ? "Symmetrische Bewehrung"
                                                              : "Bewehrung";
    Write_Oli_Text(f, " %s%s:  ", Echo_Indent, kind);
    switch (h[12]) {
    case 0: Write_Oli_Text(f, "orthogonal"); break;
    case 1:
    case 3:
        Write_Oli_Text(f,
                       "%s  mit  x" ECHO_SUB("0") " = %.2f m,  y" ECHO_SUB("0") " = %.2f m",
                       h[12] == 1 ? "radialsymmetrisch" : "aufgef" CP_ae "chert", r[19], r[20]);
        break;
    case 2: Write_Oli_Text(f, "schiefwinklig"); break;
    default: Write_Oli_Text(f, "?????"); break;
    }
    Write_Oli_Text(f, "\n");
    Write_Oli_Text(f,
                   " %sWinkel der Bewehrungslagen (oben = unten):  %s = %.2f" CP_DEG
                   ",  %s = %.2f" CP_DEG "\n",
                   Echo_Indent, ECHO_ALPHA, r[1], ECHO_BETA, r[2]);
    Write_Oli_Text(f,
                   " %sAchsabst" CP_ae "nde:  h" ECHO_SUB("1o") " = %.1f cm,  h" ECHO_SUB(
                       "2o") " = %.1f cm,  h" ECHO_SUB("1u") " = %.1f cm,  h" ECHO_SUB("2u") " = "
                                                                                             "%.1f "
                                                                                             "cm\n",
                   Echo_Indent, r[10], r[11], r[12], r[13]);
    if (r[55] > 0.1f)
        Write_Oli_Text(f,
                       " %sMaximaler (rechnerischer) Bewehrungsgrad:  max %s" ECHO_SUB(
                           "0") " = %.1lf %%\n",
                       Echo_Indent, ECHO_RHO, double(r[55]));
}
