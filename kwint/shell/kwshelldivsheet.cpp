// The sheet "Elementeinteilung" of a shell segment.
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/edtyped.h"
#include "kwint/shell/kwshelldiv.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

Sheet_Place division_place;

enum { Code_Ok = 1, Code_Cancel = 2, Code_Area = 3 };

// One row of the table: number of elements and element length in cm.
struct Division_Row {
    double count;
    double length;
};

void Draw_Row(int, int n, int x, int y, void* row) {
    Division_Row& r = *static_cast<Division_Row*>(row);
    r.count = std::fabs(r.count), r.length = std::fabs(r.length);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Float_to_View_Area(n, x + 40, y + 15, &r.count, "%4.0f", 0, black, nullptr);
    Add_Float_to_View_Area(n, x + 90, y + 15, &r.length, "%5.1f", 0, black, nullptr);
}

struct Division_Sheet {
    Model_Line* line = nullptr;
    Shell_Material copy;
    int area = -1, list = -1;
    int on = 1, proposal = 0, choices = 1;
};

void Check_Mark(int n, int x, int y, int colour) {
    Add_Line_to_View_Area(n, x, y - 4, x + 3, y, colour);
    Add_Line_to_View_Area(n, x + 3, y, x + 10, y - 9, colour);
}

void Fill_Page(Division_Sheet& s) {
    const int n = s.area;
    Free_View_Area_Items(n);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Shell_Material& m = s.copy;
    Add_Text_to_View_Area(n, 10, 18, "Elementeinteilung", 1, black, 0);
    Add_Alternativ_Text_to_View_Area(n, 20, 44, "automatisch", 0, black, 1, &m.division_mode, &s.on);
    Add_Alternativ_Text_to_View_Area(n, 20, 66, "manuell", 0, black, 2, &m.division_mode, &s.on);
    if (m.division_mode != 2) {
        Activate_View_Area(n);
        return;
    }
    s.choices = Shell_Reference_Choices(s.line);
    if (s.choices == 1) m.reference = 0;
    Add_Text_to_View_Area(n, 20, 96, "Bezugsrichtung", 0, black, 0);
    static const char* const names[] = {"Positionsl\x84nge", "vert. Projektion", // ä
                                        "horiz. Projektion"};
    for (int k = 0; k < s.choices; ++k)
        Add_Alternativ_Text_to_View_Area(n, 30, 116 + 18 * k, names[k], 0, black, k, &m.reference,
                                         &s.on);
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture("ele_teil.bmp").c_str(), 30, 170, 105, 196,
                            Nearest_RGB_Color(255, 251, 240));
    Add_Click_Area_to_View_Area(n, 30, 170, 105, 196, 1, &s.proposal);
    Set_Last_Click_Area_Hint(n, "Vorschlag", 0, black, 0);
    Add_Text_to_View_Area(n, 270, 30, "Anzahl", 1, black, 0);
    Add_Text_to_View_Area(n, 325, 30, "Abstand", 1, black, 0);
    Add_Text_to_View_Area(n, 280, 46, "[-]", 0, black, 0);
    Add_Text_to_View_Area(n, 335, 46, "[cm]", 0, black, 0);
    Add_Line_to_View_Area(n, 240, 52, 390, 52, black);
    Add_Table_Items(s.list);
    double sum = 0;
    int rows = 0;
    for (void* p = First_Typed_Record(s.list); p; p = Next_Typed_Record(s.list), ++rows) {
        const Division_Row& r = *static_cast<const Division_Row*>(p);
        sum += std::fabs(r.count * r.length);
    }
    const double required = Shell_Required_Length_cm(s.line, m.reference);
    const int y = 58 + 21 * (rows + 1) + 10;
    char text[64];
    Add_Line_to_View_Area(n, 240, y, 390, y, black);
    std::snprintf(text, sizeof text, "Summe:        %8.1f", sum);
    Add_Text_to_View_Area(n, 240, y + 16, text, 0, black, 0);
    std::snprintf(text, sizeof text, "erforderlich: %8.1f", required);
    Add_Text_to_View_Area(n, 240, y + 32, text, 0, black, 0);
    Add_Line_to_View_Area(n, 240, y + 38, 390, y + 38, black);
    const int state = Shell_Difference_State(required, sum);
    const int green = Nearest_RGB_Color(0, 160, 0), red = Nearest_RGB_Color(255, 0, 0);
    if (state == 1)
        std::snprintf(text, sizeof text, "Differenz:    %s", "   \xF7 0.0");
    else
        std::snprintf(text, sizeof text, "Differenz:    %8.1f", std::fabs(required - sum));
    Add_Text_to_View_Area(n, 240, y + 54, text, 0, state == 2 ? red : green, 0);
    if (state != 2) Check_Mark(n, 392, y + 54, green);
    Activate_View_Area(n);
}

// The automatic division as the table's rows, after the question when rows are there; the
// copy's reference direction goes to the segment length either way.
void Propose(Division_Sheet& s) {
    s.copy.reference = 0;
    if (First_Typed_Record(s.list)) {
        Init_Message();
        Fill_Message("Der Vorschlag zur Vorbelegung \x81" "berschreibt"); // überschreibt
        Fill_Message("den aktuellen Inhalt der Tabelle!");
        Fill_Message(" ");
        Fill_Message("Wollen Sie das wirklich?");
        if (!Answer_is_Yes(0)) return;
    }
    std::vector<std::pair<double, double>> rows;
    if (!Auto_Divide_Shell_Segment(nullptr, s.line, &s.copy, &rows)) return;
    Clear_Typed_List(s.list);
    for (const auto& r : rows) {
        const Division_Row row{r.first, r.second};
        Append_Typed_Record(s.list, &row);
    }
}

} // namespace

Shell_Material* Edit_Shell_Element_Division(Model_Line* line, Shell_Material* record,
                                            int* result) {
    if (result) *result = 0;
    if (!record) return record;
    Division_Sheet s;
    s.line = line, s.copy = *record;
    const int width = 440, height = 370;
    int l = 0, t = 0;
    if (!Open_Sheet_At(division_place, width, height, "Elementeinteilung", 3, &l, &t))
        return record;
    const int r = l + width, b = t + height;
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(l + 10, b - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + width / 2 - 10, b - 30, "KELF_ELETEIL");
    Add_Single_Button_to_PS(r - 35, b - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = l + 10, ay0 = t + 30, ax1 = r - 10, ay1 = b - 40;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    s.area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 1);
    if (s.area >= 0)
        s.list = Register_Typed_List(s.area, 58, 240, 390, 21, int(sizeof(Division_Row)), Draw_Row);
    if (s.list >= 0) {
        const Division_Row blank{0, 0};
        Set_Table_Template_Row(s.list, &blank);
        Set_Table_Option(s.list, 1, 4, 6);  // delete
        Set_Table_Option(s.list, 2, 22, 6); // duplicate
        Set_Table_Option(s.list, 3, 4, 6);  // append
        Set_Table_Option(s.list, 4, 60, 15); // the row number
        const size_t n = size_t(record->division_count > 0 ? record->division_count : 0);
        for (size_t k = 0; k < n && k < record->element_numbers.size() &&
                           k < record->element_lengths.size();
             ++k) {
            const Division_Row row{double(record->element_numbers[k]), record->element_lengths[k]};
            Append_Typed_Record(s.list, &row);
        }
    }
    Activate_Prop_Sheet();
    if (s.area >= 0 && s.list >= 0) Fill_Page(s);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code != Code_Area || s.area < 0 || s.list < 0) continue;
        if (Handle_Table_Click(s.list)) {
            Fill_Page(s);
            continue;
        }
        if (!Run_View_Area(s.area)) continue;
        if (s.proposal) {
            s.proposal = 0;
            Propose(s);
        }
        Fill_Page(s);
    }
    if (code == Code_Ok && s.list >= 0) {
        Shell_Material& m = s.copy;
        m.element_numbers.clear();
        m.element_lengths.clear();
        for (void* p = First_Typed_Record(s.list); p; p = Next_Typed_Record(s.list)) {
            const Division_Row& row = *static_cast<const Division_Row*>(p);
            m.element_numbers.push_back(int(std::fabs(row.count)));
            m.element_lengths.push_back(std::fabs(row.length));
        }
        m.division_count = int(m.element_numbers.size());
        *record = m;
        if (result) *result = 1;
    }
    Keep_Sheet_Place(division_place, l, t, width, height);
    if (s.area >= 0) {
        Release_Typed_List(s.area);
        Close_View_Area(s.area);
    }
    Undefine_Prop_Sheet();
    return record;
}
