// The system print list of the component.
#include "kwint/app/kwsyslist.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/classes/kwframeplot.h"
#include "kwint/classes/kwframeprint.h"
#include "kwint/classes/kwshellprint.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/memberdata/kwcited.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwareaprint.h"
#include "kwint/positions/kwposprint.h"
#include "vemoextr/annex/nadec0sheet.h"
#include "vemoextr/annex/nadec2report.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwout.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwout.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

// Tells the drawing code which graphic is being built; the graphic functions below set it before
// they queue anything.
int plot_target = Plot_Overview;
// Set while Write_System_Print_List runs and null otherwise. That function owns the file; others
// borrow it through Current_Print_File.
FILE* print_file = nullptr;
bool picture_open = false; // a load picture is being drawn
// The numbers of the last headings written. System_List_Counter gives other printers access to the
// same variables, so their headings continue this numbering.
int chapter = 0, section = 0, subsection = 0;

// Takes up to three integers; surplus ones are ignored by the format. Chapter 1 and section 2 turn
// "%d.%d" into "1.2". The result is cut at 159 characters, so longer texts need a buffer of their
// own.
std::string Format(const char* format, int a, int b = 0, int c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// The list's file: the plate classes' own name beside the mesh generator's "_SYS.OLI".
std::string List_Name(const char* identifier) {
    // The identifier counts with its first four characters: "ab12xyz" gives "ab12_SY0.OLI" for a
    // plate class and "ab12_SYS.OLI" for the others. The range test depends on the order of the
    // class constants.
    const int cls = Problem_Class();
    return std::string(identifier).substr(0, 4) +
           (cls >= Class_Faltwerk && cls <= Class_Platte ? "_SY0.OLI" : "_SYS.OLI");
}

// A name of the editors or of a plane without the blanks that pad it to its field.
std::string Trimmed(const char* name) {
    // A null name becomes an empty string, as does one of blanks only. Leading blanks stay.
    std::string s = name ? name : "";
    const size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// A heading that opens a level of the bookmarks, one at the current level, a bookmark alone, the
// end of a level.
void Open_Heading(FILE* f, const std::string& text) {
    // Every call needs a Close_Level later, or the bookmarks that follow end up one level too
    // deep.
    OLI_setBookmark(f, oli::kBookmarkOpen, text.c_str());
    Write_Showpara(f, text.c_str());
}
void Leaf_Heading(FILE* f, const std::string& text) {
    // Opens no level, so a Close_Level after a leaf heading ends the level around it.
    OLI_setBookmark(f, oli::kBookmarkLeaf, text.c_str());
    Write_Showpara(f, text.c_str());
}
void Mark(FILE* f, const char* text) {
    OLI_setBookmark(f, oli::kBookmarkLeaf, text);
}
void Close_Level(FILE* f) {
    OLI_setBookmark(f, oli::kBookmarkClose, nullptr);
}

// A chapter after the first, with its running page header: its sections count from 1 again.
void Open_Chapter(FILE* f, float reserve, const char* format, const char* page_header) {
    // Does not close the chapter before; the caller must have done so. A reserve of 0 asks for no
    // space.
    section = subsection = 0;
    if (reserve > 0) OLI_reserveSpaceCM(f, reserve);
    ++chapter;
    Open_Heading(f, Format(format, chapter));
    OLI_setPageHeaderString(f, page_header);
}

// The model window of a print graphic: the view window narrowed by the factor times the symbol
// size of the display properties.
void Graphic_Window(double factor, double* x0, double* x1, double* y0, double* y1) {
    // The view function takes x0, y0, x1, y1, but this one takes x0, x1, y0, y1; mind the order
    // when calling. A view from 0 to 20 with a margin of 1 and a factor of 0.8 becomes 0.8 to
    // 19.2.
    Get_View_Extents(x0, y0, x1, y1);
    const Display_Settings& d = Display();
    *x0 += factor * d.d[Disp_Margin_Hor], *x1 -= factor * d.d[Disp_Margin_Hor];
    *y0 += factor * d.d[Disp_Margin_Ver], *y1 -= factor * d.d[Disp_Margin_Ver];
}

// The form the overview, beam and support graphics share.
struct Graphic_Form {
    int target;
    int standard_view;
    const char* flags_with_numbers;
    const char* flags_without;
    const char* title;
    int line_numbers, point_numbers; // the fields of the two number switches
    double scale;
    int supports; // the point-support symbols queued too
};

// Builds one graphic in a fixed order: target and camera, queue, window, header, flush, closing 0.
// The queue is emptied first so that objects left from another drawing do not enter this one.
void Write_Whole_System_Graphic(FILE* f, const Graphic_Form& g) {
    Plot_Target() = g.target;
    if (g.standard_view) Reset_Default_Camera();
    Setup_3D_Camera();
    Free_Draw_Queue();
    Queue_Draw_Lines(0);
    Queue_Draw_Area_Items(nullptr);
    if (g.supports) Queue_Draw_Point_Supports(0);
    double x0, x1, y0, y1;
    Graphic_Window(0.8, &x0, &x1, &y0, &y1);
    // Both switches off leave numbers null, which selects the flags without a number line and also
    // skips that line. Flags and line must stay in step.
    const bool lines = Oli_Option(g.line_numbers) != 0, points = Oli_Option(g.point_numbers) != 0;
    const char* numbers = lines && points ? " mit Linien- und Punktnummern"
                          : lines         ? " mit Liniennummern"
                          : points        ? " mit Punktnummern"
                                          : nullptr;
    std::fprintf(f, "#SETFLAGS\n 0\n\n#SHOWGRAFIC\n%s\n%s\n",
                 numbers ? g.flags_with_numbers : g.flags_without, g.title);
    if (numbers) std::fprintf(f, "%s\n", numbers);
    // The scale is written as a whole number, cut off and not rounded: 0.5 gives 80000.
    std::fprintf(f, "0 0 0\n%d\n %f %f %f %f\n", int(g.scale * 160000), x0, x1, y0, y1);
    Flush_Draw_Queue(nullptr);
    std::fputs("0\n\n", f);
}

// Lines of the calculation-run text, each without its leading blank and line break.
const char* const Linear_Wall[] = {
    "Die Berechnung des Systems erfolgt linear. Die den geforderten Nachweisen zugeordneten "
    "Lastkombinationen werden",
    "durch die definierten Extremalbildungsvorschriften als auch durch die definierten "
    "Lastkollektive beschrieben.",
    "Angaben zum nichtlinearen Verhalten werden hier zwar protokolliert, vom Rechenlauf jedoch "
    "ignoriert."};
// Literals are broken after an escape such as \x84 when the next letter is a hexadecimal digit;
// "\x84c" would otherwise be read as one escape. Keep the breaks when editing the text.
const char* const Linear_Plate[] = {
    "Die Berechnung des Systems erfolgt linear. Etwaige elastische Fl\x84"
    "chenbettungen werden nach dem Bettungsmodulver-", // Flächenbettungen
    "fahren ber\x81"
    "cksichtigt. Die den geforderten Nachweisen zugeordneten Lastkombinationen werden durch die "
    "definierten", // berücksichtigt
    "Extremalbildungsvorschriften als auch durch die definierten Lastkollektive beschrieben. "
    "Angaben zum nichtlinearen",
    "Verhalten werden hier zwar protokolliert, vom Rechenlauf jedoch ignoriert."};
const char* const Nonlinear_Wall[] = {
    "Die Berechnung des Systems erfolgt nichtlinear. Hierbei kann es zum Ausfall von Zug- bzw. "
    "Druckfedern kommen. Die",
    "den Nachweisen zugeordneten Lastkombinationen werden allein durch die definierten "
    "Lastkollektive beschrieben."};
const char* const Nonlinear_Bedding[] = {
    "Die Berechnung des Systems erfolgt nichtlinear. Etwaige elastische Fl\x84"
    "chenbettungen werden nach dem Bettungs-", // Flächenbettungen
    "modulverfahren ber\x81"
    "cksichtigt. Hierbei kann es zum Ausfall von Zug- bzw. Druckfedern kommen. Die den "
    "geforderten", // berücksichtigt
    "Nachweisen zugeordneten Lastkombinationen werden allein durch die definierten "
    "Lastkollektive beschrieben."};
// The opening line of both stiffness-modulus texts. Its sentence runs on into the line that
// Write_Calc_Run_Text prints next with the name of the plane.
const char* const Stiffness_First =
    "Die Berechnung des Systems erfolgt nichtlinear. Grundlage f\x81r die Berechnung der Fl\x84"
    "chenbettungen ist das"; // für, Flächenbettungen
// Starts in mid-sentence: "angenommen" completes the line with the deformation modulus printed
// just before. Soil_Layer_Rest begins the same way after its plane line.
const char* const Half_Space_Rest[] = {
    "angenommen. Elastisch gebettete Fl\x84"
    "chenpositionen au\xE1"
    "erhalb der o. a. Ebene werden nach dem Bettungsmodul-", // Flächenpositionen außerhalb
    "verfahren behandelt. Bei der Berechnung kann es zum Ausfall von Zug- bzw. Druckfedern kommen. "
    "Die den geforderten",
    "Nachweisen zugeordneten Lastkombinationen werden allein durch die definierten "
    "Lastkollektive beschrieben."};
const char* const Soil_Layer_Rest[] = {
    "angenommen. Das elastische Verhalten des Bodens wird durch nachfolgende Bodenschichten "
    "beschrieben.",
    "Elastisch gebettete Fl\x84"
    "chenpositionen au\xE1"
    "erhalb der o. a. Ebene werden nach dem Bettungsmodulverfahren ", // Flächenpositionen außerhalb
    "behandelt. Bei der Berechnung kann es zum Ausfall von Zug- bzw. Druckfedern kommen. Die den "
    "geforderten",
    "Nachweisen zugeordneten Lastkombinationen werden allein durch die definierten "
    "Lastkollektive beschrieben."};

// The number of lines comes from the array itself, but the figure given to Run_Table_Head does
// not. Adding a line to a text means raising that figure too.
template <size_t N> void Put_Lines(FILE* f, const char* const (&lines)[N]) {
    for (const char* l : lines)
        std::fprintf(f, " %s\n", l);
}

// In all the calls n is one more than the number of text lines: 4 for the three lines of
// Linear_Wall, 5 for the four of Linear_Plate. Run_Table_End must follow the text.
void Run_Table_Head(FILE* f, int n) {
    std::fprintf(f, "\n#SHOWTABLE\n 1 %d 0\n Angaben zum Rechenlauf\n \n", n);
}
void Run_Table_End(FILE* f) {
    std::fputs(" 0 0 -1 -1 0\n#END_OF_TEXT\n\n", f);
}

// The name of the bedding plane, or "***undefiniert***" when it is no longer in the list.
std::string Bedding_Plane_Name() {
    // The plane is looked up in the list before its name is asked for, since the stored pointer
    // may outlast the plane.
    const Model_Plane* p = Globals().bedding_plane;
    if (!p || Get_Plane_Index(p) < 0) return "***undefiniert***";
    return Trimmed(Get_Plane_Name(p));
}

// Writes the list for the plate classes from top to bottom. The numbering comes from the shared
// counters, and each Open_Heading or Open_Chapter is paired with a Close_Level, so a section added
// or made optional must bring both. Most graphics and tables ask for their own print option inside
// their functions.
void Write_Plate_Classes_List(FILE* f) {
    OLI_setBookmarkInt(f, 18, 1);
    // 1. and 2.
    ++chapter;
    // The first chapter is opened by hand, not by Open_Chapter: the counters are already 0, and
    // the page header belongs to its first section.
    Open_Heading(f, Format("\xCE@%d. Systembeschreibung", chapter));
    ++section;
    Open_Heading(f, Format("\xCE@%d.%d Globale Informationen", chapter, section));
    OLI_setPageHeaderString(f, "Globale Informationen");
    Mark(f, "Erl\x84uterungen"); // Erläuterungen
    Write_System_Picture(f);
    Write_Calc_Run_Text(f);
    OLI_reserveSpaceCM(f, 11);
    Mark(f, "Darstellung des Gesamtsystems");
    Write_Overview_Graphic(f);
    Mark(f, "Linien und Punkte im Gesamtsystem");
    Print_Points_In_Plane(f);
    Print_Straight_Lines(f);
    Print_Plane_Descriptions(f);
    Close_Level(f);
    // 3.
    OLI_reserveSpaceCM(f, 13);
    ++section;
    Open_Heading(f, Format("\xCE@%d.%d Beschreibung der Fl\x84"
                           "chenpositionen", // Flächenpositionen
                           chapter, section));
    Print_Area_Definitions(f);
    Close_Level(f);
    OLI_setPageHeaderString(f, "St\x84"
                               "be, Lager, Gruppierungen"); // Stäbe
    // 4. Only with beams: the sections after it close up.
    if (Count_Beam_Lines() > 0) {
        OLI_reserveSpaceCM(f, 16);
        ++section;
        Open_Heading(f, Format("\xCE@%d.%d Beschreibung der Stabpositionen", chapter, section));
        Write_Beam_Graphic(f);
        Print_Named_Beam_Lines(f);
        Close_Level(f);
    }
    // 5.
    OLI_reserveSpaceCM(f, 16);
    ++section;
    Open_Heading(f, Format("\xCE@%d.%d Beschreibung der Lagerangaben", chapter, section));
    Write_Support_Graphic(f);
    if (Oli_Option(44)) {
        // Both printers share this flag. It stays 0 if neither sets it, and then no end mark is
        // written for a table that was never begun.
        int found = 0;
        Print_Named_Points(f, &found, 0, nullptr);
        Print_Named_Lines(f, &found, 0, nullptr);
        if (found) std::fputs("#END_OF_TEXT\n", f);
    }
    Print_Line_Supports(f);
    Print_Point_Supports(f);
    Print_Hinge_Tables(f);
    Close_Level(f);
    // 6. A leaf: its close ends the chapter.
    OLI_reserveSpaceCM(f, 11);
    ++section;
    Leaf_Heading(f, Format("\xCE@%d.%d Gruppierungen", chapter, section));
    Print_Position_Groups(f);
    // This ends chapter 1, because the leaf heading above opened no level of its own.
    Close_Level(f);
    // 7.
    Open_Chapter(f, 16, "\xCE@%d. Belastung", "Belastung");
    ++section;
    Leaf_Heading(f, Format("\xCE@%d.%d Struktur der Belastung", chapter, section));
    if (Oli_Option(55)) Einw_Output_List(f);
    // 8. The tables that print a sketch once forget the ones of an earlier list.
    OLI_reserveSpaceCM(f, 18);
    ++section;
    Open_Heading(f, Format("\xCE@%d.%d Beschreibung der Lastf\x84lle", chapter, section)); // Lastfälle
    Print_Volume_Weights(nullptr, 0);
    Print_Line_Loads(nullptr, 0);
    Print_Wheel_Loads(nullptr, 0);
    const int count = Einw_Count(1);
    for (int i = 0; i < count; ++i) {
        const int id = Einw_Id_At(1, i);
        // Two keys are in use: the id selects the load case in the calls below, while the number
        // is what the reader sees in headings.
        const int number = Einw_Number_Of_Id(1, id);
        const auto* lc = static_cast<const EditorLastfall*>(Einw_Record_Of_Id(1, id));
        const std::string name = Trimmed(lc ? lc->name : "");
        OLI_reserveSpaceCM(f, 16);
        // Counts the load cases within the section: in chapter 2, section 2, the first is headed
        // 2.2.1 and the next 2.2.2. The next Open_Chapter sets it back to 0.
        ++subsection;
        char text[200];
        std::snprintf(text, sizeof text, "\xCE@%d.%d.%d Lastbilder in Lastfall %d: %s", chapter,
                      section, subsection, number, name.c_str());
        Open_Heading(f, text);
        std::snprintf(text, sizeof text, "Lastbilder in Lastfall %d: %s", number, name.c_str());
        OLI_setPageHeaderString(f, text);
        // The marks are cleared for each load case before they are set again; otherwise objects
        // loaded in the previous case would still be marked in this one. The marking has to
        // precede the printers below.
        Clear_Point_Marks();
        Clear_Line_Marks();
        Clear_Area_Marks();
        Mark_Loaded_Areas(id);
        Mark_Loaded_Lines_Of_Loadcase(id);
        Mark_Point_Load_Points(id);
        Mark_Displaced_Points(id);
        Mark_Wheel_Load_Points(id);
        Print_Imperfection_Loads(f, id);
        if (Oli_Option(63)) {
            int found = 0;
            Print_Named_Points(f, &found, 1, nullptr);
            Print_Named_Lines(f, &found, 1, nullptr);
            Print_Named_Loaded_Objects(f, &found);
            if (found) std::fputs("#END_OF_TEXT\n", f);
        }
        if (Oli_Option(64)) Print_Load_Area_Boundaries(f, id);
        Print_Volume_Weights(f, id);
        Print_Line_Loads(f, id);
        Print_Point_Loads(f, id);
        Print_Support_Displacements(f, id);
        Print_Wheel_Loads(f, id);
        Close_Level(f);
    }
    // 9.
    Close_Level(f);
    Close_Level(f);
    Open_Chapter(f, 11, "\xCE@%d. Nachweise", "Nachweise");
    if (Oli_Option(Oli_Nachweise)) {
        // The verification output gets the chapter number as text, for example "3." after the
        // heading code, so its headings carry the number of this chapter.
        Nchw_Set_Output_Chapter(1, Format("\xCE@%d.", chapter).c_str());
        Nchw_Set_Output_Options(Oli_Option(80), Oli_Option(81),
                                Oli_Option(Oli_Zu_Bemessende_Positionen) ||
                                    Oli_Option(Oli_Zu_Bemessende_Staebe));
        Nchw_Set_Lkom_Print_Mode(Oli_Option(Oli_Lastkollektive_Kompakt));
        Einw_Transfer_Model(0);
        Fill_Position_Selection_Lists();
        Fill_Beam_Selection_Lists();
        Nchw_Refresh_Tree();
        // The object rows of every verification are the design-option tables of the model.
        Nchw_Set_Object_Printer(Print_Verification_Objects_Hook);
        Nchw_Output_List(f);
    }
    Close_Level(f);
    // 10. The national-annex reports of the parts whose verifications are in use.
    if (Oli_Option(Oli_Vorschriften) || Oli_Option(86)) {
        Open_Chapter(f, 0, "\xCE@%d. Literatur und Vorschriften", "Nachweise");
        if (Oli_Option(Oli_Vorschriften)) Print_Cited_Standards(f);
        if (Oli_Option(86)) {
            const NadVerificationUses uses = Count_NAD_Verification_Uses();
            Print_NAD_Factor_Report(f, &uses);
            Print_NAD_Part_Reports(f, &uses);
        }
        Close_Level(f);
    }
}

} // namespace

// Level 0 or below is the chapter, 1 the section and anything above the subsection. The caller
// gets a reference and can advance the counter as well as read it.
int& System_List_Counter(int level) {
    return level <= 0 ? chapter : level == 1 ? section : subsection;
}

int& Plot_Target(void) {
    return plot_target;
}

FILE* Current_Print_File(void) {
    return print_file;
}

// Non-null just while Print_Imperfection_Loads flushes its queue. Unlike Current_Print_File, it
// therefore tells a load picture from the rest of the list.
FILE* Current_Print_Picture(void) {
    return picture_open ? print_file : nullptr;
}

// Takes copies of the camera and the view window, so the print graphics may change both freely
// until the object goes out of scope.
Keep_User_View::Keep_User_View() : camera(Camera()), window(View_Win()) {}

Keep_User_View::~Keep_User_View() {
    Camera() = camera;
    Setup_3D_Camera();
    // The window comes last, so whatever Setup_3D_Camera does to it is overwritten by the kept
    // values.
    View_Win() = window;
}

// On failure the user has already seen the message when null comes back, so the caller needs no
// second one. On success the caller must close the file.
FILE* Open_System_Print_List(const char* identifier) {
    FILE* f = plat::Fopen(List_Name(identifier), "w");
    if (!f) {
        Init_Message();
        Set_Message_Title("Fehler ???");
        Fill_Message("Die Druckliste 'Systembeschreibung'");
        Fill_Message("kann nicht erzeugt werden!");
        Draw_Message();
    }
    return f;
}

// A null file is ignored and a null text gives an empty paragraph, so callers need not test
// either.
void Write_Showpara(FILE* file, const char* text) {
    if (!file) return;
    std::fprintf(file, "#SHOWPARA\n0x0\n5\n-1\n %s\n#END_OF_TEXT\n0x0\n-1\n", text ? text : "");
}

// Page 5 with the text "Abb" gives {P5"Abb"} after the control character; a null text leaves out
// the quoted part. The result is 0, or -1 for a null file or a failed write.
int Write_OLI_Page_Ref(FILE* file, int page, const char* text) {
    if (!file) return -1;
    const int n = text ? std::fprintf(file, "\xCE{P%d\"%s\"}", page, text)
                       : std::fprintf(file, "\xCE{P%d}", page);
    return n < 0 ? -1 : 0;
}

int Write_OLI_Store_Page_Nr(FILE* file, int number) {
    if (!file) return -1;
    return std::fprintf(file, "#STOREPAGENR\n%d\n", number) < 0 ? -1 : 0;
}

// Picks one text by class, calculation mode, bedding method and soil model. Mode 1 is linear and 2
// nonlinear; a wall stops there, while the other two classes go on to method 1 (bedding modulus)
// or 2 (stiffness modulus). Any value not handled writes nothing, so a new mode or method needs
// its own branch.
void Write_Calc_Run_Text(FILE* f) {
    const Global_Options& g = Globals();
    const int cls = Problem_Class();
    const bool wall = cls == Class_Scheibe;
    const bool plate = cls == Class_Faltwerk || cls == Class_Platte;
    if (!wall && !plate) return;
    if (g.calculation_mode == 1) {
        if (wall) {
            Run_Table_Head(f, 4);
            Put_Lines(f, Linear_Wall);
        } else {
            Run_Table_Head(f, 5);
            Put_Lines(f, Linear_Plate);
        }
        Run_Table_End(f);
        return;
    }
    if (g.calculation_mode != 2) return;
    if (wall) {
        Run_Table_Head(f, 3);
        Put_Lines(f, Nonlinear_Wall);
        Run_Table_End(f);
        return;
    }
    if (g.bedding_method == 1) {
        Run_Table_Head(f, 4);
        Put_Lines(f, Nonlinear_Bedding);
        Run_Table_End(f);
        return;
    }
    if (g.bedding_method != 2) return;
    const std::string plane = Bedding_Plane_Name();
    if (g.soil_model == 0) {
        // Seven is the six text lines plus one: the opening line, the two written here and the
        // three of Half_Space_Rest.
        Run_Table_Head(f, 7);
        std::fprintf(f, " %s\n", Stiffness_First);
        std::fprintf(f,
                     " Steifemodulverfahren. Der hierzu erforderliche elastische Halbraum wird "
                     "durch die Ebene \"\xCE"
                     "b%s\xCEr\"\n",
                     plane.c_str());
        std::fprintf(f,
                     " definiert. F\x9Ar alle Positionen, die sich in dieser Ebene befinden, wird "
                     "der Verformungsmodul \xCE"
                     "bEv = %.2f kN/m\xCE/2\xCEr\n", // Für
                     g.ev);
        Put_Lines(f, Half_Space_Rest);
        Run_Table_End(f);
    } else if (g.soil_model == 1) {
        Run_Table_Head(f, 7);
        std::fprintf(f, " %s\n", Stiffness_First);
        std::fprintf(f,
                     " Steifemodulverfahren. Alle Positionen, die in der Ebene \"\xCE"
                     "b%s\xCEr\" liegen, werden als entsprechend gebettet\n",
                     plane.c_str());
        Put_Lines(f, Soil_Layer_Rest);
        Run_Table_End(f);
        // Follows the closed text table, which ends by announcing nothing more; the layers belong
        // to soil model 1 alone, whose text refers to the soil layers below it.
        Print_Soil_Layers(f);
    }
}

// Places a ready-made picture chosen by class; a class without one returns before anything is
// written, so no empty graphic appears. The doubled percent signs reach the file as %FONT%.
void Write_System_Picture(FILE* f) {
    if (!Oli_Option(1)) return;
    const char* box;
    const char* picture;
    switch (Problem_Class()) {
    case Class_Faltwerk:
        box = "0 18.0 21.5 0", picture = "SystemFaltwerk.OCM";
        break;
    case Class_Scheibe:
        box = "0 18.0 20.0 0", picture = "SystemScheibe.OCM";
        break;
    case Class_Platte:
        box = "0 18.0 20.0 0", picture = "SystemPlatte.OCM";
        break;
    default:
        return;
    }
    std::fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n%s\n27 0.0 0.0 %%FONT%%\\%s\n0\n", box, picture);
}

void Write_Overview_Graphic(FILE* f) {
    if (!Oli_Option(2)) return;
    // The 0 after the target keeps the camera as it stands, so the overview shows the system from
    // the current view. The beam and support graphics pass 1 and go back to the default camera.
    Write_Whole_System_Graphic(f, {Plot_Overview, 0, "1 0 1", "1 0 0",
                                   " \x9A"
                                   "bersicht: Gesamtsystem", // Übersicht
                                   5, 4, Oli_Props().overview, 0});
}

void Write_Beam_Graphic(FILE* f) {
    if (!Oli_Option(27)) return;
    // Written after the option test, so no bookmark points to a graphic that was left out.
    Mark(f, " St\x84"
            "be im Gesamtsystem"); // Stäbe
    Write_Whole_System_Graphic(
        f, {Plot_Beams, 1, "0 1 1", "0 1 0", " Linien mit Stabattributen", 30, 29, Oli_Props().beams, 0});
}

void Write_Support_Graphic(FILE* f) {
    if (!Oli_Option(40)) return;
    // The final 1 queues the point-support symbols, which the overview and the beam graphic leave
    // out.
    Write_Whole_System_Graphic(f, {Plot_Supports, 1, "0 1 1", "0 1 0", " Linienlager und Punktlager",
                                   43, 42, Oli_Props().supports, 1});
}

// Draws the loaded objects of an ordinary load case as well as those of an imperfection layer, in
// the steps choose, queue, measure, write header, flush, restore. The load case is passed to the
// view through the shared chooser, so the function must run to its end to put that back.
void Print_Imperfection_Loads(FILE* f, int identifier) {
    if (!f || !Oli_Option(56)) return;
    const int cls = Problem_Class();
    // A non-zero top byte marks an imperfection layer: 5 shifted by 24 gives 0, a load case, while
    // 0x01000005 gives 1. The cast keeps the shift free of a sign.
    const bool imperfection = (unsigned(identifier) >> 24) != 0;
    // The model view shows the load case (imperfection layer) while its graphic is built.
    const Loadcase_Chooser kept = Chooser();
    Chooser().display_mode = imperfection ? 2 : 1;
    Chooser().current_id = identifier;
    Chooser().load_image_key = identifier;
    Plot_Target() = Plot_Loaded_Objects;
    // The scale factors and the view are worked out after the chooser has been set, so that they
    // can follow the load case being printed and not the one the user had open.
    Calc_Load_Scale_Factors();
    Apply_Loadcase_View();
    Setup_3D_Camera();
    Free_Draw_Queue();
    Queue_Draw_Lines(0);
    Queue_Draw_Area_Items(nullptr);
    Queue_Draw_Point_Supports(0);
    const System_Oli_Props& o = Oli_Props();
    const bool line_loads = o.field[61] != 0, point_loads = o.field[Oli_Punktlasten_Darstellung] != 0,
               area_loads = o.field[62] != 0;
    const bool frames = cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale;
    // What is queued here must be measured under the same condition further down; a load drawn
    // without its extent could fall outside the window.
    if (imperfection) {
        Queue_Draw_Imperfection_Layer(identifier);
    } else {
        if (line_loads) Queue_Print_Line_Loads(identifier);
        if (point_loads) Queue_Print_Point_Load_Symbols(identifier);
        if (area_loads) {
            Queue_Print_Area_Loads(identifier);
            Queue_Print_Wheel_Loads(identifier);
        }
        if (frames) {
            Queue_Plot_Beam_Loads(identifier);
            Queue_Plot_Displacements(identifier);
        }
    }
    double x0, x1, y0, y1;
    // Starts from the narrowed view window, which the extent calls then receive by address. Their
    // argument order differs: some take x0, y0, x1, y1, others x0, x1, y0, y1.
    Graphic_Window(1.0, &x0, &x1, &y0, &y1);
    if (imperfection) {
        Imperfection_Layer_Extent(identifier, &x0, &x1, &y0, &y1);
    } else {
        if (line_loads) Line_Load_Plot_Extent(identifier, &x0, &y0, &x1, &y1);
        if (point_loads) Point_Load_Extents(identifier, &x0, &y0, &x1, &y1);
        if (area_loads) {
            Area_Load_Plot_Extent(identifier, &x0, &y0, &x1, &y1);
            Extend_Extent_By_Wheel_Loads(identifier, &x0, &y0, &x1, &y1);
        }
        if (frames) {
            Get_Beam_Loads_Plot_Extent(identifier, &x0, &x1, &y0, &y1);
            Get_Displacement_Plot_Extent(identifier, &x1, &y1);
        }
    }
    // The rotational shell's axis: x = 0 over the view heights of its meridian's points.
    const bool shell = cls == Class_Rotationsschale;
    double axis_y0 = 0, axis_y1 = 0;
    if (shell) {
        double u0, u1, d0, d1;
        Get_Points_Extent(1, &u0, &u1, &axis_y0, &axis_y1, &d0, &d1);
        // Brings the axis into the window even if the meridian lies away from it: an x range of 2
        // to 8 becomes 0 to 8.
        x0 = std::min(x0, 0.0), x1 = std::max(x1, 0.0);
        y0 = std::min(y0, axis_y0), y1 = std::max(y1, axis_y1);
    }
    const Display_Settings& d = Display();
    // A border around the loads: 0.3 margins on each side, 0.4 at y0 and 0.2 at y1. This comes
    // after the measuring, so the border is added to the final extent.
    x0 -= 0.3 * d.d[Disp_Margin_Hor], x1 += 0.3 * d.d[Disp_Margin_Hor];
    y0 -= 0.4 * d.d[Disp_Margin_Ver], y1 += 0.2 * d.d[Disp_Margin_Ver];
    // The link is looked up for load cases alone. The same flag sets the figure in the graphic's
    // header and decides whether the note is written below the title, so the two cannot disagree.
    const int imported = !imperfection && Find_Link_Of_Current_Loadcase();
    std::fprintf(f, "#SETFLAGS\n 0\n\n#SHOWGRAFIC\n0 %d 0\n", imported ? 2 : 1);
    if (imperfection)
        std::fprintf(f, " belastete Objekte in Imperfektionsfolie %d\n",
                     Einw_Number_Of_Id(2, identifier & ~Imperfection_Key_Bit));
    else
        std::fprintf(f, " belastete Objekte in Lastfall %d\n", Einw_Number_Of_Id(1, identifier));
    if (imported) Show_Reaction_Load_Note(f);
    // The shell is written with half the scale number of the other classes: a setting of 0.5 gives
    // 35000 instead of 70000.
    const double factor = cls == Class_Rotationsschale ? 70000 : 140000;
    // The plane frame and the shell are drawn in their plane, whose y (= Z) points down: the
    // window runs from its largest y at the foot of the picture to its smallest at the top, as
    // the system graphic's does; the plates' views have y up.
    std::fprintf(f, "0 0 0\n%d\n %f %f %f %f\n", int(o.loaded_objects * factor), x0, x1, frames ? y1 : y0,
                 frames ? y0 : y1);
    Write_Load_Area_Plot(f);
    // Raised for the flush alone, so Current_Print_Picture returns the file during these calls and
    // null again afterwards.
    picture_open = true;
    Flush_Draw_Queue(nullptr);
    picture_open = false;
    // Adds the axis of rotation after the queued objects but before the 0 that ends the graphic,
    // as a line from (0, axis_y0) to (0, axis_y1).
    if (shell)
        std::fprintf(f, "4 7\n36 4 20 13 2 13 0\n1 %f %f %f %f\n36 0 0\n4 1\n", 0.0, axis_y0, 0.0, axis_y1);
    std::fputs("0\n\n", f);
    // Gives the user back the load case and display mode chosen before printing. A return added
    // above this line would have to do the same.
    Chooser() = kept;
}

// Entry point of the list: resets the numbering, opens the file, lets the problem class choose the
// content and closes the file again. If the file cannot be opened, it returns before the view or
// the print file is touched.
void Write_System_Print_List(const char* identifier) {
    chapter = section = subsection = 0;
    FILE* f = Open_System_Print_List(identifier);
    if (!f) return;
    print_file = f;
    // Lives until the function returns, so the view is put back after the file is closed and
    // print_file is null again.
    Keep_User_View keep;
    // Written with fputs, so the percent signs stay as they are; fprintf would take them for a
    // conversion.
    std::fputs("\n#LIBMASK\n%FONT%\\MASKEN.OLI\n\n", f);
    switch (Problem_Class()) {
    case Class_Ebener_Rahmen:
        Print_Frame_System(f);
        break;
    case Class_Rotationsschale:
        Print_Shell_System_Description(f);
        break;
    default:
        Write_Plate_Classes_List(f);
        break;
    }
    // The error flag must be read before fclose, which ends the stream. The result of fclose
    // counts too, because buffered text may fail to reach the disk only then.
    const bool failed = std::ferror(f) != 0;
    const bool closed = std::fclose(f) == 0;
    print_file = nullptr;
    // A list cut short by a full disk would document a system that is not the one entered.
    if (failed || !closed) plat::Remove_File(List_Name(identifier));
}
