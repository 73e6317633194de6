// The timber member tables of the system print list. Texts in code page 850; the byte 0xCE
// starts a markup code of the list format (H heading, T subscript, r normal), 0xBB is beta.
#include "kwint/memberdata/kwtimbprint.h"

#include <algorithm>

#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbfac.h"
#include "kwint/memberdata/kwtimbfire.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/memberdata/kwtimbset.h"
#include "vemoextr/loads/lktimber.h"

namespace {

// Writes the timber member tables for DIN and Eurocode 5 as text with markup. A table is built by
// several calls of one public function: without a section it writes the head or the end mark, with
// a section the row of that member, or two rows for a haunched member in the fire tables. The kind
// number picks the table, and for fire its sign picks sections or strengths. Printing also changes
// the records: recomputed stability factors, reference lengths and the charring depth are stored
// back, so the section is not read-only here.
const char* Notch_Text(int kind) {
    static const char* const texts[5] = {"keine", "oben ", "links", "unten", "rechts"};
    // The range test keeps a kind outside the table from reading past the five texts.
    return kind >= 0 && kind <= 4 ? texts[kind] : "keine";
}

// The notch columns of both lists; a section that cannot have notches shows none (its record
// keeps them).
void Notch_Columns(FILE* f, const Frame_Section* s) {
    const bool rect = Is_Timber_Rectangle(s) != 0;
    // The notches come from the DIN record, for the Eurocode 5 list as well.
    const int a = rect ? s->din.notch_start : 0, b = rect ? s->din.notch_end : 0;
    std::fprintf(f, "  %s", Notch_Text(a));
    // Depth and dash both take five characters, so the following columns stay in place.
    if (a)
        std::fprintf(f, " %4.1f", s->din.notch_depth_start);
    else
        std::fprintf(f, "   - ");
    std::fprintf(f, "  %s", Notch_Text(b));
    // Both branches end the line, so Notch_Columns has to be the last output of a row.
    if (b)
        std::fprintf(f, " %4.1f\n", s->din.notch_depth_end);
    else
        std::fprintf(f, "   - \n");
}

void Title(FILE* f, int check) {
    std::fprintf(f, " \xCEHStabverzeichnis zum Nachweis %d:\xCEr\n", check);
}

void Open_Member_List(FILE* f, int check, bool ec5) {
    // In these heads the third number is the count of text lines between title and column setup:
    // none here, one or two for deflections, five to seven for fire. It must change with the text.
    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n");
    Title(f, check);
    // The last number is the count of values on the next line, four here. The two must be changed
    // together.
    std::fprintf(f, " 1 1 -1 -1 4\n");
    // The columns must follow the order and widths of the row functions: Din_Member_Row for this
    // branch, Ec5_Member_Row for the other, which has three more factors. Markup bytes make the
    // source text longer than the printed one.
    if (!ec5) {
        std::fprintf(f, " 6.0 36.0 69.0 81.0\n");
        std::fprintf(f, " Stab   f\xCETm,k\xCEr   f\xCETt,0,k\xCEr  f\xCETc,0,k\xCEr  f\xCETv,k\xCEr   k\xCETred\xCEr    k\xCETc,z\xCEr     k\xCETc,y\xCEr     k\xCETm\xCEr     Stabanfang  Stabende\n");
        std::fprintf(f, "  -     N/mm2  N/mm2   N/mm2   N/mm2    -      -        -       -      Kerbe   cm  Kerbe   cm\n");
    } else {
        std::fprintf(f, " 6.0 34.0 79.0 91.0\n");
        std::fprintf(f, " Stab   f\xCETm,k\xCEr   f\xCETt,0,k\xCEr f\xCETc,0,k\xCEr f\xCETv,k\xCEr   k\xCETm\xCEr    k\xCETc,z\xCEr   k\xCETc,y\xCEr   k\xCETcrit\xCEr  k\xCETh,m\xCEr  k\xCETh,t\xCEr   k\xCETcr\xCEr  Stabanfang  Stabende\n");
        std::fprintf(f, "  -     N/mm2  N/mm2  N/mm2  N/mm2   -     -      -      -      -      -     -   Kerbe   cm  Kerbe   cm\n");
    }
}

const char* const Deflection_Note =
    " Der Nachweis wird getrennt f\x81r die Verschiebungen in n-Richtung (erster Block) und m-Richtung (zweiter Block) gef\x81hrt.";

void Open_Din_Deflections(FILE* f, int kind, int check) {
    // The 1 counts the deflection note, the single text line after the title.
    std::fprintf(f, "#SHOWTABLE\n 0 1 1\n");
    Title(f, check);
    std::fprintf(f, "%s\n", Deflection_Note);
    std::fprintf(f, " 1 1 -1 -1 8\n");
    // Kind 122 has two limits per direction and so two columns more than kind 123; Din_Member_Row
    // makes the same distinction.
    if (kind == 122) {
        std::fprintf(f, " 5.5 5.61 13.5 31.0 40.5 40.61 48.5 66.0\n");
        std::fprintf(f, " Stab   l\xCETv\xCEr(n)    u\xCETn,A,zul\xCEru\xCETn,B,zul\xCErBemerk.   l\xCETv\xCEr(m)    u\xCETm,A,zul\xCEru\xCETm,B,zul\xCErBemerk.\n");
        std::fprintf(f, "  -       m       m       m         -        m       m       m         -\n");
    } else {
        std::fprintf(f, " 5.5 5.61 13.5 22.0 32.5 32.61 40.5 49.0\n");
        std::fprintf(f, " Stab   l\xCETv\xCEr(n)    w\xCETn,zul\xCEr  Bemerk.   l\xCETv\xCEr(m)    w\xCETm,zul\xCEr  Bemerk.\n");
        std::fprintf(f, "  -       m       m         -        m       m          -\n");
    }
}

void Open_Ec5_Deflections(FILE* f, int check) {
    Ec5_Limits_From_NAD();
    // Three pairs of limits: the even entries are for ordinary members, the odd ones are printed
    // in brackets for cantilevers.
    const double* w = Ec5_Limits().w;
    std::fprintf(f, "#SHOWTABLE\n 0 1 2\n");
    Title(f, check);
    std::fprintf(f, "%s w\xCET0\xCEr ist der Wert der Vorverformung; \n", Deflection_Note);
    // The limits are given once in the head, which is why the rows of kind 222 carry none.
    std::fprintf(f, " R gibt die Richtung an. Es gelten folgende Grenzwerte (Klammerwerte f\x81r Kragarme): f\x81r w\xCETinst\xCEr: l\xCETv\xCEr/%.0f (l\xCETv\xCEr/%.0f), f\x81r w\xCETfin\xCEr: l\xCETv\xCEr/%.0f (l\xCETv\xCEr/%.0f), f\x81r w\xCETnet,fin\xCEr: l\xCETv\xCEr/%.0f (l\xCETv\xCEr/%.0f)\n",
                 w[0], w[1], w[2], w[3], w[4], w[5]);
    std::fprintf(f, " 1 1 -1 -1 3\n 5.5 22.0 39.5\n");
    std::fprintf(f, " Stab   l\xCETv\xCEr(n)  Bemerk.   l\xCETv\xCEr(m)  Bemerk.    w\xCET0\xCEr    R\n");
    std::fprintf(f, "  -       m       -        m       -       cm    -\n");
}

void Open_Fire_Sections(FILE* f, int kind, int check, int method) {
    // Fire_Rows chooses its columns by the same test on method, so head and rows of one table need
    // the same method value.
    const bool ec5 = kind == 224, props = method == 1;
    // The number of text lines of the block head: one more for the reduced properties.
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", props ? 7 : 6);
    // The blank line after the title is included in the 6 or 7 above, together with the
    // explanations and the note on haunched members.
    std::fprintf(f, " \xCEHReduzierte Querschnitte zum Nachweis %d:\xCEr\n \n", check);
    if (!ec5) {
        std::fprintf(f, " Erl\x84uterungen: h\xCET0\xCEr/b\xCET0\xCEr: Ausgangsquerschnitt (kalt);  \xBB\xCETn\xCEr: Abbrandrate nach DIN 4102-22:2004-11 Tab 74;  t\xCETf\xCEr: geforderte Feuerwiderstandsdauer;\n");
        std::fprintf(f, " d: Abbrandtiefe;  Typ=4: Brandbeanspruchung vierseitig - sonst dreiseitig;  Typ=o: oben gesch\x81tzt, Typ=u: unten gesch\x81tzt, Typ=l: links gesch\x81tzt,\n");
        if (props) {
            // The literal is split after 0x84 because a hex escape takes all hex digits that
            // follow, and the c of the next letters would be read as part of it. The other split
            // literals, before b, have the same reason.
            std::fprintf(f, " Typ=r: rechts gesch\x81tzt;  h\xCETr\xCEr/b\xCETr\xCEr: reduzierter Querschnitt (hei\xE1);  u\xCETr\xCEr: Restquerschnittsumfang der beflammten Seiten;  A\xCETr\xCEr: Fl\x84" "che des verbleibenden\n");
            std::fprintf(f, " Restquerschnitts;  u\xCETr\xCEr/A\xCETr\xCEr: Parameter zur Ermittlung von k\xCETmod,fi\xCEr nach DIN 4102-22:2004-11 Abb. 48.2;  ??? in Spalte Bem zeigt an, dass der Querschnitt\n");
            std::fprintf(f, " bei der gew\x84hlten Branddauer vollst\x84ndig abbrennt und ein Nachweis nicht m\x94glich ist.\n");
        } else {
            std::fprintf(f, " Typ=r: rechts gesch\x81tzt;  h\xCETr\xCEr/b\xCETr\xCEr: reduzierter Querschnitt (hei\xE1);  d\xCET0\xCEr: erh\x94hte Abbrandtiefe;  h\xCETi\xCEr/b\xCETi\xCEr: ideeller Restquerschnitt;  ??? in Spalte Bem\n");
            std::fprintf(f, " zeigt an, dass der Querschnitt bei der gew\x84hlten Branddauer vollst\x84ndig abbrennt und ein Nachweis nicht m\x94glich ist.\n");
        }
    } else {
        std::fprintf(f, " Erl\x84uterungen: h\xCET0\xCEr/b\xCET0\xCEr: Ausgangsquerschnitt (kalt);  \xBB\xCETn\xCEr: ideelle Abbrandrate nach EN 1995-1-2 Tab 3.1;  t: geforderte Feuerwiderstandsdauer;\n");
        if (props) {
            std::fprintf(f, " d\xCETchar,n\xCEr: ideelle Abbrandtiefe;  Typ=4: Brandbeanspruchung vierseitig - sonst dreiseitig;  Typ=o: oben gesch\x81tzt, Typ=u: unten gesch\x81tzt, Typ=l:\n");
            std::fprintf(f, " links gesch\x81tzt, Typ=r: rechts gesch\x81tzt;  h\xCETr\xCEr/b\xCETr\xCEr: reduzierter Querschnitt (hei\xE1);  p: Restquerschnittsumfang der beflammten Seiten;  A\xCETr\xCEr: Fl\x84" "che\n");
            std::fprintf(f, " Restquerschnitts;  p/A\xCETr\xCEr: Parameter zur Ermittlung von k\xCETmod,fi\xCEr nach EN 1995-1-2 (4.2) - (4.4);  ??? in Spalte Bem zeigt an, dass der Querschnitt\n");
            std::fprintf(f, " bei der gew\x84hlten Branddauer vollst\x84ndig abbrennt und ein Nachweis nicht m\x94glich ist.\n");
        } else {
            std::fprintf(f, " d\xCETchar,n\xCEr: ideelle Abbrandtiefe;  Typ=4: Brandbeanspruchung vierseitig - sonst dreiseitig;  Typ=o: oben gesch\x81tzt, Typ=u: unten gesch\x81tzt, Typ=l: links gesch\x81tzt,\n");
            std::fprintf(f, " Typ=r: rechts gesch\x81tzt;  h\xCETr\xCEr/b\xCETr\xCEr: reduzierter Querschnitt (hei\xE1);  k\xCET0\xCErd\xCET0\xCEr: erh\x94hte Abbrandtiefe nach EN 1995-1-2 (4.1) und Tab. 4.1;  h\xCETi\xCEr/b\xCETi\xCEr: ideeller\n");
            std::fprintf(f, " Restquerschnitt;  ??? in Spalte Bem zeigt an, dass der Querschnitt bei der gew\x84hlten Branddauer vollst\x84ndig abbrennt und ein Nachweis nicht m\x94glich ist.\n");
        }
    }
    std::fprintf(f, " Bei gevouteten St\x84" "ben weist der Index A auf den Querschnitt am Anfangsknoten und der Index E auf den Querschnitt am Endknoten.\n");
    std::fprintf(f, " 1 1 -1 -1 5\n");
    // Five values in both variants, matching the count on the line before; the last one moves
    // because the final columns differ in width.
    std::fprintf(f, props ? " 5.5 20.0 38.0 56.0 79.5\n" : " 5.5 20.0 38.0 56.0 76\n");
    // 0xFD is the superscript two in code page 850.
    const char* const units_props = "  -       cm     cm   cm/min  min  cm    -    cm     cm      m      m\xFD      1/m    -\n";
    const char* const units_section = "  -       cm     cm   cm/min  min  cm    -    cm     cm     cm    cm     cm    -\n";
    if (!ec5) {
        std::fprintf(f, props ? " Stab     h\xCET0\xCEr     b\xCET0\xCEr     \xBB\xCETn\xCEr    t\xCETf\xCEr   d    Typ   h\xCETr\xCEr     b\xCETr\xCEr      u\xCETr\xCEr     A\xCETr\xCEr     u\xCETr\xCEr/A\xCETr\xCEr  Bem\n"
                              : " Stab     h\xCET0\xCEr     b\xCET0\xCEr     \xBB\xCETn\xCEr    t\xCETf\xCEr   d    Typ   h\xCETr\xCEr     b\xCETr\xCEr     d\xCET0\xCEr    h\xCETi\xCEr     b\xCETi\xCEr   Bem\n");
    } else {
        std::fprintf(f, props ? " Stab     h\xCET0\xCEr     b\xCET0\xCEr     \xBB\xCETn\xCEr    t   d\xCETchar,n\xCErTyp  h\xCETr\xCEr     b\xCETr\xCEr      p      A\xCETr\xCEr      p/A\xCETr\xCEr  Bem\n"
                              : " Stab     h\xCET0\xCEr     b\xCET0\xCEr     \xBB\xCETn\xCEr    t  d\xCETchar,n\xCErTyp   h\xCETr\xCEr     b\xCETr\xCEr    k\xCET0\xCErd\xCET0\xCEr   h\xCETi\xCEr     b\xCETi\xCEr   Bem\n");
    }
    std::fputs(props ? units_props : units_section, f);
}

void Open_Fire_Strengths(FILE* f, int check) {
    // Five text lines: the blank one after the title and four of explanation. Both codes use this
    // head.
    std::fprintf(f, "#SHOWTABLE\n 0 1 5\n");
    std::fprintf(f, " \xCEHFestigkeitskennwerte zum Nachweis %d:\xCEr\n \n", check);
    std::fprintf(f, " Erl\x84uterungen: k\xCETmod,fi,x\xCEr: Modifikationsbeiwerte unter Brandbeanspruchung zur Abminderung der Festigkeitswerte (beim vereinfachten Verfahren = 1.0);\n");
    std::fprintf(f, " f\xCETx,d\xCEr: Festigkeitswerte auf Design-Ebene; k\xCETc,z\xCEr, k\xCETc,y\xCEr, k\xCETm\xCEr: Knick- und Kippbeiwerte ermittelt auf der Basis reduzierter Querschnitts- und Festigkeitswerte;\n");
    std::fprintf(f, " ??? in Spalte Bem zeigt an, dass die Querschnittsfestigkeit bei der gew\x84hlten Branddauer \x81" "ber keine Reserven mehr verf\x81gt. Ein Nachweis ist in diesem\n");
    std::fprintf(f, " Fall nicht m\x94glich. Bei gevouteten St\x84" "ben weist der Index A auf den Querschnitt am Anfangsknoten und der Index E auf den Querschnitt am Endknoten.\n");
    std::fprintf(f, " 1 1 -1 -1 5\n 5.5 22.5 38.5 54.5 79.0 \n");
    std::fprintf(f, " Stab    k\xCETmod,fi,m\xCErf\xCETm,d\xCEr   k\xCETmod,fi,c\xCErf\xCETc,0,d\xCEr k\xCETmod,fi,t\xCErf\xCETt,0,d\xCEr   k\xCETc,z\xCEr    k\xCETc,y\xCEr    k\xCETm\xCEr    Bem\n");
    std::fprintf(f, "  -        -     N/mm2     -     N/mm2     -     N/mm2      -       -       -     -\n");
}

// k_h,m and k_h,t of a section (1.0 when they are not applied) and k_cr.
void Kh_Factors(const Frame_Section* s, double* khm, double* kht, double* kcr) {
    double shape = 1, depth = 1, width = 1, cr = 1;
    // The two -1 take timber kind and class from the section's own Eurocode 5 record.
    Timber_Kh_Factors_Ec5(s, -1, -1, &shape, &depth, &width, &cr);
    *khm = depth, *kht = std::min(depth, width), *kcr = cr;
    // Switching k_h off resets the bending and tension factors but leaves k_cr as computed. When
    // on, bending uses the depth factor and tension the smaller of the two: 1.1 and 1.3 give 1.1.
    if (!s->ec5.apply_k_h) *khm = *kht = 1.0;
}

template <class R>
void Fire_Rows(FILE* f, int kind, int member, Frame_Section* s, R& r, int method, bool ec5) {
    // Without a rectangle or with the fire check off the member gets no row and its record stays
    // untouched.
    if (!Is_Timber_Rectangle(s) || !r.fire_check) return;
    // Indexed by the exposure: 0 is heated on four sides, 1 to 4 name the protected side as top,
    // left, bottom and right, as in depth_sides and width_sides.
    static const char* const exposure[5] = {"4", "o", "l", "u", "r"};
    double khm = 1, kht = 1, kcr = 1;
    // For DIN the size factors stay at 1, so the strengths further down are printed unchanged.
    if (ec5) Kh_Factors(s, &khm, &kht, &kcr);
    // A haunched member is evaluated at its two ends, not at the means of its dimensions.
    const int rows = s->haunched ? 2 : 1;
    for (int e = 0; e < rows; ++e) {
        const double h = e ? s->end[0] : s->start[0], b = e ? s->end[1] : s->start[1];
        Timber_Fire_Values v;
        if (ec5)
            Timber_Fire_Ec5(s, method, h, b, &v);
        else
            Timber_Fire_Din(s, method, h, b, &v);
        std::fprintf(f, "%5d", member);
        // Index A marks the start and E the end; the blank keeps the place for members of constant
        // section.
        std::fputs(!s->haunched ? " " : e ? "\xCETE\xCEr" : "\xCETA\xCEr", f);
        if (kind > 0) {
            std::fprintf(f, " %6.2f %6.2f", h, b);
            // Stored for later use by the calculation. The depth does not depend on h and b, so
            // both rows of a haunched member store the same value, and an entered depth is written
            // back unchanged.
            r.charring_depth = v.d;
            // With an entered depth, rate and duration played no part and are shown as dashes.
            if (r.charring_auto)
                std::fprintf(f, "  %5.2f %4.0f %5.2f", v.beta_n, r.fire_duration, v.d);
            else
                std::fprintf(f, "    -     -  %5.2f", v.d);
            // An exposure out of range is shown as four-sided, which is also how the evaluation
            // treats it.
            const int x = r.fire_exposure >= 0 && r.fire_exposure <= 4 ? r.fire_exposure : 0;
            std::fprintf(f, "   %s %6.2f %6.2f", exposure[x], v.h_r, v.b_r);
            if (method == 1) {
                // This also catches the 9999 that stands for a vanished section.
                if (v.p_over_A > 999)
                    std::fprintf(f, " %7.3f  %7.5f >999", v.p, v.A_r);
                else
                    std::fprintf(f, " %7.3f  %7.5f %4.0f", v.p, v.A_r, v.p_over_A);
                std::fputs(v.A_r <= 0 ? "   ???\n" : "\n", f);
            } else {
                std::fprintf(f, "   0.7 %6.2f %6.2f", v.h_i, v.b_i);
                // The flag covers the ideal section too. A section 20 x 10 cm charred 4.8 cm on
                // four sides keeps 0.4 cm of width, but the extra 0.7 cm per side uses that up, so
                // the row is marked although A_r is positive.
                std::fputs(v.burnt_away ? "  ???\n" : "\n", f);
            }
        } else {
            // The strengths in the fire values do not contain the size factors, so they are
            // applied here: k_h,m to bending, k_h,t to tension and none to compression.
            std::fprintf(f, "  %7.4f %6.2f", v.kmod_m, v.f_m_d * khm);
            std::fprintf(f, "  %7.4f %6.2f", v.kmod_c, v.f_c_0_d);
            std::fprintf(f, "  %7.4f %6.2f", v.kmod_t, v.f_t_0_d * kht);
            // A factor whose check is off is shown as a dash of the same width, since its default
            // of 1 would look like a result.
            if (r.buckling_n)
                std::fprintf(f, "  %7.4f", v.k_c_n);
            else
                std::fputs("     --  ", f);
            if (r.buckling_m)
                std::fprintf(f, " %7.4f", v.k_c_m);
            else
                std::fputs("    --  ", f);
            if (r.ltb_check)
                std::fprintf(f, " %7.4f", v.k_ltb);
            else
                std::fputs("    --  ", f);
            std::fputs(v.strength_exhausted ? "  ???\n" : "\n", f);
        }
    }
}

// The limits of a direction: the cantilever's when its switch is set.
double Limit(int slot, int cantilever) {
    // The table must have room for all the pointers Lkassist_Timber_Settings fills in.
    void* s[15];
    Lkassist_Timber_Settings(s);
    // Limits lie in pairs from entry 9 on, the ordinary one first and the cantilever's after it.
    // Slot 2 with the cantilever switch set reads entry 12; slot 4 reads 13 or 14.
    return *static_cast<double*>(s[9 + slot + (cantilever ? 1 : 0)]);
}

void Din_Member_Row(FILE* f, int kind, int member, double length, Frame_Section* s, int method) {
    // A reference, so the values computed below are stored in the section's record and remain
    // there after printing.
    Timber_Din_Record& r = s->din;
    if (kind == 121 || kind == 125) {
        // A member without this check, or of another generation, leaves no row in the table.
        if (!r.uls_check || s->timber_generation != 2) return;
        // Must come before the factors, which are computed from strengths and moduli of the
        // record.
        Refresh_Timber_Din_Record(s);
        // The effective length is set first because the buckling factor is computed from it.
        // Without the automatic switch both keep their entered values. k_c,z belongs to bending
        // about axis 2 with the n lengths, k_c,y to axis 1 with the m lengths.
        if (r.kcz_auto) {
            r.l_ef_n = Timber_Lef_Din2008(r.beta_n, r.length_kind_n, r.s_n);
            r.k_c_z = Timber_Kc_Din2008(s, 2, r.timber_kind, r.l_ef_n, r.f_c_0_k, r.e_0_05);
        }
        if (r.kcy_auto) {
            r.l_ef_m = Timber_Lef_Din2008(r.beta_m, r.length_kind_m, r.s_m);
            r.k_c_y = Timber_Kc_Din2008(s, 1, r.timber_kind, r.l_ef_m, r.f_c_0_k, r.e_0_05);
        }
        // For other shapes, or with the switch off, k_m keeps the value it has in the record.
        if (Is_Timber_Rectangle(s) && r.km_auto)
            r.k_m = Timber_Km_Din2008(s, r.l_ef_ltb, r.f_m_k, r.e_0_05, r.g_05);
        std::fprintf(f, "%5d %7.2f %6.2f %7.2f %6.2f %6.2f", member, r.f_m_k, r.f_t_0_k, r.f_c_0_k,
                     r.f_v_k, r.k_red);
        // Kind 125 shares head and calculation with 121 but shows dashes for both buckling
        // factors, even though they were recomputed above.
        if (r.buckling_n && kind == 121)
            std::fprintf(f, " %8.5f", r.k_c_z);
        else
            std::fputs("    --   ", f);
        if (r.buckling_m && kind == 121)
            std::fprintf(f, " %8.5f", r.k_c_y);
        else
            std::fputs("    --   ", f);
        if (r.ltb_check)
            std::fprintf(f, " %8.5f", r.k_m);
        else
            std::fputs("    --   ", f);
        Notch_Columns(f, s);
        return;
    }
    if (kind == 122 || kind == 123) {
        // Kind 122 depends on the rare check, kind 123 on the quasi-permanent one.
        if ((kind == 122 ? !r.sls_rare : !r.sls_quasi_permanent) || s->timber_generation != 2) return;
        // When the reference length is tied to the member, the length passed by the caller
        // replaces the stored one, so a changed member prints its present length.
        if (r.lc_n_is_length) r.l_c_n = length;
        if (r.lc_m_is_length) r.l_c_m = length;
        const char* cantilever[2] = {"      -    ", "   Kragarm "};
        const char* last[2] = {"      -\n", "   Kragarm\n"};
        // Slots 0 and 2 give the two limits of this kind, slot 4 the single one of kind 123. An
        // ordinary member reads entries 9 and 11, a cantilever 10 and 12.
        if (kind == 122) {
            std::fprintf(f, "%5d %7.2f   lv/%3.0f  lv/%3.0f", member, r.l_c_n, Limit(0, r.cantilever_n),
                         Limit(2, r.cantilever_n));
            std::fputs(cantilever[r.cantilever_n ? 1 : 0], f);
            std::fprintf(f, "%7.2f   lv/%3.0f  lv/%3.0f", r.l_c_m, Limit(0, r.cantilever_m),
                         Limit(2, r.cantilever_m));
        } else {
            std::fprintf(f, "%5d %7.2f   lv/%3.0f", member, r.l_c_n, Limit(4, r.cantilever_n));
            std::fputs(cantilever[r.cantilever_n ? 1 : 0], f);
            std::fprintf(f, "%7.2f   lv/%3.0f", r.l_c_m, Limit(4, r.cantilever_m));
        }
        // The texts in last carry the line end, so nothing may be printed after them.
        std::fputs(last[r.cantilever_m ? 1 : 0], f);
        return;
    }
    // Both signs go to the same function: positive prints the sections, negative the strengths.
    if (kind == 124 || kind == -124) Fire_Rows(f, kind, member, s, r, method, false);
}

void Ec5_Member_Row(FILE* f, int kind, int member, double length, Frame_Section* s, int method) {
    Timber_Ec5_Record& r = s->ec5;
    if (kind == 221 || kind == 225) {
        // Here the shape number decides, not the generation as in the DIN rows: shapes from 3 on
        // get no row.
        if (!r.uls_check || s->timber_shape >= 3) return;
        Refresh_Timber_Ec5_Record(s);
        Ec5_Limits_From_NAD();
        // Works as in the DIN row, with the length and buckling rules of Eurocode 5. The length
        // has to be stored before k_c is computed from it.
        if (r.kcz_auto) {
            r.l_ef_n = Timber_Lef_Ec5(r.beta_n, r.length_kind_n, r.s_n);
            r.k_c_z = Timber_Kc_Ec5(s, 2, r.timber_kind, r.l_ef_n, r.f_c_0_k, r.e_0_05);
        }
        if (r.kcy_auto) {
            r.l_ef_m = Timber_Lef_Ec5(r.beta_m, r.length_kind_m, r.s_m);
            r.k_c_y = Timber_Kc_Ec5(s, 1, r.timber_kind, r.l_ef_m, r.f_c_0_k, r.e_0_05);
        }
        // The timber kind is passed here, unlike for k_m in the DIN row. Other shapes keep the
        // stored k_crit.
        if (Is_Timber_Rectangle(s) && r.km_auto)
            r.k_crit = Timber_Kcrit_Ec5(s, r.timber_kind, r.l_ef_ltb, r.f_m_k, r.e_0_05, r.g_05);
        std::fprintf(f, "%5d %7.2f %6.2f %6.2f %5.2f %6.2f", member, r.f_m_k, r.f_t_0_k, r.f_c_0_k,
                     r.f_v_k, r.k_m);
        // As in the DIN list, the second kind, 225, shows dashes for the buckling factors.
        if (r.buckling_n && kind == 221)
            std::fprintf(f, " %6.3f", r.k_c_z);
        else
            std::fputs("   --  ", f);
        if (r.buckling_m && kind == 221)
            std::fprintf(f, " %6.3f", r.k_c_y);
        else
            std::fputs("   --  ", f);
        if (r.ltb_check)
            std::fprintf(f, " %6.3f", r.k_crit);
        else
            std::fputs("   --  ", f);
        double khm = 1, kht = 1, kcr = 1;
        // Computed anew for the row and not stored in the record.
        Kh_Factors(s, &khm, &kht, &kcr);
        std::fprintf(f, " %5.3f %5.3f %5.3f", khm, kht, kcr);
        Notch_Columns(f, s);
        return;
    }
    if (kind == 222) {
        if (!r.sls_rare || s->timber_shape >= 3) return;
        // As for DIN, a tied reference length is replaced in the record by the length passed in.
        if (r.lc_n_is_length) r.l_c_n = length;
        if (r.lc_m_is_length) r.l_c_m = length;
        const char* cantilever[2] = {"     -    ", "  Kragarm "};
        std::fprintf(f, "%5d %7.2f", member, r.l_c_n);
        std::fputs(cantilever[r.cantilever_n ? 1 : 0], f);
        std::fprintf(f, "%7.2f", r.l_c_m);
        std::fputs(cantilever[r.cantilever_m ? 1 : 0], f);
        // Direction codes 0 to 3: first the two negative directions, then the two positive ones.
        // Another code is shown as -n.
        static const char* const directions[4] = {"-n", "-m", "+n", "+m"};
        // Without camber the direction has no meaning and its column stays empty.
        if (r.camber == 0)
            std::fprintf(f, "%6.1f\n", r.camber);
        else
            std::fprintf(f, "%6.1f  %s\n", r.camber,
                         directions[r.camber_direction >= 0 && r.camber_direction <= 3 ? r.camber_direction : 0]);
        return;
    }
    // The record passed on is the Eurocode 5 one, and the last argument makes Fire_Rows use that
    // code's evaluation and size factors.
    if (kind == 224 || kind == -224) Fire_Rows(f, kind, member, s, r, method, true);
}

bool Din_Kind(int kind) {
    return (kind >= 121 && kind <= 125) || kind == -124;
}
// 223 has no table here, so it is refused; 123 is its counterpart in number on the DIN side and
// does have one.
bool Ec5_Kind(int kind) {
    return (kind >= 221 && kind <= 225 && kind != 223) || kind == -224;
}

} // namespace

void Print_Timber_Din_Member_Lists(FILE* f, int kind, int check, int member, double length,
                                   Frame_Section* s, const int* options) {
    // A null file or a kind of the other code prints nothing, so a caller may offer a kind to both
    // functions.
    if (!f || !Din_Kind(kind)) return;
    // Without options the method is 0, the reduced cross-section.
    const int method = options ? options[1] : 0;
    // A missing section has two meanings: with a negative member number it closes the table,
    // otherwise it opens one. The closing test must come first, or the end would print another
    // head.
    if (!s && member < 0) {
        std::fprintf(f, "#END_OF_TEXT\n\n");
        return;
    }
    if (!s) {
        // 121 and 125 share one head, as they share their rows. At most one of these tests
        // applies, since kind has a single value.
        if (kind == 121 || kind == 125) Open_Member_List(f, check, false);
        if (kind == 122 || kind == 123) Open_Din_Deflections(f, kind, check);
        if (kind == 124) Open_Fire_Sections(f, kind, check, method);
        if (kind == -124) Open_Fire_Strengths(f, check);
        return;
    }
    // The check number is not passed on because it appears in the title alone.
    Din_Member_Row(f, kind, member, length, s, method);
}

void Print_Timber_Ec5_Member_Lists(FILE* f, int kind, int check, int member, double length,
                                   Frame_Section* s, const int* options) {
    if (!f || !Ec5_Kind(kind)) return;
    const int method = options ? options[1] : 0;
    // Here the end is marked by check number 0 and the member number is not looked at, unlike in
    // the DIN function. A head therefore needs a check number other than 0.
    if (!s && check == 0) {
        std::fprintf(f, "#END_OF_TEXT\n\n");
        return;
    }
    if (!s) {
        if (kind == 221 || kind == 225) Open_Member_List(f, check, true);
        if (kind == 222) Open_Ec5_Deflections(f, check);
        if (kind == 224) Open_Fire_Sections(f, kind, check, method);
        if (kind == -224) Open_Fire_Strengths(f, check);
        return;
    }
    // Reached with a section present; whether a row appears depends on the checks switched on in
    // its record.
    Ec5_Member_Row(f, kind, member, length, s, method);
}
