// Load schemes: table, editor state, input records, sheets and templates.
#include "vemoextr/loads/lkschema.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "vemoextr/editors/einwdelete.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

Lastschema table[LASTSCHEMA_COUNT];
bool table_ready = false;
bool entry_done[8] = {};
int selected_row = 0;

// Per-lane, per-track and per-runway values have room for 9.
constexpr int kMaxLanes = 9;

// ---- counts ----

// Items a count field asks for: the first when the count is above 0, the next while the count
// is above the items made so far; so a fractional count rounds up and 0 or less gives none.
// Bounded to keep the loop counter in range.
long Items(double count) {
    if (!(count > 0)) return 0;
    if (count >= 1e9) return 1000000000L;
    return long(std::ceil(count));
}

// Lanes, tracks and runways: as many as the record has room for.
int Lanes(double count) {
    long n = Items(count);
    return n > kMaxLanes ? kMaxLanes : int(n);
}

// What a sheet compares to decide a rebuild: the whole number, counts above the record's room
// all alike (the rebuild limits them).
int Whole(double count) {
    long n = Items(count);
    return n > kMaxLanes ? kMaxLanes + 1 : int(n);
}

void Limit_Lanes(double& count) {
    if (count > kMaxLanes) count = kMaxLanes;
}

// ---- writing into the editor's lists ----

int action_number = 0;
int lastfall_number = 0;
int group_counter = 0;
// Set when a constructor failed (it has told the user): the template creates nothing more, so
// that no load case is left without the action or folder it belongs to.
bool failed = false;

void Begin_Template() {
    Einw_Actions().id_counter = 0;
    Einw_Lastfaelle().id_counter = 0;
    action_number = 0;
    lastfall_number = 0;
    group_counter = 0;
    failed = false;
}

EditorEinwirkung* New_Action(const char* name, int kind, int subkind) {
    if (failed) return nullptr;
    EditorEinwirkung* a = Einw_New_Einwirkung();
    if (!a) {
        failed = true;
        return nullptr;
    }
    a->id = ++Einw_Actions().id_counter;
    a->number = ++action_number;
    Einw_Copy_Name(a->name, name, 24);
    a->kind = kind;
    a->subkind = subkind;
    a->tree_state = 2;
    a->tree_item = nullptr;
    return a;
}

EditorLastfallordner* New_Folder(EditorEinwirkung* action, EditorLastfallordner* parent, int kind,
                                 int bridge_type, const char* name) {
    if (failed) return nullptr;
    EditorLastfallordner* f = Einw_New_Lastfallordner();
    if (!f) {
        failed = true;
        return nullptr;
    }
    Einw_Copy_Name(f->name, name, 31);
    f->type = kind;
    f->bridge_type = kind == 2 ? bridge_type : 0;
    f->parent = parent;
    f->action = action;
    f->open_state = 2;
    f->tree_item = nullptr;
    return f;
}

// A bridge-specific folder (kind 2) of the given type.
EditorLastfallordner* Bridge_Folder(EditorEinwirkung* action, EditorLastfallordner* parent, int type,
                                    const char* name) {
    return New_Folder(action, parent, 2, type, name);
}

EditorLastfall* New_Lastfall(EditorEinwirkung* action, EditorLastfallordner* folder, const char* name,
                             int mode = 1, int group = 1) {
    if (failed) return nullptr;
    EditorLastfall* l = Einw_New_Lastfall();
    if (!l) {
        failed = true;
        return nullptr;
    }
    l->id = ++Einw_Lastfaelle().id_counter;
    l->number = ++lastfall_number;
    Einw_Copy_Name(l->name, name, 24);
    l->action = action;
    l->folder = folder;
    l->type = mode;
    l->group = group;
    l->tree_item = nullptr;
    return l;
}

// A new alternative group with its name; groups beyond the tenth share the tenth.
int New_Group(const char* name) {
    if (group_counter < 10) ++group_counter;
    char padded[42];
    Einw_Copy_Name(padded, name, 41);
    Einw_Set_Group_Name(group_counter - 1, padded);
    return group_counter;
}

// Formats a name with up to two numbers.
struct Name {
    char text[96];
    Name(const char* format, long a = 0, long b = 0) { std::snprintf(text, sizeof text, format, a, b); }
    operator const char*() const { return text; }
};

// Load cases "format" with k = 1 ... count (and the number first when given).
void Lastfaelle(EditorEinwirkung* action, EditorLastfallordner* folder, double count, const char* format,
                int mode = 1, int group = 1) {
    for (long k = 1, n = Items(count); k <= n; ++k)
        New_Lastfall(action, folder, Name(format, k), mode, group);
}

void Lastfaelle_Of(EditorEinwirkung* action, EditorLastfallordner* folder, double count, long first,
                   const char* format, int mode = 1, int group = 1) {
    for (long k = 1, n = Items(count); k <= n; ++k)
        New_Lastfall(action, folder, Name(format, first, k), mode, group);
}

void New_Imperfektionen(double count) {
    for (long k = 1, n = Items(count); k <= n; ++k) {
        EditorImperfektion* im = failed ? nullptr : Einw_New_Imperfektion();
        if (!im) {
            failed = true;
            return;
        }
        im->id = ++Einw_Imperfektionen().id_counter;
        im->number = int(k);
        Einw_Copy_Name(im->name, Name("Imperfektion (%ld)", k), 24);
        im->type = 1;
        im->row_count = 0;
        im->rows = nullptr;
        im->eigenform = 1;
        im->eigen_param = 1;
        im->eccentricity = 0.0;
        im->creep = 2.5;
        im->tree_item = nullptr;
    }
}

bool Imperfections_Allowed() {
    return (Einw_Settings().imperfection_types & 3) && !(Einw_Current().flags & 0x8);
}

// ---- sheet items ----

int on = 1;

int Black() { return Nearest_RGB_Color(0, 0, 0); }
int Blue() { return Nearest_RGB_Color(0, 0, 220); }
int Green() { return Nearest_RGB_Color(0, 170, 0); }
int Red() { return Nearest_RGB_Color(220, 0, 0); }

// The columns inside the sheet's area (about 280 pixels beside its slider): a field's box begins
// 7 pixels left of its text, a switch's tick box 20 pixels left of its text.
constexpr int kFieldX = 8;
constexpr int kLabelX = 40;
constexpr int kSwitchX = 168;
constexpr int kRow = 20;

void Text(int area, int x, int y, const char* text, int font = 0, int colour = -1) {
    Add_Text_to_View_Area(area, x, y, text, font, colour == -1 ? Black() : colour, 0);
}

void Field(int area, int x, int y, double* value, const char* format) {
    Add_Float_to_View_Area(area, x, y, value, format, 0, Black(), &on);
}

// A count row: field at the left, label to its right.
void Row(int area, int& y, double* value, const char* label, int font, int colour, const char* format = "%3.0f") {
    y += kRow;
    Field(area, kFieldX, y, value, format);
    Text(area, kLabelX, y, label, font, colour);
}

void Switch(int area, int x, int y, const char* text, int* target) {
    Add_Logical_Text_to_View_Area(area, x + 18, y, text, 0, Black(), target, &on);
}

// The head of the building and steel sheets in the small font, so that its lines fit the area,
// with "Anzahl der Lastfälle" in bold (drawn twice, a pixel apart) between its neighbours.
void Count_Head(int area, int& y) {
    y = 14;
    constexpr int kSmall = 2;
    const char* before = "Bitte geben Sie die ";
    const char* bold = "Anzahl der Lastf\x84lle"; // Lastfälle
    const int x1 = kFieldX + Text_Pixel_Width_in_Font(before, kSmall);
    const int x2 = x1 + Text_Pixel_Width_in_Font(bold, kSmall);
    Text(area, kFieldX, y, before, kSmall);
    Text(area, x1, y, bold, kSmall);
    Text(area, x1 + 1, y, bold, kSmall);
    Text(area, x2 + 1, y, " f\x81r", kSmall); // für
    y += 14;
    Text(area, kFieldX, y, "die unterschiedlichen Einwirkungstypen ein.", kSmall);
    y += 6;
}

// How the load cases of one row will combine, under the head of the building and steel sheets:
// several load cases of an action act together, those made "alternativ" one at a time.
void Superposition_Note(int area, int& y) {
    constexpr int kSmall = 2;
    const int blue = Nearest_RGB_Color(0, 0, 200);
    Text(area, kFieldX, y += 14, "Die Lastf\x84lle einer Zeile wirken gleichzeitig", kSmall, blue);
    Text(area, kFieldX, y += 14, "(additiv), mit \"alternativ\" wechselweise.", kSmall, blue);
    y += 6;
}

// Clears the area for a rebuild (build flag 0) and activates it afterwards.
template <class Fill> void Rebuild(int area, int build, Fill fill) {
    if (!build) Clear_View_Area(area);
    fill();
    if (!build) Activate_View_Area(area);
}

// ---- building scheme ----

Lkassist_Hochbau_Input hochbau;
Lkassist_Stahlbau_Input stahlbau;
Lkassist_Bridge_Input bridges[LASTSCHEMA_COUNT];
int hochbau_built[2] = {-1, -1};
int stahlbau_built = -1;
struct BridgeBuilt {
    int lanes = -1;
    int prestress = -1;
};
BridgeBuilt bridge_built[LASTSCHEMA_COUNT];

void Hochbau_Defaults() {
    hochbau = {};
    hochbau.altRoof = hochbau.altSnow = hochbau.altWind = 1;
    for (int j = 1; j <= kMaxLanes; ++j) hochbau.alt30[j] = hochbau.alt160[j] = 1;
    hochbau_built[0] = hochbau_built[1] = -1;
}

void Stahlbau_Defaults() {
    stahlbau = {};
    for (int r = 1; r <= kMaxLanes; ++r) stahlbau.positions[r] = 10;
    stahlbau.altRoof = stahlbau.altSnow = stahlbau.altWind = 1;
    stahlbau_built = -1;
}

// The bridge schemes by their entries in the table.
enum BridgeKind { kRoadEC1 = 1, kRailEC1 = 3, kRoadDIN = 4, kFootDIN = 5, kFootEC1 = 6, kRailDIN = 7 };

bool Is_Bridge(int entry) {
    return entry == kRoadEC1 || entry == kRailEC1 || entry == kRoadDIN || entry == kFootDIN || entry == kFootEC1 ||
           entry == kRailDIN;
}
bool EC1(int entry) { return entry == kRoadEC1 || entry == kRailEC1 || entry == kFootEC1; }
bool Road(int entry) { return entry == kRoadEC1 || entry == kRoadDIN; }
bool Rail(int entry) { return entry == kRailEC1 || entry == kRailDIN; }
bool Foot(int entry) { return entry == kFootDIN || entry == kFootEC1; }

void Bridge_Defaults(int entry) {
    Lkassist_Bridge_Input& b = bridges[entry];
    b = {};
    b.girders = 1, b.axes = 3, b.spans = 2;
    b.lanes = Foot(entry) ? 0 : 2;
    b.G1 = b.G2 = 1;
    b.post = 1;
    b.probable = 1;
    b.temperature = 1;
    b.footway = entry == kRoadDIN ? 0 : 1;
    b.prestressCount = 1;
    for (auto& block : b.per_lane)
        for (int l = 1; l <= kMaxLanes; ++l) block[l] = Foot(entry) ? 0 : 20;
    bridge_built[entry] = {};
}

bool inputs_ready = false;
void Inputs() {
    if (inputs_ready) return;
    inputs_ready = true;
    Hochbau_Defaults();
    Stahlbau_Defaults();
    for (int e = 0; e < LASTSCHEMA_COUNT; ++e)
        if (Is_Bridge(e)) Bridge_Defaults(e);
}

void Hochbau_Lanes(int area, int& y, double* lanes, const char* label, double* cases, int* alt) {
    y += kRow;
    Field(area, kFieldX, y, lanes, "%1.0f");
    Text(area, kLabelX, y, label, 0, Blue());
    Text(area, kLabelX + Text_Pixel_Width_in_Font(label, 0) + 24, y, "Spuren", 0, Blue());
    for (int j = 1, n = Lanes(*lanes); j <= n; ++j) {
        y += kRow;
        Field(area, kFieldX + 16, y, &cases[j], "%3.0f");
        Text(area, kLabelX + 16, y, Name("- Spur %ld", j), 0, Blue());
        Switch(area, kSwitchX, y, "alternativ", &alt[j]);
    }
}

void Fill_Hochbau(int area) {
    Lkassist_Hochbau_Input& h = hochbau;
    Limit_Lanes(h.lanes30);
    Limit_Lanes(h.lanes160);
    hochbau_built[0] = Whole(h.lanes30);
    hochbau_built[1] = Whole(h.lanes160);
    int y;
    Count_Head(area, y);
    Superposition_Note(area, y);
    Row(area, y, &h.count[0], "st\x84ndige Lasten", 1, Black()); // ständige
    y += 6;
    Text(area, kLabelX, y += kRow, "ver\x84nderliche Nutzlasten", 1, Blue()); // veränderliche
    Row(area, y, &h.count[1], "Wohn-, B\x81ror\x84ume", 0, Blue()); // Büroräume
    Row(area, y, &h.count[2], "Versammlungs-, Verkaufsr\x84ume", 0, Blue());
    Row(area, y, &h.count[3], "Lagerr\x84ume", 0, Blue());
    y += 6;
    Text(area, kLabelX, y += kRow, "ver\x84nderliche Verkehrslasten", 1, Blue());
    Hochbau_Lanes(area, y, &h.lanes30, "Fahrzeuge bis 30 kN", h.cases30, h.alt30);
    Hochbau_Lanes(area, y, &h.lanes160, "Fahrzeuge bis 160 kN", h.cases160, h.alt160);
    y += 6;
    Row(area, y, &h.count[6], "Dachlasten", 0, Blue());
    Switch(area, kSwitchX, y, "alternativ", &h.altRoof);
    Row(area, y, &h.count[7], "Schneelasten", 1, Blue());
    Switch(area, kSwitchX, y, "alternativ", &h.altSnow);
    Row(area, y, &h.count[8], "Windlasten", 1, Blue());
    Switch(area, kSwitchX, y, "alternativ", &h.altWind);
    Row(area, y, &h.count[9], "Temperaturlasten", 1, Blue());
    Row(area, y, &h.count[10], "Baugrundsetzungen", 1, Blue());
    Row(area, y, &h.count[11], "sonstige ver\x84nderliche Lasten", 1, Blue());
    y += 6;
    Row(area, y, &h.count[12], "Fl\x81ssigkeitsdruck / Maschinenlasten", 1, Black()); // Flüssigkeitsdruck
    y += 6;
    Text(area, kLabelX, y += kRow, "Zwangslasten", 1, Green());
    Row(area, y, &h.count[13], "Temperaturlasten", 0, Green());
    Row(area, y, &h.count[14], "Baugrundsetzungen", 0, Green());
    Row(area, y, &h.count[15], "sonstige Zwangslasten", 0, Green());
    y += 6;
    Row(area, y, &h.count[16], "Vorspannungslastf\x84lle", 1, Black());
    Row(area, y, &h.count[17], "Sonderlasten", 1, Red());
    Row(area, y, &h.count[18], "Erdbeben", 1, Red());
    if (Imperfections_Allowed()) {
        y += 12;
        Add_Line_to_View_Area(area, kFieldX, y, 280, y, Black());
        Row(area, y, &h.count[19], "Imperfektionen", 1, Black());
    }
    Text(area, kFieldX, y + 16, " ");
}

void Fill_Stahlbau(int area) {
    Lkassist_Stahlbau_Input& s = stahlbau;
    Limit_Lanes(s.runways);
    stahlbau_built = Whole(s.runways);
    int y;
    Count_Head(area, y);
    Superposition_Note(area, y);
    Row(area, y, &s.perm, "st\x84ndige Lasten", 1, Black());
    Row(area, y, &s.traffic, "allgemeine additive Verkehrslasten", 1, Blue());
    y += kRow;
    const char* runways = "Anzahl unabh\x84ngiger Krahnbahnen"; // unabhängiger
    Text(area, kFieldX, y, runways, 0, Blue());
    Field(area, kFieldX + Text_Pixel_Width_in_Font(runways, 0) + 8, y, &s.runways, "%1.0f");
    for (int r = 1, n = Lanes(s.runways); r <= n; ++r)
        Row(area, y, &s.positions[r], Name("alternative Stellungen Kranbahn %ld", r), 1, Blue());
    Row(area, y, &s.roof, "Dachlasten", 1, Blue());
    Switch(area, kSwitchX, y, "alternativ", &s.altRoof);
    Row(area, y, &s.snow, "Schneelasten", 1, Blue());
    Switch(area, kSwitchX, y, "alternativ", &s.altSnow);
    Row(area, y, &s.wind, "Windlasten", 1, Blue());
    Switch(area, kSwitchX, y, "alternativ", &s.altWind);
    Row(area, y, &s.temperature, "Temperaturlasten", 1, Blue());
    Row(area, y, &s.settlement, "Baugrundsetzungen", 1, Blue());
    Row(area, y, &s.accidental, "Sonderlasten", 1, Red());
    if (Imperfections_Allowed()) {
        y += 12;
        Add_Line_to_View_Area(area, kFieldX, y, 280, y, Black());
        Row(area, y, &s.imperfections, "Imperfektionen", 1, Black());
    }
    Text(area, kFieldX, y + 16, " ");
}

// ---- bridge sheets ----

struct SwitchLine {
    const char* text;
    int Lkassist_Bridge_Input::*member;
};

const SwitchLine kG1{"Eigengewicht G1", &Lkassist_Bridge_Input::G1};
const SwitchLine kG2{"Eigengewicht G2", &Lkassist_Bridge_Input::G2};
const SwitchLine kG3{"Eigengewicht G3", &Lkassist_Bridge_Input::G3};
const SwitchLine kEarth{"hor. Erddruck aus Bodeneigengewicht", &Lkassist_Bridge_Input::earth};
const SwitchLine kPre{"Vorspannung mit sofortigem Verbund", &Lkassist_Bridge_Input::pre};
const SwitchLine kPost{"Vorspannung mit nachtr\x84gl. Verbund", &Lkassist_Bridge_Input::post}; // nachträgl.
const SwitchLine kUnbonded{"Vorspannung ohne Verbund", &Lkassist_Bridge_Input::unbonded};
const SwitchLine kExternal{"externe Vorspannung", &Lkassist_Bridge_Input::external};
const SwitchLine kProbable{"wahrscheinliche St\x81tzensenkung", &Lkassist_Bridge_Input::probable}; // Stützensenkung
const SwitchLine kPossible{"m\x94gliche St\x81tzensenkung", &Lkassist_Bridge_Input::possible}; // mögliche
const SwitchLine kBearing{"Lagerwechsel", &Lkassist_Bridge_Input::bearing};
const SwitchLine kTemperature{"Temperatur", &Lkassist_Bridge_Input::temperature};
const SwitchLine kWind{"Windlasten", &Lkassist_Bridge_Input::wind};
const SwitchLine kFootway{"Gehwegfl\x84" "chenlasten", &Lkassist_Bridge_Input::footway}; // Gehwegflächenlasten

int Switch_Lines(int entry, const SwitchLine** out) {
    int n = 0;
    auto add = [&](const SwitchLine& s) { out[n++] = &s; };
    add(kG1), add(kG2), add(kG3);
    if (EC1(entry)) add(kEarth);
    add(kPre), add(kPost);
    if (EC1(entry)) add(kUnbonded), add(kExternal);
    add(kProbable), add(kPossible), add(kBearing), add(kTemperature), add(kWind);
    if (EC1(entry) || entry == kFootDIN) add(kFootway);
    return n;
}

// Labels of the per-lane or per-track blocks.
int Lane_Blocks(int entry, const char** labels) {
    switch (entry) {
    case kRoadEC1:
        labels[0] = "Anzahl Tandem-Stellungen in Spur %ld";
        labels[1] = "Anzahl LM3-Stellungen in Spur %ld";
        return 2;
    case kRoadDIN: labels[0] = "Anzahl SLW-Stellungen in Spur %ld"; return 1;
    case kRailEC1:
    case kRailDIN:
        labels[0] = "Anzahl UIC71-Stellungen in Spur %ld";
        labels[1] = "Anzahl SW/0-Stellungen in Spur %ld";
        labels[2] = "Anzahl SW/2-Stellungen in Spur %ld";
        return 3;
    default: return 0;
    }
}

void Base_Row(int area, int& y, double* value, const char* label) {
    y += kRow;
    Text(area, kFieldX, y, label);
    Field(area, 150, y, value, "%2.0f");
}

void Fill_Bridge(int entry, int area) {
    Lkassist_Bridge_Input& b = bridges[entry];
    Limit_Lanes(b.lanes);
    bridge_built[entry].lanes = Whole(b.lanes);
    bridge_built[entry].prestress = (b.pre || b.post) ? 1 : 0;
    int y = 14;
    Text(area, kFieldX, y, "Basiskennwerte der Br\x81" "cke", 1); // Brücke
    y += 4;
    Base_Row(area, y, &b.girders, "Anzahl Haupttr\x84ger"); // Hauptträger
    Base_Row(area, y, &b.axes, "Anzahl Lagerachsen");
    Base_Row(area, y, &b.spans, "Anzahl Felder");
    if (Road(entry)) Base_Row(area, y, &b.lanes, "Anzahl Spuren");
    if (Rail(entry)) Base_Row(area, y, &b.lanes, "Anzahl Gleise");
    const char* labels[3];
    int blocks = Lane_Blocks(entry, labels);
    for (int k = 0, n = Lanes(b.lanes); k < blocks && n > 0; ++k) {
        y += 6;
        for (int l = 1; l <= n; ++l) {
            y += kRow;
            Text(area, kFieldX, y, Name(labels[k], l));
            Field(area, 240, y, &b.per_lane[k][l], "%3.0f");
        }
    }
    y += 10;
    Text(area, kFieldX, y += kRow, "Folgende Lastarten werden ber\x81" "cksichtigt", 1); // berücksichtigt
    const SwitchLine* lines[16];
    for (int k = 0, n = Switch_Lines(entry, lines); k < n; ++k) {
        y += kRow;
        Switch(area, kFieldX, y, lines[k]->text, &(b.*(lines[k]->member)));
    }
    y += 6;
    if (b.pre || b.post) Base_Row(area, y, &b.prestressCount, "Anzahl Vorspannungslastf\x84lle");
    if (EC1(entry)) Base_Row(area, y, &b.quakeCount, "Anzahl Erdbebenlastf\x84lle");
    Base_Row(area, y, &b.accidentalCount, "Anzahl Sonderlastf\x84lle");
    Text(area, kFieldX, y + 16, " ");
}

void Bridge_Sheet(int entry, int area, int build) {
    Inputs();
    const Lkassist_Bridge_Input& b = bridges[entry];
    const BridgeBuilt& was = bridge_built[entry];
    bool prestress_same = was.prestress == ((b.pre || b.post) ? 1 : 0);
    bool lanes_same = Foot(entry) || was.lanes == Whole(b.lanes);
    if (!build && prestress_same && lanes_same) return;
    Rebuild(area, build, [&] { Fill_Bridge(entry, area); });
}

// ---- bridge templates ----

void Build_Bridge(int entry) {
    Inputs();
    const Lkassist_Bridge_Input& b = bridges[entry];
    const bool ec1 = EC1(entry);
    Begin_Template();
    // Permanent loads.
    if (b.G1 || b.G2 || b.G3 || (ec1 && b.earth)) {
        EditorEinwirkung* a = New_Action("st\x84ndige Lasten", 1, 1);
        if (b.G1) {
            EditorLastfallordner* f = Bridge_Folder(a, nullptr, 0, "G1");
            if (entry == kRoadDIN || entry == kFootDIN) Lastfaelle(a, f, b.girders, "Eg (HT %ld)");
            else if (entry == kRailDIN) New_Lastfall(a, f, "Eg (HT)");
            else New_Lastfall(a, f, "Eg Haupttr\x84ger");
        }
        if (b.G2) {
            EditorLastfallordner* f = Bridge_Folder(a, nullptr, 1, "G2");
            New_Lastfall(a, f, "Eg Kappen");
            New_Lastfall(a, f, "Eg Belag");
        }
        if (b.G3) New_Lastfall(a, Bridge_Folder(a, nullptr, 2, "G3"), "Eg L\x84rmschutzwand"); // Lärmschutzwand
        if (ec1 && b.earth)
            New_Lastfall(a, Bridge_Folder(a, nullptr, 3, "horizontaler Erddruck"), "aus EG Boden + Auflast");
    }
    // Prestress; one count for all its folders.
    const bool unbonded = ec1 && b.unbonded, external = ec1 && b.external;
    if (b.pre || b.post || unbonded || external) {
        EditorEinwirkung* a = New_Action("Vorspannung", 5, 10);
        if (b.pre) Lastfaelle(a, Bridge_Folder(a, nullptr, 4, "mit sofortigem Verbund"), b.prestressCount, "Vorsp.m.sof.Verbund %ld");
        if (b.post)
            Lastfaelle(a, Bridge_Folder(a, nullptr, 5, "mit nachtr\x84glichem Verbund"), b.prestressCount,
                       "Vorsp.m.ntr.Verbund %ld");
        if (unbonded) Lastfaelle(a, Bridge_Folder(a, nullptr, 25, "ohne Verbund"), b.prestressCount, "Vorsp. ohne Verbund %ld");
        if (external) Lastfaelle(a, Bridge_Folder(a, nullptr, 26, "Extern"), b.prestressCount, "Vorspannung extern %ld");
    }
    // Settlements, one load case per support axis (ú is the byte 0xA3).
    if (b.probable || b.possible || b.bearing) {
        EditorEinwirkung* a = New_Action("St\x81tzensenkung", 2, 10);
        if (b.probable)
            Lastfaelle(a, Bridge_Folder(a, nullptr, 6, "wahrsch. St\x81tzensenkung"), b.axes, "wahrsch. \xa3s (Achse %ld)");
        if (b.possible)
            Lastfaelle(a, Bridge_Folder(a, nullptr, 7, "m\x94gliche St\x81tzensenkung"), b.axes, "m\x94gliche \xa3s (Achse %ld)");
        if (b.bearing) Lastfaelle(a, Bridge_Folder(a, nullptr, 8, "Lagerwechsel"), b.axes, "Lagerwechsel (Achse %ld)");
    }
    if (b.temperature) {
        EditorEinwirkung* a = New_Action("Temperaturlasten", 2, 9);
        EditorLastfallordner* f = Bridge_Folder(a, nullptr, 9, "gleichm\x84\xe1ige Temperatur"); // gleichmäßige
        New_Lastfall(a, f, "Temperatur T+", 2, 1);
        New_Lastfall(a, f, "Temperatur T-", 2, 1);
        f = Bridge_Folder(a, nullptr, 10, "ungleichm\x84\xe1ige Temperatur");
        New_Lastfall(a, f, "Temperatur \xa3T+", 2, 1);
        New_Lastfall(a, f, "Temperatur \xa3T-", 2, 1);
    }
    if (b.wind) {
        EditorEinwirkung* a = New_Action("Windlasten", 2, 8);
        EditorLastfallordner* f = Bridge_Folder(a, nullptr, 11, "alternative Windlasten");
        New_Lastfall(a, f, "Wind von links", 2, 1);
        New_Lastfall(a, f, "Wind von rechts", 2, 1);
    }
    // Traffic.
    EditorEinwirkung* traffic = New_Action("Verkehrslasten", 2, 5);
    const long girders = Items(b.girders), spans = Items(b.spans);
    auto residual = [&](const char* folder, const char* left, const char* right) {
        EditorLastfallordner* f = Bridge_Folder(traffic, nullptr, 12, folder);
        for (long h = 1; h <= girders; ++h)
            for (long s = 1; s <= spans; ++s) {
                New_Lastfall(traffic, f, Name(left, h, s));
                New_Lastfall(traffic, f, Name(right, h, s));
            }
    };
    auto footway_per_span = [&] {
        EditorLastfallordner* f = Bridge_Folder(traffic, nullptr, 13, "Gehwegfl\x84" "chenlasten (5.0 kN/m2)");
        for (long s = 1; s <= spans; ++s) {
            New_Lastfall(traffic, f, Name("Gehweg (Feld %ld, links)", s));
            New_Lastfall(traffic, f, Name("Gehweg (Feld %ld, rechts)", s));
        }
    };
    const int lanes = Lanes(b.lanes);
    if (Road(entry)) {
        if (ec1) residual("Restfl\x84" "chenlasten (2.5 kN/m2)", "p=2.5 HT%ld, Feld%ld, links", "p=2.5 HT%ld, Feld%ld, rechts");
        else residual("Restfl\x84" "chenlasten (3.0 kN/m2)", "p=3.0 HT%ld, Feld%ld, links", "p=3.0 HT%ld, Feld%ld, rechts");
        if (ec1 && b.footway) footway_per_span();
        EditorLastfallordner* alt = Bridge_Folder(traffic, nullptr, 14, "alternative Spuren");
        for (long l = 1; l <= lanes; ++l) {
            EditorLastfallordner* main = Bridge_Folder(traffic, alt, 15, Name("Hauptspur %ld", l));
            EditorLastfallordner* over = Bridge_Folder(traffic, main, 16, Name("Fl\x84" "chen\x81" "berlasten HS%ld", l)); // Flächenüberlasten
            Lastfaelle_Of(traffic, over, b.spans, l, "\x9a" "berlast HS%ld (Feld %ld)"); // Überlast
            if (ec1) {
                Lastfaelle_Of(traffic, Bridge_Folder(traffic, main, 17, Name("Tandem-Laststellungen HS%ld", l)),
                              b.per_lane[0][l], l, "HS%ld (Tandem %ld)");
                Lastfaelle_Of(traffic, Bridge_Folder(traffic, main, 20, Name("LM3-Laststellungen HS%ld", l)),
                              b.per_lane[1][l], l, "HS%ld (LM3 %ld)");
            } else {
                Lastfaelle_Of(traffic, Bridge_Folder(traffic, main, 17, Name("SLW-Laststellungen HS%ld", l)),
                              b.per_lane[0][l], l, "HS%ld (SLW %ld)");
            }
        }
    } else if (Foot(entry)) {
        if (b.footway)
            residual("Gehwegfl\x84" "chenlasten (5.0 kN/m2)", "Gehweg HT%ld Feld%ld links", "Gehweg HT%ld Feld%ld rechts");
    } else {
        if (ec1) residual("Restfl\x84" "chenlasten (3.0 kN/m2)", "p=2.5 HT%ld, Feld%ld, links", "p=2.5 HT%ld, Feld%ld, rechts");
        else {
            EditorLastfallordner* f = Bridge_Folder(traffic, nullptr, 12, "Restfl\x84" "chenlasten (3.0 kN/m2)");
            for (long s = 1; s <= spans; ++s) {
                New_Lastfall(traffic, f, Name("p=3.0 (Feld %ld, links)", s));
                New_Lastfall(traffic, f, Name("p=3.0 (Feld %ld, rechts)", s));
            }
        }
        if (b.footway || !ec1) footway_per_span();
        static const char* const kinds[3][2] = {{"UIC71-Laststellungen Gleis %ld", "Gleis %ld: UIC71 (%ld)"},
                                                {"SW/0-Laststellungen Gleis %ld", "Gleis %ld: SW/0 (%ld)"},
                                                {"SW/2-Laststellungen Gleis %ld", "Gleis %ld: SW/2 (%ld)"}};
        for (long t = 1; t <= lanes; ++t) {
            EditorLastfallordner* track = Bridge_Folder(traffic, nullptr, 21, Name("Gleis %ld", t));
            for (int k = 0; k < 3; ++k)
                if (b.per_lane[k][t] != 0)
                    Lastfaelle_Of(traffic, Bridge_Folder(traffic, track, 22 + k, Name(kinds[k][0], t)), b.per_lane[k][t], t,
                                  kinds[k][1]);
        }
    }
    // Accidental loads.
    const bool quake = ec1 && b.quakeCount > 0;
    if (quake || b.accidentalCount > 0) {
        EditorEinwirkung* a = New_Action("au\xe1" "ergew\x94hnliche Lasten", 6, 11); // außergewöhnliche
        if (quake) Lastfaelle(a, Bridge_Folder(a, nullptr, 18, "Lasten aus Erdbeben"), b.quakeCount, "Erdbeben (%ld)");
        if (b.accidentalCount > 0) Lastfaelle(a, Bridge_Folder(a, nullptr, 19, "Sonderlasten"), b.accidentalCount, "Sonderlast (%ld)");
    }
    Einw_Settings().code = 5;
}

struct SchemeDef {
    const char* name;
    void (*sheet)(int, int);
    void (*build)(void);
};

const SchemeDef kSchemes[8] = {
    {"DIN 1055-100 / Eurocode", Lkassist_Sheet_Hochbau, Lkassist_Build_Hochbau},
    {"Stra\xe1" "enbr\x81" "cken (EC1/FB101)", Lkassist_Sheet_Strassenbruecke_EC1, Lkassist_Build_Strassenbruecke_EC1}, // Straßenbrücken
    {"Stahlbau nach DIN 18800", Lkassist_Sheet_Stahlbau, Lkassist_Build_Stahlbau},
    {"Eisenbahnbr\x81" "cken (EC1/FB101)", Lkassist_Sheet_Eisenbahnbruecke_EC1, Lkassist_Build_Eisenbahnbruecke_EC1},
    {"Stra\xe1" "enbr\x81" "cken (DIN 1072)", Lkassist_Sheet_Strassenbruecke_DIN1072, Lkassist_Build_Strassenbruecke_DIN1072},
    {"Gehwegbr\x81" "cken (DIN 1072)", Lkassist_Sheet_Gehwegbruecke_DIN1072, Lkassist_Build_Gehwegbruecke_DIN1072},
    {"Gehwegbr\x81" "cken (EC1/FB101)", Lkassist_Sheet_Gehwegbruecke_EC1, Lkassist_Build_Gehwegbruecke_EC1},
    {"Eisenbahnbr\x81" "cken (DIN 1072)", Lkassist_Sheet_Eisenbahnbruecke_DIN1072, Lkassist_Build_Eisenbahnbruecke_DIN1072},
};

void Table() {
    if (table_ready) return;
    table_ready = true;
    for (Lastschema& s : table) {
        s.offered = 0;
        std::snprintf(s.name, sizeof s.name, " ");
        s.sheet = nullptr;
        s.build = nullptr;
    }
}

} // namespace

Lastschema* Lastschema_Table(void) {
    Table();
    return table;
}

int& Lastschema_Selected_Row(void) { return selected_row; }

void Lkassist_Fill_Schemes(void) {
    Table();
    for (int k = 0; k < 8; ++k) {
        if (entry_done[k]) continue;
        entry_done[k] = true;
        std::snprintf(table[k].name, sizeof table[k].name, "%.51s", kSchemes[k].name);
        table[k].sheet = kSchemes[k].sheet;
        table[k].build = kSchemes[k].build;
    }
}

int Lastschema_Listed(int entry) {
    Table();
    return entry >= 0 && entry < LASTSCHEMA_COUNT && table[entry].offered && table[entry].sheet;
}

int Set_Lastschema_State(const int* flags, int selected, int n) {
    Table();
    if (!flags) return 0;
    const int m = n < LASTSCHEMA_COUNT ? n : LASTSCHEMA_COUNT;
    for (int k = 0; k < m; ++k) table[k].offered = flags[k];
    if (selected >= 0 && selected < m) {
        int set = 0;
        for (int k = 0; k <= selected; ++k) set += flags[k] != 0;
        selected_row = set - 1;
    }
    return 1;
}

void Get_Lastschema_State(int* flags, int* selected, int* n, int capacity) {
    Table();
    const int m = capacity < LASTSCHEMA_COUNT ? capacity : LASTSCHEMA_COUNT;
    int chosen = 0, set = 0;
    for (int k = 0; k < m; ++k) {
        if (flags) flags[k] = table[k].offered;
        set += table[k].offered != 0;
        if (set == selected_row + 1) chosen = k;
    }
    if (selected) *selected = chosen;
    if (n) *n = LASTSCHEMA_COUNT;
}

Lkassist_Hochbau_Input& Lkassist_Hochbau(void) {
    Inputs();
    return hochbau;
}

Lkassist_Stahlbau_Input& Lkassist_Stahlbau(void) {
    Inputs();
    return stahlbau;
}

Lkassist_Bridge_Input* Lkassist_Bridge(int entry) {
    Inputs();
    return Is_Bridge(entry) ? &bridges[entry] : nullptr;
}

void Lkassist_Reset_Inputs(void) {
    inputs_ready = false;
    Inputs();
}

// ---- building ----

void Lkassist_Sheet_Hochbau(int view_area, int build) {
    Inputs();
    if (!build && hochbau_built[0] == Whole(hochbau.lanes30) && hochbau_built[1] == Whole(hochbau.lanes160)) return;
    Rebuild(view_area, build, [&] { Fill_Hochbau(view_area); });
}

void Lkassist_Build_Hochbau(void) {
    Inputs();
    const Lkassist_Hochbau_Input& h = hochbau;
    Begin_Template();
    if (h.count[0] > 0) Lastfaelle(New_Action("st\x84ndige Lasten", 1, 1), nullptr, h.count[0], "Eigengewicht (%ld)");
    for (int i = 1; i <= 3; ++i)
        if (h.count[i] > 0)
            Lastfaelle_Of(New_Action(Name("Nutzlasten (%ld) ", i), 2, i), nullptr, h.count[i], i, "Nutzlasten (%ld/%ld)");
    auto vehicles = [](double lanes, const char* name, int subkind, const double* cases, const int* alt, const char* format) {
        if (!(lanes > 0)) return;
        EditorEinwirkung* a = New_Action(name, 2, subkind);
        for (long j = 1, n = Lanes(lanes); j <= n; ++j) {
            EditorLastfallordner* f = New_Folder(a, nullptr, alt[j] ? 1 : 0, 0, Name("Spur %ld", j));
            Lastfaelle_Of(a, f, cases[j], j, format);
        }
    };
    vehicles(h.lanes30, "Verkehr 30 kN Fahrzeuge ", 4, h.cases30, h.alt30, "30 kN Fahrzeug (%ld/%ld)");
    vehicles(h.lanes160, "Verkehr 160 kN Fahrzeuge ", 5, h.cases160, h.alt160, "160 kN Fahrzeug (%ld/%ld)");
    if (h.count[6] > 0) {
        EditorEinwirkung* a = New_Action("Dachlasten", 2, 6);
        int group = h.altRoof ? New_Group("Dachlast-Stellungen") : 1;
        Lastfaelle(a, nullptr, h.count[6], "Dachlast (%ld)", h.altRoof ? 2 : 1, group);
    }
    struct Kind {
        const char* action;
        int kind, subkind;
        const char* format;
        int alternative; // 0 additive, 1 by its switch, 2 always
        int switch_on;
        const char* group;
    };
    const Kind kinds[] = {
        {"Schneelasten", 2, 7, "Schneelast (%ld)", 1, h.altSnow, "unterschiedliche Schneefelder"},
        {"Windlasten", 2, 8, "Windlast (%ld)", 1, h.altWind, "unterschiedliche Windrichtungen"},
        {"Temperaturlasten", 2, 9, "Temperatur (%ld)", 0, 0, nullptr},
        {"Baugrundsetzungen", 2, 10, "Setzung (%ld)", 0, 0, nullptr},
        {"Sonst. ver\x84nderl. Lasten", 2, 11, "Sonstige (%ld)", 0, 0, nullptr},
        {"Fl\x81ssigkeit, Maschinen", 3, 1, "Fl\x81ssigkeit (%ld)", 0, 0, nullptr},
        {"Temperatur (Zwang)", 4, 9, "Temperatur* (%ld)", 0, 0, nullptr},
        {"Setzungen (Zwang)", 4, 10, "Setzung* (%ld)", 0, 0, nullptr},
        {"Sonstige Zwangslasten", 4, 11, "Sonstige* (%ld)", 0, 0, nullptr},
        {"Vorspannung", 5, 1, "Vorspannung (%ld)", 0, 0, nullptr},
        {"Sonderlasten", 6, 1, "Sonderlast (%ld)", 2, 1, "unterschiedliche Sonderlasten"},
        {"Erdbeben", 7, 1, "Erdbebenlast (%ld)", 2, 1, "unterschiedliche Erdbebenlasten"},
    };
    for (int t = 7; t <= 18; ++t) {
        const Kind& k = kinds[t - 7];
        if (!(h.count[t] > 0)) continue;
        EditorEinwirkung* a = New_Action(k.action, k.kind, k.subkind);
        bool alternative = k.alternative && k.switch_on;
        int group = alternative ? New_Group(k.group) : 1;
        Lastfaelle(a, nullptr, h.count[t], k.format, alternative ? 2 : 1, group);
    }
    New_Imperfektionen(h.count[19]);
    Einw_Settings().code = 0;
}

// ---- steel construction ----

void Lkassist_Sheet_Stahlbau(int view_area, int build) {
    Inputs();
    if (!build && stahlbau_built == Whole(stahlbau.runways)) return;
    Rebuild(view_area, build, [&] { Fill_Stahlbau(view_area); });
}

void Lkassist_Build_Stahlbau(void) {
    Inputs();
    const Lkassist_Stahlbau_Input& s = stahlbau;
    Begin_Template();
    if (s.perm > 0) Lastfaelle(New_Action("st\x84ndige Lasten", 1, 1), nullptr, s.perm, "Eigengewicht (%ld)");
    if (s.traffic > 0) Lastfaelle(New_Action("allg. Verkehrslasten", 2, 3), nullptr, s.traffic, "Verkehr (%ld)");
    for (long r = 1, n = Lanes(s.runways); r <= n; ++r) {
        if (!(s.positions[r] > 0)) continue;
        EditorEinwirkung* a = New_Action(Name("Kranbahn %ld", r), 2, 11);
        EditorLastfallordner* f = New_Folder(a, nullptr, 1, 0, Name("alt. Stellungen Kranbahn %ld", r));
        Lastfaelle_Of(a, f, s.positions[r], r, "Kranbahn (%ld/%ld)");
    }
    struct Kind {
        double count;
        const char* action;
        int kind, subkind;
        const char* format;
        int alternative;
        const char* group;
    };
    const Kind kinds[] = {
        {s.roof, "Dachlasten", 2, 6, "Dachlast (%ld)", s.altRoof, "unterschiedliche Dachlast-Stellungen"},
        {s.snow, "Schneelasten", 2, 7, "Schneelast (%ld)", s.altSnow, "unterschiedliche Schneefelder"},
        {s.wind, "Windlasten", 2, 8, "Windlast (%ld)", s.altWind, "unterschiedliche Windrichtungen"},
        {s.temperature, "Temperatur", 2, 9, "Temperatur (%ld)", 0, nullptr},
        {s.settlement, "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%ld)", 0, nullptr},
        {s.accidental, "Sonderlasten", 6, 11, "Sonderlast (%ld)", 1, "unterschiedliche Sonderlasten"},
    };
    for (const Kind& k : kinds) {
        if (!(k.count > 0)) continue;
        EditorEinwirkung* a = New_Action(k.action, k.kind, k.subkind);
        int group = k.alternative ? New_Group(k.group) : 1;
        Lastfaelle(a, nullptr, k.count, k.format, k.alternative ? 2 : 1, group);
    }
    New_Imperfektionen(s.imperfections);
    Einw_Settings().code = 2;
}

// ---- bridges ----

void Lkassist_Sheet_Strassenbruecke_EC1(int view_area, int build) { Bridge_Sheet(kRoadEC1, view_area, build); }
void Lkassist_Build_Strassenbruecke_EC1(void) { Build_Bridge(kRoadEC1); }
void Lkassist_Sheet_Strassenbruecke_DIN1072(int view_area, int build) { Bridge_Sheet(kRoadDIN, view_area, build); }
void Lkassist_Build_Strassenbruecke_DIN1072(void) { Build_Bridge(kRoadDIN); }
void Lkassist_Sheet_Gehwegbruecke_DIN1072(int view_area, int build) { Bridge_Sheet(kFootDIN, view_area, build); }
void Lkassist_Build_Gehwegbruecke_DIN1072(void) { Build_Bridge(kFootDIN); }
void Lkassist_Sheet_Gehwegbruecke_EC1(int view_area, int build) { Bridge_Sheet(kFootEC1, view_area, build); }
void Lkassist_Build_Gehwegbruecke_EC1(void) { Build_Bridge(kFootEC1); }
void Lkassist_Sheet_Eisenbahnbruecke_EC1(int view_area, int build) { Bridge_Sheet(kRailEC1, view_area, build); }
void Lkassist_Build_Eisenbahnbruecke_EC1(void) { Build_Bridge(kRailEC1); }
void Lkassist_Sheet_Eisenbahnbruecke_DIN1072(int view_area, int build) { Bridge_Sheet(kRailDIN, view_area, build); }
void Lkassist_Build_Eisenbahnbruecke_DIN1072(void) { Build_Bridge(kRailDIN); }
