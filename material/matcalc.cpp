// The creep and shrinkage calculator sheet on the kit's sheet engine.
#include "matcalc.h"

#include "creep.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/grades/regsheet.h"
#include "vemoextr/dialog/sheetengine.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Lets the user work out the final creep coefficient and the final shrinkage strain on one sheet
// and hands the values back through pointers. MaterialCalculatorDialog copies the caller's values
// into the one static record calc, whose fields the sheet edits in place, and runs the sheet.
// Content and Confirm_Check both call Compute first, so that results and flags fit the inputs.
// Only a confirmed sheet is written back, after one more Compute. As calc is shared, a second call
// during an open sheet would overwrite its values.
constexpr double kFinal = 25550.0;

// The working values of the open sheet.
struct Calculator_State {
    int mode = 0;
    // choice is 1 when h0 comes from u and A and 2 when it is entered directly; the two choice
    // labels in Content write these values.
    int cement = 0, creepOn = 1, shrinkageOn = 1, choice = 1;
    double RH = 50, A = 0, u = 0, h0 = 0, t0 = 28, factor = 1;
    double creep = 0, shrinkage = 0, fcm = 0, fck = 0;
    // Flags whose addresses are handed to the sheet's elements. Compute sets all but combined,
    // which the dialog sets once from the mode.
    int combined = 1, uActive = 1, h0Active = 0, creepResult = 1, shrinkageResult = 1;
} calc;

const TextListEntry kCements[6] = {
    {0, "32.5 N         "}, {0, "32.5 R         "}, {0, "42.5 N         "},
    {0, "42.5 R         "}, {0, "52.5 N         "}, {0, "52.5 R         "},
};

// The values after every change: the humidity within its limits, h0 from A and u, the results.
void Compute() {
    calc.RH = std::min(100.0, std::max(40.0, calc.RH));
    calc.cement = std::min(5, std::max(0, calc.cement));
    // In choice 1 h0 is overwritten on each pass, so a typed value lasts only in choice 2. A = 900
    // and u = 120 give 2 * 900 / 120 = 15 cm; a perimeter of 0.001 or less gives 0 instead of a
    // division by zero.
    if (calc.choice == 1) calc.h0 = calc.u > 0.001 ? 2.0 * calc.A / calc.u : 0.0;
    calc.shrinkage = 0;
    calc.creep = 0;
    // Without a notional size the shrinkage stays at the 0 set above. The factor 10 turns the
    // sheet's cm into mm.
    if (calc.shrinkageOn && calc.h0 > 0.0001)
        calc.shrinkage = -ShrinkageStrain(calc.RH, calc.cement, 10.0 * calc.h0, 0.0, kFinal, calc.fcm, calc.fck, nullptr);
    // An age at loading beyond kFinal is cut to it, so that loading cannot begin after the end of
    // the period; the user's factor scales the finished coefficient.
    if (calc.creepOn)
        calc.creep = CreepCoefficient(calc.RH, calc.cement, 10.0 * calc.h0, std::min(calc.t0, kFinal), kFinal,
                                      calc.fcm, nullptr) * calc.factor;
    calc.uActive = calc.choice == 1;
    calc.h0Active = calc.choice == 2;
    calc.creepResult = calc.creepOn && calc.mode != 2 ? 1 : 0;
    calc.shrinkageResult = calc.shrinkageOn && calc.mode != 1 ? 1 : 0;
}

// The colour is chosen from the flag's value at the moment the field is added, so Compute must
// have run before. A null flag means the field is drawn in black in every case.
void Field(int area, int x, int y, double* value, const char* format, int* active) {
    const int grey = Nearest_Color_Index(198, 195, 198);
    Add_Float_to_View_Area(area, x, y, value, format, 0, !active || *active ? BLACK_CI : grey, active);
}

void Content(int area, int) {
    Compute();
    Begin_Dlgkit_Sheet(area);
    Add_Label(10, 24, "Zementfestigkeitsklasse", nullptr);
    Add_Text_List_to_View_Area(area, 200, 12, kCements, 4096, 15, 6, &calc.cement, nullptr);
    // "relative Luftfeuchte 40% <= ... % <= 100%" with the field in its gap.
    Add_Label(10, 60, "relative Luftfeuchte", nullptr);
    Add_Label(182, 60, "40% \xF3", nullptr);
    Field(area, 222, 60, &calc.RH, "%3.0f", nullptr);
    Add_Label(270, 60, "%  \xF3 100%", nullptr);
    Add_Choice_Label(10, 90, "h0 aus u und A", 1, &calc.choice, nullptr);
    Add_Label(30, 110, "der Trocknung ausgesetzer", &calc.uActive);
    Add_Label(30, 124, "Querschnittsumfang u [cm]", &calc.uActive);
    Field(area, 250, 124, &calc.u, "%8.1f", &calc.uActive);
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows, and the c of "che" is one.
    Add_Label(30, 146, "Querschnittsfl\x84" "che A [cm\xFD]", &calc.uActive); // fläche, cm²
    Field(area, 250, 146, &calc.A, "%8.1f", &calc.uActive);
    Add_Choice_Label(10, 172, "h0 eingeben", 2, &calc.choice, nullptr);
    Add_Label(30, 192, "h0 = 2 A / u [cm]", &calc.h0Active);
    Field(area, 250, 192, &calc.h0, "%8.1f", &calc.h0Active);
    Add_Label(10, 222, "Belastungsbeginn t0 [d]", &calc.creepOn);
    Field(area, 250, 222, &calc.t0, "%3.0f", &calc.creepOn);
    Add_Label(10, 244, "effektive Kriechzahl: Faktor", &calc.creepOn);
    Field(area, 250, 244, &calc.factor, "%4.2f", &calc.creepOn);
    Add_Logical_Text_to_View_Area(area, 30, 276, "Kriechzahl berechnen", 4096, BLACK_CI, &calc.creepOn,
                                  &calc.combined);
    Field(area, 250, 276, &calc.creep, "%5.3f", &calc.creepResult);
    Add_Logical_Text_to_View_Area(area, 30, 300, "Schwindma\xE1 berechnen", 4096, BLACK_CI, &calc.shrinkageOn,
                                  &calc.combined); // Schwindmaß
    Field(area, 250, 300, &calc.shrinkage, "%5.3f", &calc.shrinkageResult);
    Add_Label(320, 300, "\x89", &calc.shrinkageResult); // per mille
}

// With a computation switched on and h0 to come from A and u, both must be given.
int Confirm_Check() {
    Compute();
    // With both computations off nothing needs the section values, so they may stay empty.
    if (!calc.creepOn && !calc.shrinkageOn) return 0;
    if (calc.choice == 1 && (calc.u < 0.001 || calc.A < 0.001)) {
        PrintMessage("Querschnittsangaben " "\x81" "berpr" "\x81" "fen !"); // überprüfen
        return 1;
    }
    return 0;
}

// A null pointer or a value below -0.1 counts as not given and starts the field at 0.
double Given(const double* v) { return v && *v >= -0.1 ? *v : 0.0; }

} // namespace

int MaterialCalculatorDialog(int mode, double* creep, double* shrinkage, int* creepOn,
                             int* shrinkageOn, int* cement, double* RH, double* A, double* u,
                             double* h0, double* t0, double* factor, double fcm, double fck) {
    // Starts from the defaults on each call, since calc outlives the sheet and would otherwise
    // carry the last values over.
    calc = Calculator_State{};
    calc.mode = mode;
    calc.fcm = fcm;
    calc.fck = fck;
    calc.cement = cement ? *cement : 0;
    calc.RH = RH ? *RH : 50;
    calc.A = Given(A);
    calc.u = Given(u);
    calc.h0 = Given(h0);
    calc.choice = h0 && *h0 >= -0.1 ? 2 : 1;
    calc.t0 = t0 ? *t0 : 28;
    calc.factor = factor ? *factor : 1;
    calc.creepOn = creepOn ? *creepOn != 0 : 1;
    calc.shrinkageOn = shrinkageOn ? *shrinkageOn != 0 : 1;
    // In the modes 1 and 2 combined is 0, the flag passed with both switches, and the computation
    // the mode leaves out is forced off whatever the caller asked for.
    calc.combined = mode != 1 && mode != 2;
    if (mode == 1) calc.shrinkageOn = 0;
    if (mode == 2) calc.creepOn = 0;
    Compute();

    SheetDef sheet;
    SheetPage page;
    Init_Sheet_Def(&sheet);
    Init_Register_Defs(1, &page);
    std::snprintf(sheet.title, sizeof sheet.title, "%s",
                  mode == 1 ? "Endkriechzahl" : mode == 2 ? "Endschwindma\xE1" : "Kriechzahl und Schwindma\xE1");
    std::strcpy(sheet.help_key, "CALC_MATERIAL");
    sheet.width = 380;
    sheet.height = 320;
    sheet.confirm_check = Confirm_Check;
    page.content = Content;
    // A sheet left without confirming returns before the first write, so the caller's values stay
    // as they were.
    if (!Run_Dlgkit_Sheet(&sheet, &page)) return 0;
    Compute();
    if (creepOn) *creepOn = calc.creepOn;
    if (shrinkageOn) *shrinkageOn = calc.shrinkageOn;
    if (creep) *creep = calc.creep;
    if (shrinkage) *shrinkage = calc.shrinkage;
    // With both computations off the results are written as 0 and the inputs are left alone.
    if (!calc.creepOn && !calc.shrinkageOn) return 1;
    if (cement) *cement = calc.cement;
    if (RH) *RH = calc.RH;
    if (u) *u = calc.u;
    if (A) *A = calc.A;
    // The -1 tells the next call that h0 was not entered: there it falls below -0.1 and the sheet
    // opens on choice 1 again.
    if (h0) *h0 = calc.choice == 2 ? calc.h0 : -1.0;
    if (calc.creepOn) {
        if (t0) *t0 = calc.t0;
        if (factor) *factor = calc.factor;
    }
    return 1;
}
