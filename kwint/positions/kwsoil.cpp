/*
 * Keeps one list of soil layers and one modulus kind for the whole model in file-scope variables,
 * which the sheet, the model-file reader and the setter replace and the writers, the check and the
 * print read. The sheet works on copies: the layers go into table rows and the kind into a local
 * record, and both come back only after OK has passed the name check and the range check. The
 * reader fills the list directly, so a broken section leaves a partial list. Depths are not stored
 * but summed from the thicknesses when the table is printed.
 */
#include "kwint/positions/kwsoil.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "kwint/app/kwcarry.h"
#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/bridgeopt.h"
#include "kwint/geometry/kwplaneio.h"
#include "qrnlib/qrnstream.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/tablerows.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Written as the first number of the section head; the reader takes this level or a lower one and
// refuses a higher one.
constexpr int Section_Level = 1;

std::vector<Soil_Layer> layers;
int modulus_kind = Soil_Kind_E;
// Copied into the table as its blank row whenever the sheet is filled. A failed read sets it back
// to the defaults.
Soil_Layer row_template;

int Print(FILE* file, const char* text) {
    return Printed_Ok(std::fputs(text, file));
}

// The layer's description without the blanks a sheet may leave at its end.
std::string Description(const Soil_Layer& l) {
    // The length is bounded by the array, so a description that fills it without a terminating
    // zero is not read past its end.
    std::string d(l.description, strnlen(l.description, sizeof l.description));
    while (!d.empty() && d.back() == ' ')
        d.pop_back();
    return d;
}

// The modulus symbol of the print: E, E with the subscript s or v.
const char* Modulus_Symbol(int kind) {
    if (kind == Soil_Kind_Es) return "E\xCE\\s\xCEr";
    if (kind == Soil_Kind_Ev) return "E\xCE\\v\xCEr";
    return "E ";
}

// What is left of the section before the next section: nothing but blank lines.
bool Body_Is_Empty(FILE* file) {
    // The position is kept and restored below because the test consumes lines that the caller
    // still has to scan. The seek also clears the end-of-file state left when only blank lines
    // follow.
    const long at = std::ftell(file);
    std::string line;
    bool empty = true;
    while (qrn::Read_Whole_Line(file, line)) {
        // The carriage return counts as blank, so an empty line with a CR LF ending does not pass
        // for data. If no other line turns up before the end of the file, the body is empty.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        empty = Is_Model_Section_Line(line.c_str()) != 0;
        break;
    }
    std::fseek(file, at, SEEK_SET);
    return empty;
}

void Read_Failed_Message(int record) {
    std::fputs("Fehler beim Lesen der BettungsBodenSchichten aus Kwintdatei\n", stdout);
    Report_Section_Read_Error("BETBODSCH-DATA", record);
}

// ---- The sheet ----

constexpr int Sheet_W = 780, Sheet_H = 470;
constexpr int Code_Cancel = 2, Code_Header = 300, Code_Table = 301;
// The header's buttons (the value each click writes).
constexpr int Button_Cancel = 1, Button_Help = 2, Button_Ok = 3;
constexpr int Description_Width = 60;

Sheet_Place sheet_place;

const TextListEntry Kind_Names[3] = {{0, "Elastizit\x84tsmodul"}, // Elastizitätsmodul
                                     {0, "Steifemodul"},
                                     {0, "Verformungsmodul"}};

// Working state of one open sheet. The kind is edited here and reaches modulus_kind only on OK; -1
// marks an area or table that was not created, which the clean-up relies on.
struct Soil_Sheet {
    int kind = 0;
    int header = -1, area = -1, table = -1;
    int button = 0;
    int cut = 0; // characters of the description shown, 0 all
};
// Points to a local of Edit_Soil_Layers, so it is set before the table is filled and must be
// cleared before that function returns.
Soil_Sheet* sheet = nullptr; // the sheet being edited, for the row callback

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}

// A row's description in the table is blank-padded to its full width, so that the field can
// take up to 60 characters; the list holds it without the blanks at its end.
void Pad_Description(char* d) {
    // "Sand" keeps its 4 characters and gets 56 blanks; the zero goes to index 60, the last byte
    // of the 61-byte field.
    const size_t n = strnlen(d, Description_Width);
    std::memset(d + n, ' ', Description_Width - n);
    d[Description_Width] = 0;
}

void Trim_Description(char* d) {
    size_t n = strnlen(d, Description_Width);
    while (n > 0 && d[n - 1] == ' ')
        --n;
    d[n] = 0;
}

// The fields are bound to the row's own memory, so what is typed lands in the table row, not in
// the layer list. The offsets 57, 162 and 226 are the same as those of the columns in
// Fill_Soil_Table and must be changed together with them.
void Draw_Soil_Table_Row(int, int n, int x, int y, void* row) {
    auto* r = static_cast<Soil_Layer*>(row);
    const int black = Black();
    Add_Float_to_View_Area(n, x + 57, y + 15, &r->modulus, "%10.2f", 0, black, nullptr);
    Add_Float_to_View_Area(n, x + 162, y + 15, &r->poisson, "%5.3f", 0, black, nullptr);
    Add_Float_to_View_Area(n, x + 226, y + 15, &r->thickness, "%9.3f", 0, black, nullptr);
    Add_Edit_Text_to_View_Area(n, x + 324, y + 15, r->description, 0, black, nullptr);
    // Has to follow the description field directly, since it applies to the edit field added last.
    if (sheet && sheet->cut > 0) Set_Last_Edit_Text_Width(n, sheet->cut);
}

void Draw_Soil_Sheet_Header(Soil_Sheet& s) {
    const int n = s.header;
    Free_View_Area_Items(n);
    Set_View_Area_Colour(n, Nearest_RGB_Color(255, 255, 255));
    const int black = Black();
    Add_Text_to_View_Area(n, 20, 22, "Art des Elastizit\x84tsmoduls", 2, black, 0);
    Add_Text_List_to_View_Area(n, 200, 22, Kind_Names, 0, 18, 3, &s.kind, nullptr);
    int w = 0, h = 0;
    Get_View_Area_Size(n, &w, &h);
    const std::string buttons = Dlgkit_Picture("KORBIX.bmp");
    const char* const hints[3] = {"abbrechen", "Hilfe", "best\x84tigen"}; // bestätigen
    for (int k = 0; k < 3; ++k)
        Add_Bitmap_Button_to_View_Area(n, w - 3 * 33 + 33 * k, 3, 29, 29, buttons.c_str(),
                                       29 * (k + 1), Nearest_RGB_Color(192, 192, 192), 0,
                                       hints[k], k + 1, &s.button, nullptr);
    // The description column: the header's width less the columns before it.
    const int column = w - 365, chars = (column - 16) / 8;
    // A header 751 pixels wide leaves a column of 386 and (386 - 16) / 8 = 46 characters, so the
    // cut is 46. From 60 characters on nothing is cut and the value is 0. The rows read it, so the
    // header is drawn before the table.
    s.cut = chars >= 1 && chars <= 59 ? chars : 0;
    Activate_View_Area(n);
}

// Clears and rebuilds only the display items; the table and its rows live on, so this can be
// called after each change without losing input.
void Draw_Soil_Layer_Picture(Soil_Sheet& s) {
    const int n = s.area;
    Free_View_Area_Items(n);
    Add_Rectangle_to_View_Area(n, 28, 8, 741, 52, Nearest_RGB_Color(240, 240, 240));
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture("betbodsch.bmp").c_str(), 28, 8, 741, 52, -1);
    Add_Table_Items(s.table);
    Activate_View_Area(n);
}

void Fill_Soil_Table(Soil_Sheet& s) {
    s.table = Create_Table(s.area, 78, 8, 735, 20, int(sizeof(Soil_Layer)), Draw_Soil_Table_Row);
    if (s.table < 0) return;
    // The padding is done on a copy, so that the template itself keeps its unpadded description.
    Soil_Layer blank = row_template;
    Pad_Description(blank.description);
    Set_Table_Template_Row(s.table, &blank);
    Set_Table_Option(s.table, 1, 8, 2);   // delete
    Set_Table_Option(s.table, 2, 28, 2);  // duplicate
    Set_Table_Option(s.table, 3, 8, 2);   // append
    Add_Table_Column(s.table, 57, 62, 90, 3, "%10.2f", int(offsetof(Soil_Layer, modulus)));
    Add_Table_Column(s.table, 162, 62, 50, 3, "%5.3f", int(offsetof(Soil_Layer, poisson)));
    Add_Table_Column(s.table, 226, 62, 80, 3, "%9.3f", int(offsetof(Soil_Layer, thickness)));
    for (const Soil_Layer& l : layers) {
        Soil_Layer row = l;
        Pad_Description(row.description);
        Append_Table_Row(s.table, &row);
    }
}

// The table's rows, in table order (descriptions without their padding).
std::vector<Soil_Layer> Table_Rows(int table) {
    std::vector<Soil_Layer> rows;
    for (void* r = First_Table_Row(table); r; r = Next_Table_Row(table)) {
        // Trimming a copy leaves the row in the table padded, so the user can go on editing it
        // when OK is refused.
        Soil_Layer l = *static_cast<const Soil_Layer*>(r);
        l.description[Description_Width] = 0;
        Trim_Description(l.description);
        rows.push_back(l);
    }
    return rows;
}

// The rows become the layer list, grown by ten at a time; a failed allocation stops the copy
// with the layers copied so far.
void Take_Over_Soil_Table(const std::vector<Soil_Layer>& rows) {
    layers.clear();
    for (const Soil_Layer& r : rows) {
        // Room is made before the append, so push_back does not have to allocate and cannot throw
        // for lack of memory. Starting without capacity, 12 rows reserve 10 places and then 20.
        if (layers.size() == layers.capacity() && !Reserve_Soil_Layers(int(layers.size()) + 10))
            break;
        layers.push_back(r);
    }
}

} // namespace

// ---- The list ----

int Count_Soil_Layers(void) {
    return int(layers.size());
}

// Gives null outside 0 to count - 1. The pointer goes into the list's own storage and is valid
// only until the list is replaced, cleared or grown.
const Soil_Layer* Get_Soil_Layer(int index) {
    return index >= 0 && index < int(layers.size()) ? &layers[size_t(index)] : nullptr;
}

int Soil_Modulus_Kind(void) {
    return modulus_kind;
}

int Set_Soil_Layers(int kind, const Soil_Layer* rows, int n) {
    std::vector<Soil_Layer> copy;
    try {
        // The copy is complete before the list is touched, so the rows may even come from the list
        // itself. A count of zero or less gives an empty list.
        copy.assign(rows, rows + (n > 0 ? n : 0));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (Soil_Layer& l : copy)
        l.description[sizeof l.description - 1] = 0;
    layers.swap(copy);
    modulus_kind = kind;
    return 1;
}

int Reserve_Soil_Layers(int n) {
    if (n <= int(layers.capacity())) return 1;
    try {
        // Built aside and swapped in at the end: if the allocation throws, the old array is still
        // whole. A swap moves the layers, so pointers from Get_Soil_Layer do not outlast a growth.
        std::vector<Soil_Layer> grown;
        grown.reserve(size_t(n));
        grown.assign(layers.begin(), layers.end());
        layers.swap(grown);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

void Reset_Soil_Row_Template(void) {
    row_template = Soil_Layer();
}

// ---- Sheet ----

int Edit_Soil_Layers(void) {
    Soil_Sheet s;
    // The reader also accepts kind 3, but the selection list has entries for 0 to 2 only. Such a
    // kind is shown as E, and OK then stores E.
    s.kind = modulus_kind >= 0 && modulus_kind <= 2 ? modulus_kind : Soil_Kind_E;
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(sheet_place, Sheet_W, Sheet_H, "Beschreibung der Bodenschichten", 3, &x0,
                       &y0))
        return 0;
    sheet = &s;
    Set_Windows_Break_Button(Code_Cancel);
    Set_Escape_Area_to_MouseMoveEvent(
        Add_Escape_Area_to_PS(x0 + 6, y0 + 36, x0 + 757, y0 + 72, 1, Code_Header));
    Set_Escape_Area_to_MouseMoveEvent(
        Add_Escape_Area_to_PS(x0 + 6, y0 + 73, x0 + 757, y0 + 463, 1, Code_Table));
    s.header = Init_View_Area(x0 + 6, y0 + 36, x0 + 757, y0 + 72, 0, 0);
    s.area = Init_View_Area(x0 + 6, y0 + 73, x0 + 757 - 17, y0 + 463, 0, 1);
    Activate_Prop_Sheet();
    int confirmed = 0;
    if (s.header >= 0 && s.area >= 0) {
        Draw_Soil_Sheet_Header(s);
        Fill_Soil_Table(s);
        Draw_Soil_Layer_Picture(s);
        for (bool done = false; !done && s.table >= 0;) {
            const int code = Next_Sheet_Code(Code_Cancel);
            if (code == Code_Cancel) break;
            if (code == Code_Table) {
                // The view area runs only when the table did not take the click itself; a non-zero
                // answer from either one redraws the picture.
                if (Handle_Table_Click(s.table) != 0 || Run_View_Area(s.area))
                    Draw_Soil_Layer_Picture(s);
                continue;
            }
            if (code != Code_Header) continue;
            const int kind = s.kind;
            // Cleared before each run, because the field keeps the last click. Without this,
            // choosing another kind after Help would open the help again.
            s.button = 0;
            Run_View_Area(s.header);
            if (s.kind != kind) {
                Draw_Soil_Sheet_Header(s);
                Draw_Soil_Layer_Picture(s);
            }
            switch (s.button) {
            case Button_Help:
                Helpview("STFZ_BODEN");
                break;
            case Button_Cancel:
                done = true;
                break;
            case Button_Ok: {
                const std::vector<Soil_Layer> rows = Table_Rows(s.table);
                // A description is written between the record marks: it may hold neither.
                bool refused = false;
                for (const Soil_Layer& r : rows)
                    refused = refused ||
                              Name_Field_Refused(r.description, int(sizeof r.description));
                // Leaves only the switch: the sheet stays open with its rows, and neither the list
                // nor the kind has changed yet.
                if (refused) break;
                if (!Check_Soil_Layer_Input(rows.data(), int(rows.size()))) break;
                modulus_kind = s.kind;
                Take_Over_Soil_Table(rows);
                confirmed = 1;
                done = true;
                break;
            }
            default:
                break;
            }
        }
    }
    // Reached by OK, by cancel and when an area or the table could not be created, hence the tests
    // for -1. The table goes before the area it was created in.
    if (s.table >= 0) Delete_Table(s.table);
    if (s.area >= 0) Close_View_Area(s.area);
    if (s.header >= 0) Close_View_Area(s.header);
    sheet = nullptr;
    Keep_Sheet_Place(sheet_place, x0, y0, Sheet_W, Sheet_H);
    Undefine_Prop_Sheet();
    return confirmed;
}

int Open_Soil_Layers_Sheet(void) {
    return Edit_Soil_Layers();
}

// ---- Input check ----

int Check_Soil_Layer_Input(const Soil_Layer* rows, int n) {
    for (int k = 0; k < n; ++k) {
        const Soil_Layer& r = rows[k];
        // Stated as the condition to pass, so a value that is not a number fails its comparison
        // and is refused. A ratio of 0.4995 is refused too, although it is below the 0.5 of the
        // message. With no rows the check passes, so an empty list can be confirmed.
        if (r.modulus > 0 && r.poisson >= 0 && r.poisson <= 0.499 && r.thickness >= 0.001)
            continue;
        Init_Message();
        // The literal is split because b and f are hexadecimal digits and would otherwise be read
        // as part of the escapes before them.
        Fill_Message("\x9A"
                     "berpr\x81"
                     "fen Sie bitte die Eingaben:"); // Überprüfen
        Fill_Message(" E > 0.0");
        Fill_Message(" 0.0 \xF2 \xC7 < 0.5"); // ≤ ν
        Fill_Message("Dicke > 0.0");
        Draw_Message();
        return 0;
    }
    return 1;
}

// ---- Model file ----

int Write_Soil_Layers(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(
        std::fprintf(file, "%d %d %d\n", Section_Level, modulus_kind, int(layers.size())));
    // A layer with the default values is written as 100000.0000 0.0000 0.3000 2.0000 0 and the
    // marked, empty description. The results are joined with &=, so one failure stays on record
    // while the loop runs on.
    for (const Soil_Layer& l : layers)
        ok &= Printed_Ok(std::fprintf(file, "%.4f %.4f %.4f %.4f %d \xAE%s\xAF\n", l.modulus,
                                      l.reserved_value, l.poisson, l.thickness, l.reserved_flag,
                                      l.description));
    ok = Write_Done(file, ok);
    if (!ok) std::fputs("Fehler beim Schreiben der BettungsBodenSchichten in Kwintdatei\n", stdout);
    return ok;
}

int Read_Soil_Layers(FILE* file) {
    // Emptied before anything is read, so layers of an earlier model do not survive a missing
    // file, an empty body or a refused head.
    layers.clear();
    modulus_kind = Soil_Kind_E;
    if (!file) return 0;
    if (Body_Is_Empty(file)) return 1;
    int level = 0, kind = 0, n = 0;
    // The order matters: the numbers are judged only once all three were read, and memory is
    // reserved only for a count that is not negative.
    if (std::fscanf(file, " %d%d%d", &level, &kind, &n) != 3 || level > Section_Level || kind < 0 ||
        kind > 3 || n < 0 || !Reserve_Soil_Layers(n)) {
        Reset_Soil_Row_Template();
        Read_Failed_Message(1);
        return 0;
    }
    modulus_kind = kind;
    for (int k = 0; k < n; ++k) {
        Soil_Layer l;
        char text[256];
        if (std::fscanf(file, " %lf%lf%lf%lf%d", &l.modulus, &l.reserved_value, &l.poisson,
                        &l.thickness, &l.reserved_flag) != 5 ||
            Read_Quoted_String(file, text) < 0) {
            // The layers before the break stay, so that the user sees what was taken.
            Reset_Soil_Row_Template();
            // The head is record 1, so the layer with k = 0 is record 2 and a break in the third
            // layer is reported as record 4.
            Read_Failed_Message(k + 2);
            return 0;
        }
        // At most 60 characters are taken, which with the terminating zero fill the field exactly;
        // a longer text is cut.
        std::snprintf(l.description, sizeof l.description, "%.60s", text);
        layers.push_back(l);
    }
    return 1;
}

// ---- Calculation input ----

void Convert_Soil_Modulus(int kind, double modulus, double poisson, int* code, double* value) {
    // For a modulus of 50000 and a ratio of 0.3, Es gives code 2 and 50000, Ev gives code 1 and
    // 0.91 x 50000 = 45500, and E gives code 1 and 50000.
    if (kind == Soil_Kind_Es) {
        *code = 2, *value = modulus;
    } else if (kind == Soil_Kind_Ev) {
        *code = 1, *value = (1 - poisson * poisson) * modulus;
    } else {
        *code = 1, *value = modulus;
    }
}

int Write_Soil_Input(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\n$STX\n2\n%d\n", int(layers.size())));
    for (const Soil_Layer& l : layers) {
        int code = 0;
        double value = 0;
        Convert_Soil_Modulus(modulus_kind, l.modulus, l.poisson, &code, &value);
        ok &= Printed_Ok(
            std::fprintf(file, "%d %.4f %.4f %.4f\n", code, value, l.poisson, l.thickness));
    }
    ok = Write_Done(file, ok);
    if (!ok)
        std::fputs("Fehler beim Schreiben der BettungsBodenSchichten in Q7-UVA-Eingabedatei\n",
                   stdout);
    return ok;
}

// ---- Check and print ----

int Check_Soil_Layers(int view_area, int* y) {
    if (!layers.empty()) return 0;
    // Both outputs are optional: a negative area draws nothing but still moves y down by 20, and
    // without y the line is placed at 0.
    int at = y ? *y : 0;
    if (view_area >= 0)
        Add_Text_to_View_Area(view_area, 10, at, "Es sind keine Bodenschichten definiert.", 1,
                              Nearest_RGB_Color(0, 0, 0), 0);
    at += 15;
    at += 5;
    if (y) *y = at;
    return 1;
}

void Print_Soil_Layers(FILE* file) {
    if (!file) return;
    Print(file, "#SHOWTABLE\n");
    std::fprintf(file, "1 %d 0\n", 1);
    Print(file, " Beschreibung der Bodenschichten\n");
    std::fprintf(file,
                 " Die elastischen Eigenschaften werden durch die Querkontraktionszahl %s und den ",
                 "\xC7");
    // Kind 3 from a model file ends in the default branch, while Modulus_Symbol gives it the plain
    // E in the table head.
    switch (modulus_kind) {
    case Soil_Kind_E:
        Print(file, "Elastizit\x84tsmodul E"); // Elastizitätsmodul
        break;
    case Soil_Kind_Es:
        Print(file, "Steifemodul E\xCE\\s\xCEr");
        break;
    case Soil_Kind_Ev:
        Print(file, "Verformungsmodul E\xCE\\v\xCEr");
        break;
    default:
        Print(file, " ?????\n");
        break;
    }
    Print(file, " beschrieben.\n");
    Print(file, " 1 1 -1 -1 3\n");
    Print(file, " 5.0 24.0 43.0\n");
    std::fprintf(file, "   Nr       %s      %s       Dicke      z     Beschreibung\n",
                 Modulus_Symbol(modulus_kind), "\xC7");
    Print(file, "    -      kN/m\xCE/2\xCEr    -         m        m\n");
    double depth = 0;
    int number = 0;
    for (const Soil_Layer& l : layers) {
        // The depth is printed before the layer's own thickness is added, so z is the top of the
        // layer. Layers of 2 m and 3 m show 0.000 and 2.000, and the closing line shows 5.000.
        std::fprintf(file, " %4d%12.2f%7.3f%10.3f%9.3f  %s\n", ++number, l.modulus, l.poisson,
                     l.thickness, depth, Description(l).c_str());
        depth += l.thickness;
    }
    // The literals are split before each b, which is a hexadecimal digit and would otherwise be
    // drawn into the escape.
    std::fprintf(file, "          \xCE" "bfester Boden\xCEr            \xCE" "b%9.3f\xCEr\n", depth);
    Print(file, "#END_OF_TEXT\n");
}

// ---- Bridge options ----

int Write_Bridge_Options_File(void) {
    return Write_BOP_File();
}
