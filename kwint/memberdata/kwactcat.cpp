/*
 * Turns the kind and sub-kind of an action into a German category text and fills the button labels
 * of the actions editor, both chosen by the standard in Einw_Settings().code. Constant tables
 * supply the words; the public functions copy them into static buffers, so a returned pointer
 * stays valid while its text changes with the next fill. The category text reads the standard at
 * each call, but the labels follow a change only when the legend is set again. The installer hands
 * both entry points to the editor as hooks.
 */
#include "kwint/memberdata/kwactcat.h"

#include <cstdio>

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwpages.h"
#include "vemowin/gfx.h"

namespace {

constexpr const char* Unknown = "????????";
constexpr const char* Permanent = "st\x84ndige Lasten";
constexpr const char* Variable = "ver\x84nderliche Lasten";
// The literal is split after \xE1 because a hex escape takes in every hex digit that follows: the
// e of the next word would become part of the character code.
constexpr const char* Accidental = "Sonderlast f\x81r au\xE1" "ergew\x94hnliche Bemessungssituation";
constexpr const char* Other_Variable = "sonstige ver\x84nderliche Einwirkungen";

char text_buffer[80];
// Static storage starts zeroed, so a label reads as "" until the legend is first filled.
char labels[18][50];
int colours_taken = 0;
int red = 0, blue = 0, black = 0;

const char* Standard0_Variable(int subkind) {
    static const char* const texts[12] = {
        nullptr,
        "ver\x84nderliche Nutzlasten in Wohn-, B\x81ror\x84umen",
        "ver\x84nderliche Nutzlasten in Versammlungs-, Verkaufsr\x84umen",
        "ver\x84nderliche Nutzlasten in Lagerr\x84umen",
        "ver\x84nderliche Verkehrslasten - Fahrzeuge bis 30 kN",
        "ver\x84nderliche Verkehrslasten - Fahrzeuge bis 160 kN",
        "ver\x84nderliche Dachlasten",
        "ver\x84nderliche Schneelasten",
        "ver\x84nderliche Windlasten",
        "ver\x84nderliche Temperaturlasten",
        "ver\x84nderliche Baugrundsetzungen",
        Other_Variable};
    // Entry 0 is a null pointer that lets the sub-kind index directly; the range test keeps it
    // from reaching the caller's %s.
    return subkind >= 1 && subkind <= 11 ? texts[subkind] : Unknown;
}

const char* Category(int standard, int kind, int subkind) {
    if (standard == 0) {
        switch (kind) {
        case 1: return Permanent;
        case 2: return Standard0_Variable(subkind);
        case 3: return "Fl\x81ssigkeitsdruck/Maschinenlasten (\xC0=1.35)";
        case 4:
            // Under this kind only the sub-kinds 9 to 11 have a text of their own.
            return subkind == 9    ? "Zwang aus Temperatur"
                   : subkind == 10 ? "Zwang aus Baugrundsetzungen"
                   : subkind == 11 ? "Zwang aus sonstigen Einwirkungen"
                                   : Unknown;
        case 5: return "Vorspannung";
        case 6: return Accidental;
        case 7: return "Erdbebenlast";
        }
        return Unknown;
    }
    if (standard == 5) {
        // Bridge design names only the main groups of the actions.
        if (kind == 1) return Permanent;
        if (kind >= 2 && kind <= 4) return Variable;
        if (kind == 5) return "Vorspannung";
        if (kind == 6) return Accidental;
        return Unknown;
    }
    // Standards 1 to 4 know no kind 7, so an earthquake action gets the unknown text there.
    if (standard < 1 || standard > 4 || kind < 1 || kind > 6) return Unknown;
    if (kind == 1) return Permanent;
    // Kind 6 splits the standards: 1 and 2 name the accidental load, 3 and 4 count it as variable.
    // Kinds 2 to 5 are left below.
    if (kind == 6) return standard <= 2 ? Accidental : Variable;
    switch (standard) {
    case 1:
        // For standard 1 the sub-kind alone decides from here on: kind 3 with sub-kind 7 gives the
        // same snow-load text as kind 2 with sub-kind 7.
        switch (subkind) {
        case 1: case 2: case 3: case 7: case 8: return Standard0_Variable(subkind);
        case 4: case 5: case 6: case 9: case 10: case 11: return Other_Variable;
        }
        return Unknown;
    case 3: return kind == 4 ? "Zwangslasten" : Variable;
    default: return Variable;
    }
}

// The labels per standard 0..5; none is the one-character blank.
const char* Label(int label, int standard) {
    static const char* const zero[18] = {
        Permanent, Variable, "Fl\x81ssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
        "Sonderlast", "Nutzlast: Wohn-, B\x81ror\x84ume", "Nutzlast: Versammlungs-, Verkaufsr\x84ume",
        "Nutzlast: Lagerr\x84ume", "Verkehrslast: Fahrzeug bis 30 kN",
        "Verkehrslast: Fahrzeug bis 160 kN", "Verkehrslast: Dachlasten", "Schneelast", "Windlast",
        "Temperatur", "Baugrundsetzung", "sonstige Einwirkungen", "Erdbeben"};
    static const char* const one[18] = {
        Permanent, Variable, nullptr, nullptr, nullptr, "Sonderlast", "- Wohn-, B\x81ror\x84ume",
        "- Versammlungs-, Verkaufsr\x84ume", "- Lagerr\x84ume", nullptr, nullptr, nullptr,
        "Schneelasten", "Windlasten", nullptr, nullptr, "sonstige Einwirkungen", nullptr};
    // A null means that the standard has no such label and becomes a blank at the end: label 3 is
    // "Zwang" for standard 3 but " " for standard 4.
    const char* t = nullptr;
    if (label <= 1) t = zero[label];
    else if (standard == 0) t = zero[label];
    else if (standard == 1) t = one[label];
    else if (label == 3 && standard == 3) t = "Zwang";
    else if (label == 4 && standard == 5) t = "Vorspannung";
    else if (label == 5 && (standard == 2 || standard == 5)) t = "Sonderlast";
    return t ? t : " ";
}

void Take_Colours() {
    // The colour indices are looked up once per run, and later calls reuse them.
    if (colours_taken) return;
    red = Nearest_Color_Index(200, 0, 0);
    blue = Nearest_Color_Index(0, 0, 200);
    black = Nearest_Color_Index(0, 0, 0);
    colours_taken = 1;
}

} // namespace

const char* Action_Category_Text(int kind, int subkind) {
    std::snprintf(text_buffer, sizeof text_buffer, "%s",
                  Category(Einw_Settings().code, kind, subkind));
    return text_buffer;
}

void Set_Action_Type_Legend(int attach) {
    Take_Colours();
    const int standard = Einw_Settings().code;
    // An unknown standard skips only the filling; with attach on, the labels kept from before are
    // still handed over.
    if (standard >= 0 && standard <= 5)
        for (int i = 0; i < 18; ++i)
            std::snprintf(labels[i], sizeof labels[i], "%s", Label(i, standard));
    if (!attach) return;
    // In the order of the buttons from the top: the kinds, the earthquake, the sub-kinds.
    static const int order[18] = {0, 1, 2, 3, 4, 5, 17, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int label : order)
        Einw_Attach_Type_Label(label, labels[label],
                               label == 5 ? red : label == 17 ? blue : black);
}

const char* Action_Type_Label(int label) {
    return label >= 0 && label < 18 ? labels[label] : "";
}

void Install_Action_Category_Hooks(void) {
    Einw_Set_Category_Hooks(Action_Category_Text, Set_Action_Type_Legend);
}
