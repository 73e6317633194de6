// The recording stand-in of the services that the frame calls in the object subsystems: it
// takes the place of their modules in the link of the frame's tests, writes every call of a
// command with its arguments into the call list (the questions about counts and numbers only
// answer), and answers from the counts a test sets (the selection, the planes, the modellable
// objects, the positions, the run warnings).
#include "kwint/app/tests/kwservices_double.h"
#include "kwint/app/tests/kwservices_double_plane.h"

#include "kwint/geometry/kwmembersolid.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/app/kwcarry.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/geometry/kwcheck.h"
#include "kwint/geometry/kwclean.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/geometry/kwpolyline.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineio.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinemesh.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/shell/kwshelldraw.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwploadview.h"
#include "kwint/positions/kwareaprep.h"
#include "kwint/positions/kwareainput.h"
#include "kwint/positions/kwareamatout.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareafile.h"
#include "kwint/positions/kwareasheet.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwsoil.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwdisplpick.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwlloadview.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/loads/kwloadcopy.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/loads/kwwheelprint.h"
#include "kwint/loads/kwximport.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/loads/kwwheelsheet.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/modelling/kwgrid.h"
#include "kwint/modelling/kwrotgen.h"
#include "kwint/modelling/kwmacro.h"
#include "kwint/modelling/kwimport.h"
#include "kwint/modelling/kwdelete.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/modelling/kwrotate.h"
#include "kwint/modelling/kwscale.h"
#include "kwint/modelling/kwmirror.h"
#include "kwint/modelling/kwalign.h"
#include "kwint/modelling/kwintersect.h"
#include "kwint/modelling/kwgroupedit.h"
#include "kwint/modelling/kwsellist.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/modelling/kwrenumber.h"
#include "kwint/modelling/kwdetail.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwctrledit.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/frame/kwframeinput.h"
#include "kwint/shell/kwshellexportrun.h"
#include "kwint/shell/kwshellinput.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/frame/kwbeamloadtree.h"
#include "kwint/frame/kwframetable.h"
#include "kwint/classes/kwframedisp.h"
#include "kwint/classes/kwimperf.h"
#include "kwint/classes/kwimperfedit.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemops.h"
#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwtree.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>

namespace {
// The one state behind all answers here. Functions read it at the moment of the call, so a test
// can change a count between two commands and the next question already answers with the new
// value.
Service_State state;
// The calls in the order they were made, each as one text such as Create_Line_Group(2). Tests
// compare these texts exactly, so a change in the format of an argument breaks their expectations.
std::vector<std::string> calls;
// Sixteen slots whose addresses serve as plane handles. Nothing here reads a slot as a
// Model_Plane; the pointers are handed out, compared and recorded. Code under test must not look
// into such a plane, since the eight bytes hold no plane data.
char plane_storage[16][8];

// The overloads of Arg choose the recorded form from the static type of the argument. A number
// goes out in decimal, so a flag passed as an int shows as 1 or 0.
std::string Arg(int v) {
    return std::to_string(v);
}
// Text is put in quotes and a null pointer is not, so the text "null" and a missing title stay
// distinguishable in the call list. Quotes inside the text are not escaped.
std::string Arg(const char* v) {
    return v ? std::string("\"") + v + "\"" : std::string("null");
}
// Takes the object pointers that have no overload of their own, such as a tree, a lane or a FILE.
// An address differs from run to run and could not stand in an expected text, so just its presence
// is kept.
std::string Arg(const void* v) {
    return v ? "object" : "null";
}
// An int* converts to const int* by a qualifier change alone, which the language ranks above the
// conversion to const void*. Output parameters therefore show as "out" and not as "object", as in
// Count_Modellable_Objects(out, out).
std::string Arg(const int* v) {
    return v ? "out" : "null";
}
// Builds the text of a call from its name and the Arg form of each argument, left to right.
// Record("Move_Selected_Objects", 1, 0) gives Move_Selected_Objects(1, 0); without arguments the
// name is followed by an empty pair of parentheses, which an expected text must contain too.
template <class... T> void Record(const char* name, T... args) {
    std::string call = std::string(name) + "(";
    // With an empty argument pack the fold below expands to nothing and this flag is not read,
    // which would otherwise raise a warning. With arguments it keeps the separator away from the
    // first one.
    [[maybe_unused]] bool first = true;
    ((call += (first ? "" : ", ") + Arg(args), first = false), ...);
    calls.push_back(call + ")");
}
} // namespace

// Gives the address of a slot as the handle of a displacement. The storage is static, so the same
// index yields the same address at each call, and Get_Displacement_Index relies on that. With
// displacement_list at 3, the indices 0 to 2 give three different addresses, and -1 or 3 give
// null. The second bound keeps the index inside the 64 slots when a test sets a longer list.
void* Displacement_At(int index) {
    static char storage[64];
    return index >= 0 && index < state.displacement_list && index < 64 ? &storage[index]
                                                                        : nullptr;
}

// Hands out the live state, not a copy: what a test writes through the reference is what the next
// service call reads.
Service_State& Services() {
    return state;
}
// The reference stays tied to the running list. A test that wants to keep the calls across
// Reset_Services has to copy the vector first.
std::vector<std::string>& Service_Calls() {
    return calls;
}
// Puts the whole state back to its defaults, so counts, plane names, snap distances and the
// on_clean callback set earlier have to be set again afterwards. The wheel lanes in Wheel_Loads,
// the settings in Plane_Raster and the values in Plane_Double are held elsewhere and are not reset
// here.
void Reset_Services() {
    state = Service_State();
    calls.clear();
}
// Looks for the complete text with arguments and parentheses: "Draw_Plane_Ruler()" is found,
// "Draw_Plane_Ruler" is not. Neither the position in the list nor the number of occurrences
// matters; for those, compare Service_Calls or use Service_Call_Count.
bool Service_Called(const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
// Counts by name whatever the arguments were, which suits the check that a command did not run at
// all.
int Service_Call_Count(const std::string& name) {
    int n = 0;
    // The opening parenthesis belongs to the compared prefix. For "Align_Points" the first 13
    // characters must be "Align_Points(", so a call of Align_Points_Sheet is not counted with it.
    for (const std::string& c : calls)
        if (c.compare(0, name.size() + 1, name + "(") == 0) ++n;
    return n;
}

// geometry/kwplane
int Count_Planes(void) {
    // Answers without an entry in the call list. Tests compare that list as a whole, and a
    // recorded question would have to appear in each of their expected lists.
    Service_State& s = state;
    return s.planes;
}
// An index is valid from 0 up to the smaller of the test's plane count and 16. With planes at 2,
// the indices 0 and 1 give handles and 2 gives null.
Model_Plane* Get_Plane_By_Index(int index) {
    Service_State& s = state;
    return index >= 0 && index < s.planes && index < 16
               ? reinterpret_cast<Model_Plane*>(&plane_storage[index])
               : nullptr;
}
// The inverse of Get_Plane_By_Index, by comparing addresses within the current count. A null
// pointer gives -1, and so does a handle obtained earlier once the test has lowered the count
// below it.
int Get_Plane_Index(const Model_Plane* plane) {
    Service_State& s = state;
    for (int i = 0; i < s.planes && i < 16; ++i)
        if (plane == reinterpret_cast<const Model_Plane*>(&plane_storage[i])) return i;
    return -1;
}
void Create_Default_Plane(void) {
    Record("Create_Default_Plane");
}
void Draw_Plane_Ruler(void) {
    Record("Draw_Plane_Ruler");
}
// A plane's name as a test set it, else "Ebene <n>"; "<unbekannt?>" for none.
const char* Get_Plane_Name(const Model_Plane* plane) {
    // The text lives in this one static string, so the returned pointer holds until the next call
    // with a known plane. To compare the names of two planes, copy the first before asking for the
    // second.
    static std::string name;
    const int i = Get_Plane_Index(plane);
    // Leaves before the index is used: -1 would reach in front of the name array.
    if (i < 0) return "<unbekannt?>";
    // The default name counts from 1 while the index counts from 0, so the plane at index 2 is
    // called "Ebene 3" unless the test gave it a name.
    name = state.plane_name[i].empty() ? "Ebene " + std::to_string(i + 1) : state.plane_name[i];
    return name.c_str();
}
// The distance is kept per plane index in the state. A pointer that is no current plane gives 0.0.
double Get_Plane_Snap_Distance(const Model_Plane* plane) {
    const int i = Get_Plane_Index(plane);
    return i >= 0 ? state.plane_snap[i] : 0.0;
}
// A later Get_Plane_Snap_Distance returns what is stored here, until Reset_Services. An unknown
// plane is ignored without an entry in the call list.
void Set_Plane_Snap_Distance(Model_Plane* plane, double distance) {
    const int i = Get_Plane_Index(plane);
    if (i >= 0) state.plane_snap[i] = distance;
}

// geometry/kwplanesheet
void Define_New_Plane(void) {
    Record("Define_New_Plane");
}
void Manage_Planes(void) {
    Record("Manage_Planes");
    // With manager_enters set, the call behaves as if the user had entered the first plane from
    // the manager. The list then holds Manage_Planes() followed by Switch_To_Plane(object), or
    // Switch_To_Plane(null) when the test has set no planes.
    if (Plane_Double().manager_enters) Switch_To_Plane(Get_Plane_By_Index(0));
}

// geometry/kwcheck
void Check_Data_State(void) {
    Record("Check_Data_State");
}
int Show_Run_Warnings(void) {
    Record("Show_Run_Warnings");
    // The result is the number a test put into the state, so both the way with warnings and the
    // way without can be driven from there.
    return state.run_warnings;
}

// geometry/kwclean
void Clean_Data_State(void) {
    Record("Clean_Data_State");
}
void Run_After_Load_Cleanup(void) {
    Record("Run_After_Load_Cleanup");
}
void Auto_Clean_Data_State(void) {
    Record("Auto_Clean_Data_State");
    // The callback runs after the call has been recorded, so it can already find
    // Auto_Clean_Data_State() in the list, and services it calls are listed behind it. A test that
    // sets none gets the entry alone.
    if (state.on_clean) state.on_clean();
}

// geometry/kwpoint
void Init_Points(void) {
    Record("Init_Points");
}
int Count_Selected_Points(void) {
    Service_State& s = state;
    return s.points;
}
void Renumber_Points(void) {
    Record("Renumber_Points");
}

// geometry/kwpointsheet
void Create_Points_Numerically(void) {
    Record("Create_Points_Numerically");
}
void Create_Points_Manually(void) {
    Record("Create_Points_Manually");
}
void Edit_Support_Of_Selected_Points(void) {
    Record("Edit_Support_Of_Selected_Points");
}
void Edit_Generation_Of_Selected_Points(void) {
    Record("Edit_Generation_Of_Selected_Points");
}
void Edit_Selected_Point_Loads(void) {
    Record("Edit_Selected_Point_Loads");
}
void Edit_Selected_Points_Displacements(void) {
    Record("Edit_Selected_Points_Displacements");
}

// geometry/kwpolyline
void Create_Polyline(void) {
    Record("Create_Polyline");
}

// geometry/kwpointpick
void Deselect_All_Points(void) {
    Service_State& s = state;
    Record("Deselect_All_Points");
    // The count goes to zero as well, so a command that deselects and then asks again sees an
    // empty selection, as it would with real points.
    s.points = 0;
}
int Get_First_Selected_Point_Number(void) {
    Service_State& s = state;
    // The number in first_point counts only while points are selected. After Deselect_All_Points
    // the answer is 0 even though first_point keeps its value.
    return s.points > 0 ? s.first_point : 0;
}

// geometry/kwline
void Init_Line_List(void) {
    Record("Init_Line_List");
}
int Count_Selected_Lines(void) {
    Service_State& s = state;
    return s.lines;
}
int Get_First_Selected_Line_Number(void) {
    Service_State& s = state;
    // Follows the same rule as the points: no selected lines means 0, whatever first_line holds.
    return s.lines > 0 ? s.first_line : 0;
}
void Deselect_All_Lines(void) {
    Service_State& s = state;
    Record("Deselect_All_Lines");
    // From here on Count_Selected_Lines and Get_First_Selected_Line_Number both answer 0.
    s.lines = 0;
}

void Apply_Visibility_Step(int code) {
    // The code is part of the recorded text, so a test can tell which visibility step a button
    // asked for.
    Record("Apply_Visibility_Step", code);
}

// geometry/kwlinecreate
void Create_Lines_Manually(void) {
    Record("Create_Lines_Manually");
}

// geometry/kwlinesel
void Edit_Selected_Lines_Hinges(void) {
    Record("Edit_Selected_Lines_Hinges");
}
void Edit_Support_Of_Selected_Lines(void) {
    Record("Edit_Support_Of_Selected_Lines");
}
void Edit_Design_Options_Of_Selection(void) {
    Record("Edit_Design_Options_Of_Selection");
}
void Edit_Selected_Beams_Properties(void) {
    Record("Edit_Selected_Beams_Properties");
}
void Edit_Material_Of_Selection_Beams(void) {
    Record("Edit_Material_Of_Selection_Beams");
}
void Edit_Generation_Of_Selected_Lines(void) {
    Record("Edit_Generation_Of_Selected_Lines");
}

// geometry/kwlinegroup
void Create_Line_Group(int kind) {
    Record("Create_Line_Group", kind);
}

// geometry/kwlinelist
void Edit_Selected_Line_Loads(void) {
    Record("Edit_Selected_Line_Loads");
}
void Edit_Selected_Beam_Loads(void) {
    Record("Edit_Selected_Beam_Loads");
}
void Edit_Selected_Beam_Imperfections(void) {
    Record("Edit_Selected_Beam_Imperfections");
}
void Clear_Selection_List_Marks(void) {
    Record("Clear_Selection_List_Marks");
}
void Renumber_Lines(void) {
    Record("Renumber_Lines");
}
void Refresh_Beam_Materials(void) {
    Record("Refresh_Beam_Materials");
}
void Fill_Beam_Selection_Lists(void) {
    Record("Fill_Beam_Selection_Lists");
}
// Every object kind counts as one of the lines here: the hook's callers see each call.
int Is_Line_Category(int) {
    return 1;
}

// positions/kwarea
void Init_Area_List(void) {
    Record("Init_Area_List");
}
void Init_Area_Items(void) {
    Record("Init_Area_Items");
}
int Count_Areas_Of_Kind(int kind) {
    // Answers for kind 1 from the number of existing positions. That is separate from areas[1],
    // which counts the selected ones: a test may have five positions and none of them selected.
    return kind == 1 ? state.positions : 0;
}
// The area list: the test's positions, numbered 1 .. n, named "Position n", each of reinforced
// concrete, made anew at every call.
Model_Area* First_Area(void) {
    // The list handed out lives in these static vectors. The next call of First_Area overwrites or
    // moves the elements, so pointers from an earlier call must not be used after it, and changes
    // made to an area are lost.
    static std::vector<Model_Area> areas;
    static std::vector<Area_Material> materials;
    // A negative count is raised to 0 first, because converted to size_t it would become a huge
    // length. Assigning fresh elements also clears what a caller changed in the previous list.
    areas.assign(size_t(std::max(state.positions, 0)), Model_Area{});
    // Both vectors get their full length before the loop takes addresses of their elements.
    // Growing either one inside the loop could move its elements and leave the material and next
    // pointers dangling.
    materials.assign(areas.size(), Area_Material{});
    for (size_t k = 0; k < areas.size(); ++k) {
        Model_Area& a = areas[k];
        a.kind = Area_Position;
        // Internal and external number are the same here: the first area gets 1 for both, the
        // third gets 3.
        a.number = a.ext_number = int(k) + 1;
        // The number is left-aligned in 23 places, so position 7 becomes "Position 7" with 22
        // blanks behind it, 32 characters in all. A comparison with the bare name must allow for
        // the blanks. The size argument cuts the text if the field is shorter.
        std::snprintf(a.name, sizeof a.name, "Position %-23d", int(k) + 1);
        materials[k].kind = 0;
        a.material = &materials[k];
        // Chains each area to its successor and ends the last with null, so a walk along next
        // meets the positions in ascending number.
        a.next = k + 1 < areas.size() ? &areas[k + 1] : nullptr;
    }
    // Without positions there is no first element to point at, so an empty list is null.
    return areas.empty() ? nullptr : &areas[0];
}
void Sort_Areas_By_Number(void) {
    Record("Sort_Areas_By_Number");
}
void Renumber_Positions(void) {
    Record("Renumber_Positions");
}

void Delete_All_Areas(void) {
    Record("Delete_All_Areas");
}

// positions/kwareafile
int Write_Areas(FILE* file) {
    Record("Write_Areas");
    // The writers and readers of model-file sections pass the kept text through by its keyword.
    // The keyword must be the same in the write and the read function of a section, or the text
    // read under one name would not be asked for again on saving.
    return Carry_Write_Section(file, "AREAS");
}
int Read_Areas_from_Input_File(FILE* file) {
    Record("Read_Areas_from_Input_File");
    // The result of the carry is dropped and the caller gets 0 in any case. Some readers here,
    // such as Read_Soil_Layers and Read_LLoads, hand the carry's result on instead, so the two
    // kinds are not interchangeable.
    Carry_Read_Section(file, "AREAS");
    return 0;
}
void Refresh_Position_Concrete_Data(void) {
    Record("Refresh_Position_Concrete_Data");
}
// This refresh and the one for a single material leave no entry in the call list, so expected
// lists need not mention them.
void Refresh_All_Area_Materials(void) {}
void Refresh_Area_Material(Area_Material*) {}

// positions/kwareasheet
int Create_Area_Object(int kind) {
    // The kind is recorded and no area is created: First_Area goes on listing the positions from
    // the state.
    Record("Create_Area_Object", kind);
    return 0;
}
void Create_Position_Group(void) {
    Record("Create_Position_Group");
}
void Edit_Selected_Areas_Generation(int kind) {
    Record("Edit_Selected_Areas_Generation", kind);
}
void Edit_Design_Options_Of_Positions(void) {
    Record("Edit_Design_Options_Of_Positions");
}
void Edit_Selected_Areas_Material(int kind) {
    Record("Edit_Selected_Areas_Material", kind);
}
void Edit_Selected_Area_Loads(void) {
    Record("Edit_Selected_Area_Loads");
}

// positions/kwareapick
void Deselect_All_Areas(void) {
    Service_State& s = state;
    Record("Deselect_All_Areas");
    // Clears the whole array, so no kind counts as selected any longer. The number of existing
    // positions in the state is a separate value and stays.
    for (int& a : s.areas)
        a = 0;
}
// The kind is itself the index into areas, so a test sets areas[3] for a selection of kind 3. A
// kind outside 1 to 4 answers 0 and does not touch the array.
int Count_Selected_Areas_Of_Kind(int kind) {
    Service_State& s = state;
    return kind >= 1 && kind <= 4 ? s.areas[kind] : 0;
}
void Register_Area_Pick_Boxes(int all) {
    Record("Register_Area_Pick_Boxes", all);
}
void Draw_Plane_Areas(int labels_only) {
    Record("Draw_Plane_Areas", labels_only);
}
void Highlight_Selected_Area_Lines(void) {
    Record("Highlight_Selected_Area_Lines");
}

// positions/kwsoil
void Reset_Soil_Row_Template(void) {
    Record("Reset_Soil_Row_Template");
}
int Write_Soil_Input(FILE*) {
    Record("Write_Soil_Input");
    return 1;
}
// The soil layers' body is kept as the file held it; the frame writes the keyword line itself,
// so the kept section goes out without its first two lines (the empty line and the keyword).
int Write_Soil_Layers(FILE* file) {
    Record("Write_Soil_Layers");
    // The carry writes a whole section to a FILE, but the first two lines have to be dropped. The
    // section therefore goes to a temporary file first and is copied from there; the system
    // removes that file when it is closed.
    FILE* kept = std::tmpfile();
    // Without a temporary file nothing has been written to the target yet, and 0 reports that.
    if (!kept) return 0;
    Carry_Write_Section(kept, "BETBODSCH-DATA");
    // Returns to the start. C also requires a repositioning between writing to a stream and
    // reading from it.
    std::rewind(kept);
    // The character is held in an int because EOF has to stay distinct from every byte value.
    int newlines = 0, c;
    // Reads up to and including the second line feed. The count is tested before the next
    // character is fetched, so the first character of the body is not swallowed: from an empty
    // line, the keyword line and a line "3", just "3" and its line feed remain. If the section has
    // fewer than two line feeds, the loop ends at EOF and the copy below adds nothing.
    while (newlines < 2 && (c = std::fgetc(kept)) != EOF)
        newlines += c == '\n';
    while ((c = std::fgetc(kept)) != EOF)
        std::fputc(c, file);
    std::fclose(kept);
    return 1;
}
int Read_Soil_Layers(FILE* file) {
    Record("Read_Soil_Layers");
    return Carry_Read_Section(file, "BETBODSCH-DATA");
}
// Accepts any layers and answers 1 without keeping or recording them. What Write_Soil_Layers puts
// out comes from the carried section, not from here.
int Set_Soil_Layers(int, const Soil_Layer*, int) {
    return 1;
}

// positions/kwdispl
int Count_Selected_Displacements(void) {
    Service_State& s = state;
    return s.displacements;
}
int Write_Displacement_Input(FILE*, int loadcase_id) {
    // The load case is recorded and the file is not, so a test can check which load cases were
    // written and in what order.
    Record("Write_Displacement_Input", loadcase_id);
    return 1;
}
int Write_VLoads(FILE* file) {
    Record("Write_VLoads");
    return Carry_Write_Section(file, "STUE_LOADS");
}
int Read_VLoads(FILE* file) {
    Record("Read_VLoads");
    Carry_Read_Section(file, "STUE_LOADS");
    return 0;
}

// Searches by the addresses that Displacement_At gives out, so a handle from
// Get_Displacement_By_Index leads back to its index. A non-null address that is not in the current
// list gives -1.
int Get_Displacement_Index(const void* displacement) {
    for (int k = 0; k < state.displacement_list; ++k)
        if (Displacement_At(k) == displacement) return k;
    return -1;
}
void* Get_Displacement_By_Index(int index) {
    return Displacement_At(index);
}

// positions/kwdisplpick
void Init_Support_Displacements(void) {
    Record("Init_Support_Displacements");
}
void Deselect_All_Support_Displacements(void) {
    Service_State& s = state;
    Record("Deselect_All_Support_Displacements");
    // Clears the count of selected displacements. The length of the list, displacement_list, is
    // separate and stays, so handles keep their indices.
    s.displacements = 0;
}

// loads/kwaload
void Init_Area_Load_Module(void) {
    Record("Init_Area_Load_Module");
}
void Write_Area_Load_Input(FILE*, int key) {
    Record("Write_Area_Load_Input", key);
}
int Count_Selected_Area_Loads(void) {
    Service_State& s = state;
    return s.area_loads;
}
// The section is kept as the file holds it.
int Write_ALoads(FILE* file) {
    // This section passes through without an entry in the call list, unlike Write_LLoads below.
    // Service_Called cannot show that it was written; the content of the file can.
    return Carry_Write_Section(file, "AREA_LOADS");
}
int Read_ALoads(FILE* file) {
    return Carry_Read_Section(file, "AREA_LOADS");
}
void Clear_Area_Loads(void) {}

// loads/kwaloadview
void Deselect_All_Area_Loads(void) {
    Service_State& s = state;
    Record("Deselect_All_Area_Loads");
    s.area_loads = 0;
}

// loads/kwlload
void Init_Line_Load_Module(void) {
    Record("Init_Line_Load_Module");
}
void Write_Line_Load_Input(FILE*, int key) {
    Record("Write_Line_Load_Input", key);
}
int Write_LLoads(FILE* file) {
    Record("Write_LLoads");
    return Carry_Write_Section(file, "LINE_LOADS");
}
int Read_LLoads(FILE* file) {
    Record("Read_LLoads");
    return Carry_Read_Section(file, "LINE_LOADS");
}
void Clear_Line_Loads(void) {
    Record("Clear_Line_Loads");
}
int Count_Selected_Line_Loads(void) {
    Service_State& s = state;
    return s.line_loads;
}

// loads/kwlloadpick
void Deselect_All_Line_Loads(void) {
    Service_State& s = state;
    Record("Deselect_All_Line_Loads");
    s.line_loads = 0;
}

// loads/kwloadcount
int Count_Loads_Of_Loadcase(int key) {
    (void)key;
    // Each load case looks empty to the frame, whatever selected loads the state holds.
    return 0;
}

// loads/kwloadcopy
void Copy_Or_Move_Load_Images_Sheet(void) {
    Record("Copy_Or_Move_Load_Images_Sheet");
}

// loads/kwpload
void Init_Point_Loads(void) {
    Record("Init_Point_Loads");
}
void Write_Point_Load_Input(FILE*, int key) {
    Record("Write_Point_Load_Input", key);
}
int Write_PLoads(FILE* file) {
    Record("Write_PLoads");
    return Carry_Write_Section(file, "POINT_LOADS");
}
int Read_PLoads(FILE* file) {
    Record("Read_PLoads");
    return Carry_Read_Section(file, "POINT_LOADS");
}
void Delete_All_Point_Loads(void) {
    Record("Delete_All_Point_Loads");
}
int Count_Selected_Point_Loads(void) {
    Service_State& s = state;
    return s.point_loads;
}

// loads/kwploadsheet
void Deselect_All_Point_Loads(void) {
    Service_State& s = state;
    Record("Deselect_All_Point_Loads");
    s.point_loads = 0;
}

// loads/kwximport
void Install_Loadcase_Import(int on) {
    Record("Install_Loadcase_Import", on);
}
int Write_XImportLinks(FILE* file) {
    Record("Write_XImportLinks");
    return Carry_Write_Section(file, "XIMPORTLINKS");
}
int Read_XImportLinks(FILE* file) {
    Record("Read_XImportLinks");
    Carry_Read_Section(file, "XIMPORTLINKS");
    return 0;
}
void Free_All_Import_Links(void) {
    Record("Free_All_Import_Links");
}

// loads/kwwheel
void Init_Wheel_Loads(void) {
    Record("Init_Wheel_Loads");
}
void Write_Wheel_Load_Input(FILE*, int key) {
    Record("Write_Wheel_Load_Input", key);
}
int Write_SLWLoads(FILE* file) {
    Record("Write_SLWLoads");
    return Carry_Write_Section(file, "SLW_LOADS");
}
int Read_SLWLoads(FILE* file) {
    Record("Read_SLWLoads");
    Carry_Read_Section(file, "SLW_LOADS");
    return 0;
}
void Free_Wheel_Lanes(void) {
    Record("Free_Wheel_Lanes");
}

// loads/kwwheelsheet
int Edit_Wheel_Loads(Wheel_Lane* lane) {
    Record("Edit_Wheel_Loads", lane);
    // The lane is left unchanged, and the list shows merely whether one was given:
    // Edit_Wheel_Loads(object) or Edit_Wheel_Loads(null).
    return 0;
}

// modelling/kwmodel
int Count_Modellable_Objects(int* points, int* lines) {
    Service_State& s = state;
    // Recorded although it is a question about counts: the test of the main menu recognises the
    // opening of the modelling palette by this very entry. An exact comparison of the call list
    // around that palette has to include it.
    Record("Count_Modellable_Objects", points, lines);
    // Each output may be left out with null, independently of the other.
    if (points) *points = s.modellable_points;
    if (lines) *lines = s.modellable_lines;
    // The answer is 1 even when both counts are zero, so a caller has to look at the counts to
    // find out whether there is anything to model.
    return 1;
}
void Edit_Loads_Table(void) {
    Record("Edit_Loads_Table");
}
void Set_Menu_Duplicate_Value(int value) {
    Record("Set_Menu_Duplicate_Value", value);
}
void Move_Selected_To_System_Layer(void) {
    Record("Move_Selected_To_System_Layer");
}

// modelling/kwgrid
void Generate_Orthogonal_Grid(void) {
    Record("Generate_Orthogonal_Grid");
}

// modelling/kwrotgen
void Generate_Rotational_Structure(void) {
    Record("Generate_Rotational_Structure");
}

// modelling/kwmacro
void Create_Rectangle(void) {
    Record("Create_Rectangle");
}
void Create_Circle(void) {
    Record("Create_Circle");
}

// modelling/kwimport
void Import_Lines_And_Points(void) {
    Record("Import_Lines_And_Points");
}

// modelling/kwdelete
void Delete_Selected_Objects(void) {
    Record("Delete_Selected_Objects");
}

// modelling/kwmove
int Move_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                           int lines) {
    // The title and all four numbers appear in the text, for example
    // Move_Modelling_Objects("Objekte verschieben", 1, 255, 1, 0) for one point and no line. That
    // shows which objects the palette offered to the command. Rotating, scaling and mirroring use
    // the same order of arguments.
    Record("Move_Modelling_Objects", title, duplicate_allowed, buttons, points, lines);
    return 0;
}
int Move_Selected_Objects(int kind, int duplicate) {
    Record("Move_Selected_Objects", kind, duplicate);
    return 0;
}

// modelling/kwrotate
int Rotate_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                             int lines) {
    Record("Rotate_Modelling_Objects", title, duplicate_allowed, buttons, points, lines);
    return 0;
}
int Rotate_Selected_Objects_Entry(int kind, int duplicate, int reference) {
    // The three numbers stand in the order kind, duplicate, reference.
    // Scale_Selected_Objects_Entry records them alike, so expected texts of the two differ just in
    // the name.
    Record("Rotate_Selected_Objects_Entry", kind, duplicate, reference);
    return 0;
}
int Rotate_Selected_Objects(int duplicate) {
    Record("Rotate_Selected_Objects", duplicate);
    return 0;
}

// modelling/kwscale
int Resize_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                             int lines) {
    Record("Resize_Modelling_Objects", title, duplicate_allowed, buttons, points, lines);
    return 0;
}
int Scale_Selected_Objects_Entry(int kind, int duplicate, int reference) {
    Record("Scale_Selected_Objects_Entry", kind, duplicate, reference);
    return 0;
}
int Scale_Selected_Objects(int duplicate) {
    Record("Scale_Selected_Objects", duplicate);
    return 0;
}

// modelling/kwmirror
void* Mirror_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                               int lines) {
    Record("Mirror_Modelling_Objects", title, duplicate_allowed, buttons, points, lines);
    // Mirroring returns a pointer, not a number as the commands for moving, rotating and scaling
    // do. It is null here, so the caller goes on as it does without a result.
    return nullptr;
}
int Mirror_Selected_Objects(int kind, int duplicate) {
    Record("Mirror_Selected_Objects", kind, duplicate);
    return 0;
}

// modelling/kwalign
int Align_Points_Sheet(const char* title) {
    Record("Align_Points_Sheet", title);
    return 0;
}
int Align_Points(int direction) {
    Record("Align_Points", direction);
    return 0;
}

// modelling/kwintersect
int Intersect_Lines(void) {
    Record("Intersect_Lines");
    return 0;
}
void* Create_Perpendicular_Points(void) {
    Record("Create_Perpendicular_Points");
    return nullptr;
}

// modelling/kwgroupedit
void Edit_Groups(void) {
    Record("Edit_Groups");
}

// modelling/kwsellist
void Create_Selection_List(void) {
    Record("Create_Selection_List");
}

// modelling/kwrenumber
void Renumber_Objects(void) {
    Record("Renumber_Objects");
}

// modelling/kwdetail
void Edit_Detail_Points(void) {
    Record("Edit_Detail_Points");
}

// modelling/kwspecpts
void Write_Nachweispunkte(FILE*) {
    Record("Write_Nachweispunkte");
}
// The section is kept as the file holds it.
int Write_SpecialPoints(FILE* file) {
    return Carry_Write_Section(file, "SPECIAL-POINTS");
}
int Read_SpecialPoints(FILE* file) {
    return Carry_Read_Section(file, "SPECIAL-POINTS");
}
void Reverse_Detail_Points_On_Line(int line_number) {
    Record("Reverse_Detail_Points_On_Line", line_number);
}
int Check_Detail_Points(int, int*) {
    Record("Check_Detail_Points");
    // The output pointer is not written to, so the caller's variable keeps the value it had before
    // the call.
    return 0;
}

// modelling/kwctrlpt
int Write_Control_Points(FILE* file) {
    Record("Write_Control_Points");
    return Carry_Write_Section(file, "CONTROLPOINTS");
}
int Read_Control_Points(FILE* file) {
    Record("Read_Control_Points");
    Carry_Read_Section(file, "CONTROLPOINTS");
    return 0;
}
void Delete_All_Control_Points(void) {
    Record("Delete_All_Control_Points");
}
void Init_Control_Points(void) {
    Record("Init_Control_Points");
}

// modelling/kwctrledit
void Edit_Control_Points(void) {
    Record("Edit_Control_Points");
}

// classes/kwbeamload
void Init_Frame_Beam_Loads(void) {
    Record("Init_Frame_Beam_Loads");
}
int Count_Selected_Beam_Load_Groups(void) {
    Service_State& s = state;
    // The selected beam load groups are set by a test through member_loads in the state.
    return s.member_loads;
}
int Count_Selected_Beam_Special_Loads(void) {
    Service_State& s = state;
    // Temperatures and self weights of beams share this one count; the state does not tell them
    // apart.
    return s.special_loads;
}

// frame/kwbeamloadtree
void Deselect_All_Beam_Load_Groups(void) {
    Service_State& s = state;
    Record("Deselect_All_Beam_Load_Groups");
    s.member_loads = 0;
}
void Deselect_All_Beam_Temperatures(void) {
    Service_State& s = state;
    Record("Deselect_All_Beam_Temperatures");
    // Clears the count shared with the self weights. With special_loads at 3,
    // Count_Selected_Beam_Special_Loads answers 0 after this call alone, before
    // Deselect_All_Beam_Self_Weights has run.
    s.special_loads = 0;
}
void Deselect_All_Beam_Self_Weights(void) {
    Service_State& s = state;
    Record("Deselect_All_Beam_Self_Weights");
    s.special_loads = 0;
}

// classes/kwframedisp
void Edit_Frame_Display_Props(void) {
    Record("Edit_Frame_Display_Props");
}

// classes/kwimperf
void Init_Imperfection_List(void) {
    Record("Init_Imperfection_List");
}
int Count_Selected_Imperfections(void) {
    Service_State& s = state;
    return s.imperfections;
}

// frame/kwbeamloads, frame/kwframeimperf: the model-file sections kept as the file holds them
int Write_DUMA_BeamLoads(FILE* file) {
    Record("Write_DUMA_BeamLoads");
    return Carry_Write_Section(file, "DUMABEAM_LOADS");
}
int Read_DUMA_BeamLoads(FILE* file) {
    Record("Read_DUMA_BeamLoads");
    return Carry_Read_Section(file, "DUMABEAM_LOADS");
}
void Free_All_Frame_Beam_Loads(void) {
    Record("Free_All_Frame_Beam_Loads");
}
int Write_Imperfekts(FILE* file) {
    Record("Write_Imperfekts");
    return Carry_Write_Section(file, "DUMA_IMPERFEKTS");
}
int Read_Imperfekts(FILE* file) {
    Record("Read_Imperfekts");
    return Carry_Read_Section(file, "DUMA_IMPERFEKTS");
}
void Clear_Imperfections(void) {
    Record("Clear_Imperfections");
}

// classes/kwimperfedit
void Deselect_Imperfections(void) {
    Service_State& s = state;
    Record("Deselect_Imperfections");
    s.imperfections = 0;
}

// btnkwint2/fwbemops
int Set_Position_BemeOps_Level(int level) {
    Record("Set_Position_BemeOps_Level", level);
    // The setters for levels, options and pages return their argument, as if each value had been
    // accepted. Nothing is stored, so the setting can be checked through the call list but not
    // read back.
    return level;
}
int Set_Creep_Options(int on) {
    Record("Set_Creep_Options", on);
    return on;
}
int Set_Exposure_Options(int on) {
    Record("Set_Exposure_Options", on);
    return on;
}
int Set_Extended_Checks(int on) {
    Record("Set_Extended_Checks", on);
    return on;
}
int Set_Position_BemeOps_Pages(int pages) {
    Record("Set_Position_BemeOps_Pages", pages);
    return pages;
}
int Set_Surface_Deflection_Section(int on) {
    Record("Set_Surface_Deflection_Section", on);
    return on;
}

// btnkwint2/stbemops
int Set_Beam_Creep_Options(int on) {
    Record("Set_Beam_Creep_Options", on);
    return on;
}
int Set_Beam_Exposure_Options(int on) {
    Record("Set_Beam_Exposure_Options", on);
    return on;
}
int Set_Member_General_Section(int on) {
    Record("Set_Member_General_Section", on);
    return on;
}

// btnkwint2/bemopsheet
int Set_Beam_BemeOps_Pages(int pages) {
    Record("Set_Beam_BemeOps_Pages", pages);
    return pages;
}
int Set_Beam_BemeOps_Level(int level) {
    Record("Set_Beam_BemeOps_Level", level);
    return level;
}

// The services of the 3D view, the model tree and the undo service.

// geometry/kwplane
Plane_Raster_Settings& Plane_Raster(void) {
    // One object for the whole test program, made at the first call. Reset_Services does not renew
    // it, so a raster changed in one test is still changed in the next unless the test puts it
    // back.
    static Plane_Raster_Settings raster;
    return raster;
}
void Add_Plane_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder) {
    // No item is added to the folder. Tree and folder show as "object" or "null", so the kind is
    // the part that tells such calls apart.
    Record("Add_Plane_Tree_Items", kind, tree, folder);
}
void Switch_To_Plane(Model_Plane* plane) {
    Record("Switch_To_Plane", plane);
    // Runs after the call is recorded, so whatever entering the plane records stands behind
    // Switch_To_Plane in the list.
    Double_Enter_Plane(plane);
}
void Store_Plane_View_State(void) {
    Record("Store_Plane_View_State");
}
Model_Plane* Remembered_Plane(void) {
    // The remembered plane comes from Plane_Double and not from the state, so Reset_Services
    // leaves it as it is.
    return Plane_Double().remembered;
}

// geometry/kwpoint
void Project_All_Points(void) {
    Record("Project_All_Points");
}
// Fills the six outputs from extent in the order of the parameters: elements 0 and 1 for u, 2 and
// 3 for v, 4 and 5 for the depth. The pointers are written without a check, so all six must be
// valid. The mode is recorded but does not change the answer.
void Get_Points_Extent(int mode, double* u_min, double* u_max, double* v_min, double* v_max,
                       double* depth_min, double* depth_max) {
    const Service_State& s = state;
    *u_min = s.extent[0], *u_max = s.extent[1], *v_min = s.extent[2], *v_max = s.extent[3];
    *depth_min = s.extent[4], *depth_max = s.extent[5];
    Record("Get_Points_Extent", mode);
}
void Calc_Points_Bounding_Box(double box[6]) {
    // Copies the six values a test set, in the same order. The array parameter is just a pointer
    // in C++, so the caller must provide room for six doubles.
    for (int k = 0; k < 6; ++k)
        box[k] = state.box[k];
    Record("Calc_Points_Bounding_Box");
}
void Queue_Draw_Points(int queue) {
    Record("Queue_Draw_Points", queue);
}
void Fill_Point_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Fill_Point_Tree_Items", kind, tree, folder);
}

// geometry/kwpointpick
void Tree_Point_Action(void* point, int alternative) {
    // The list shows that the action got an object, not which one. A test that needs to know which
    // item was clicked has to find it by other means than this text.
    Record("Tree_Point_Action", point, alternative);
}
void Select_All_Points(void) {
    Record("Select_All_Points");
    // Marks the folder of the points in the model tree, so the flag is set as part of the command.
    // The selection count in the state is not raised: Count_Selected_Points keeps answering what
    // the test set.
    Set_Tree_Item_Flag(Model_Tree_Folder(4), 1);
}
void Enable_Point_Picking(int on) {
    Record("Enable_Point_Picking", on);
}
void Update_Plane_Point_Pixels(int with_pick_boxes) {
    Record("Update_Plane_Point_Pixels", with_pick_boxes);
}
void Draw_Plane_Points(void) {
    Record("Draw_Plane_Points");
}

// geometry/kwline
void Widen_Extent_By_Arcs(double* u_min, double* u_max, double* v_min, double* v_max,
                          double* depth_min, double* depth_max) {
    (void)u_min, (void)u_max, (void)v_min, (void)v_max, (void)depth_min, (void)depth_max;
    // The six limits are left as the caller passed them, so an extent obtained from
    // Get_Points_Extent goes on unchanged into the view.
    Record("Widen_Extent_By_Arcs");
}
void Update_All_Lines(void) {
    Record("Update_All_Lines");
}
void Project_All_Lines(double far_limit, double near_limit) {
    (void)far_limit, (void)near_limit;
    // The two limits are left out of the text. Arg has no form for a double: it would be converted
    // to int and lose its fraction, so 0.5 would be recorded as 0.
    Record("Project_All_Lines");
}
void Queue_Draw_Line_Objects(int mode) {
    Record("Queue_Draw_Line_Objects", mode);
}
void Draw_All_Lines(int mode) {
    Record("Draw_All_Lines", mode);
}
void Draw_Plane_Lines(int mode) {
    Record("Draw_Plane_Lines", mode);
}
void Update_Plane_Line_Pixels(int flag) {
    Record("Update_Plane_Line_Pixels", flag);
}
void Print_Beam_Label(int kind, TreeView* tree, TreeViewItem* folder) {
    // Despite the name it has the same parameters as the other functions that fill a folder of the
    // tree, and like them it adds no item here.
    Record("Print_Beam_Label", kind, tree, folder);
}
void Toggle_Line_Selection(void* line, int alternative) {
    Record("Toggle_Line_Selection", line, alternative);
}
void Select_All_Lines(void) {
    Record("Select_All_Lines");
    Set_Tree_Item_Flag(Model_Tree_Folder(5), 1);
}
void Enable_Line_Picking(int on) {
    Record("Enable_Line_Picking", on);
}

// positions/kwarea
void Queue_Draw_Areas(int mode) {
    Record("Queue_Draw_Areas", mode);
}
void Fill_Area_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Fill_Area_Tree_Items", kind, tree, folder);
}
void Tree_Area_Action(void* area, int alternative) {
    Record("Tree_Area_Action", area, alternative);
}
void Select_All_Areas(void) {
    Record("Select_All_Areas");
    Set_Tree_Item_Flag(Model_Tree_Folder(6), 1);
}

// positions/kwdispl
void Draw_Plane_Support_Displacements(void) {
    Record("Draw_Plane_Support_Displacements");
}
void Queue_Draw_Support_Displacements(int mode) {
    Record("Queue_Draw_Support_Displacements", mode);
}
void Format_Displacement_Text(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Format_Displacement_Text", kind, tree, folder);
}
void Edit_Displacement_Image(void* displacement, int alternative) {
    Record("Edit_Displacement_Image", displacement, alternative);
}
void Select_All_Displacements(void) {
    Record("Select_All_Displacements");
    Set_Tree_Item_Flag(Model_Tree_Folder(18), 1);
}

// loads/kwaload
void Queue_Draw_Area_Loads(int mode) {
    Record("Queue_Draw_Area_Loads", mode);
}
void Format_Area_Load_Text(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Format_Area_Load_Text", kind, tree, folder);
}
void Edit_Area_Load_Image(void* load, int alternative) {
    Record("Edit_Area_Load_Image", load, alternative);
}
void Select_All_Area_Loads(void) {
    Record("Select_All_Area_Loads");
    Set_Tree_Item_Flag(Model_Tree_Folder(12), 1);
}

void Draw_Area_Loads_Plane_Mode(void) {
    Record("Draw_Area_Loads_Plane_Mode");
}
void Draw_Plane_Point_Loads(void) {
    Record("Draw_Plane_Point_Loads");
}

// loads/kwlload
void Draw_Plane_Line_Loads(void) {
    Record("Draw_Plane_Line_Loads");
}
void Queue_Draw_Line_Loads(int mode) {
    Record("Queue_Draw_Line_Loads", mode);
}
void Print_Line_Load_Labels(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Print_Line_Load_Labels", kind, tree, folder);
}
void Edit_Line_Load_Image(void* load, int alternative) {
    Record("Edit_Line_Load_Image", load, alternative);
}
void Select_All_Line_Loads(void) {
    Record("Select_All_Line_Loads");
    Set_Tree_Item_Flag(Model_Tree_Folder(14), 1);
}

// loads/kwpload
void Queue_Draw_Point_Loads(int mode) {
    Record("Queue_Draw_Point_Loads", mode);
}
void Print_Point_Load_Labels(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Print_Point_Load_Labels", kind, tree, folder);
}
void Edit_Point_Load_Image(void* load, int alternative) {
    Record("Edit_Point_Load_Image", load, alternative);
}
void Select_All_Point_Loads(void) {
    Record("Select_All_Point_Loads");
    Set_Tree_Item_Flag(Model_Tree_Folder(16), 1);
}

// loads/kwwheel
void Queue_Draw_Wheel_Loads(int mode) {
    Record("Queue_Draw_Wheel_Loads", mode);
}
Wheel_Load_State& Wheel_Loads(void) {
    // The lanes a test links in here stay until Delete_Vehicle takes them out, since
    // Reset_Services does not touch this list. A test that leaves lanes behind hands them to the
    // next one.
    static Wheel_Load_State model;
    return model;
}
// Really takes the lane out of the doubly linked list, because the frame works on that list
// itself. With lanes A, B and C, deleting B links A to C in both directions. Deleting A makes B
// the first lane with no predecessor, and deleting a single lane leaves both ends null. The lane
// must belong to this list and come from new.
void Delete_Vehicle(Wheel_Lane* vehicle) {
    Wheel_Load_State& m = Wheel_Loads();
    // Recorded ahead of the null check, so an attempt without a vehicle is still visible as
    // Delete_Vehicle(null).
    Record("Delete_Vehicle", static_cast<const void*>(vehicle));
    // Past this point the lane's neighbours are read, and the count must not drop for a lane that
    // does not exist.
    if (!vehicle) return;
    (vehicle->prev ? vehicle->prev->next : m.first_lane) = vehicle->next;
    (vehicle->next ? vehicle->next->prev : m.last_lane) = vehicle->prev;
    // Kept in step with the links changed above; code that trusts lane_count while walking the
    // list would otherwise run past its end.
    --m.lane_count;
    // The links no longer lead to the lane by now, but pointers that a caller still holds are
    // invalid from here on.
    delete vehicle;
}

// loads/kwwheelprint
void Draw_Plane_Wheel_Loads(void) {
    Record("Draw_Plane_Wheel_Loads");
}

// loads/kwximport
void Show_Import_Note(void) {
    Record("Show_Import_Note");
}

// loads/kwloadcount
void Calc_Load_Scale_Factors(void) {
    Record("Calc_Load_Scale_Factors");
}
// The section is kept as the file holds it.
int Write_LCSE_Depend_Views(FILE* file) {
    return Carry_Write_Section(file, "LCSEDEP_VIEWINGS");
}
int Read_LCSE_Depend_Views(FILE* file) {
    return Carry_Read_Section(file, "LCSEDEP_VIEWINGS");
}

// modelling/kwmodel
void Project_Area_Items(void) {
    Record("Project_Area_Items");
}
void Draw_Area_Items(int mode) {
    Record("Draw_Area_Items", mode);
}
void Enable_Area_Picking(int flag) {
    Record("Enable_Area_Picking", flag);
}
void Queue_Draw_Area_Items(Model_Area* area) {
    Record("Queue_Draw_Area_Items", static_cast<const void*>(area));
}

// modelling/kwgroupedit
void Project_Group_Items(void) {
    Record("Project_Group_Items");
}

// modelling/kwctrlpt
void Draw_Control_Points(int mode) {
    Record("Draw_Control_Points", mode);
}
void Draw_Plane_Control_Points(void) {
    Record("Draw_Plane_Control_Points");
}

// modelling/kwsellist
void Add_Selection_Lists_To_Tree(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Add_Selection_Lists_To_Tree", kind, tree, folder);
}
void Free_All_Selection_Lists(void) {
    Record("Free_All_Selection_Lists");
}
// The section is kept as the file holds it.
int Write_SellectionLists(FILE* file) {
    // The keyword is part of the file format and has to match the one in Read_SellectionLists
    // letter for letter, including its double L.
    return Carry_Write_Section(file, "SELLECTIONLISTS");
}
void Read_SellectionLists(FILE* file) {
    Carry_Read_Section(file, "SELLECTIONLISTS");
}
void Edit_Selection_List_Props(void) {
    Record("Edit_Selection_List_Props");
}
void Edit_Selection_Lists(void* list) {
    Record("Edit_Selection_Lists", list);
}
void Apply_Selection_List(void* list) {
    Record("Apply_Selection_List", list);
}

// classes/kwbeamload
void Queue_Draw_Beam_Loads(int mode) {
    Record("Queue_Draw_Beam_Loads", mode);
}
void Recalc_All_Load_Segments(void) {
    Record("Recalc_All_Load_Segments");
}
void Draw_Current_Beam_Loads(void) {
    Record("Draw_Current_Beam_Loads");
}
void Build_Self_Weight_Tree_Item(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Build_Self_Weight_Tree_Item", kind, tree, folder);
}
void Build_Temperature_Tree_Item(int kind, TreeView* tree, TreeViewItem* folder) {
    Record("Build_Temperature_Tree_Item", kind, tree, folder);
}
void Edit_Temperature_Tree_Item(void* load, int alternative) {
    Record("Edit_Temperature_Tree_Item", load, alternative);
}
void Edit_Self_Weight_Tree_Item(void* load, int alternative) {
    Record("Edit_Self_Weight_Tree_Item", load, alternative);
}

// frame/kwbeamloadtree
void Select_All_Beam_Load_Groups(void) {
    Record("Select_All_Beam_Load_Groups");
    // Sets the flag on folder 14, the same one that Select_All_Line_Loads uses. The flag alone
    // does not show which of the two commands ran; the call list does.
    Set_Tree_Item_Flag(Model_Tree_Folder(14), 1);
}
void Select_All_Beam_Temperatures(void) {
    Record("Select_All_Beam_Temperatures");
    Set_Tree_Item_Flag(Model_Tree_Folder(20), 1);
}
void Select_All_Beam_Self_Weights(void) {
    Record("Select_All_Beam_Self_Weights");
    Set_Tree_Item_Flag(Model_Tree_Folder(22), 1);
}

// classes/kwimperf
void Queue_Draw_Imperfections(int mode) {
    Record("Queue_Draw_Imperfections", mode);
}
void Draw_Current_Imperfections(void) {
    Record("Draw_Current_Imperfections");
}
// frame/kwframeimpdraw: the plot of an imperfection layer (the extent stays).
void Queue_Draw_Imperfection_Layer(int key) {
    Record("Queue_Draw_Imperfection_Layer", key);
}
void Imperfection_Layer_Extent(int key, double*, double*, double*, double*) {
    Record("Imperfection_Layer_Extent", key);
}

// geometry/kwplaneio and kwpointio: the frame's tests keep PLANES and POINTS as the file holds
// them, so that a model file goes through load and save unchanged.
int Write_Planes(FILE* file) {
    Record("Write_Planes");
    return Carry_Write_Section(file, "PLANES");
}
int Read_Planes(FILE* file) {
    Record("Read_Planes");
    // Nothing here turns the section into planes. Count_Planes goes on answering from the state
    // after a model has been read, so a test that needs planes sets their number itself.
    Carry_Read_Section(file, "PLANES");
    return 0;
}
int Write_Points(FILE* file) {
    Record("Write_Points");
    return Carry_Write_Section(file, "POINTS");
}
int Read_Points_from_Input_File(FILE* file) {
    Record("Read_Points_from_Input_File");
    // As with the planes, reading does not change the number of selected points in the state.
    Carry_Read_Section(file, "POINTS");
    return 0;
}
int Write_Frame_Calc_Input(const char* identifier) {
    // The identifier appears in quotes, so a test can check for which component the calculation
    // input was asked. No input file is produced, though the answer 1 lets the caller go on.
    Record("Write_Frame_Calc_Input", identifier);
    return 1;
}
int Write_Shell_Calc_Input(const char* identifier) {
    Record("Write_Shell_Calc_Input", identifier);
    return 1;
}
int Export_Shell_Component(void) {
    Record("Export_Shell_Component");
    return 0;
}
// The frame's calculation options: the model-file section kept as it was read.
int Write_DUMA_Global_Options(FILE* file) {
    return Carry_Write_Section(file, "DUMA_CALCOPTS");
}
int Read_DUMA_Global_Options(FILE* file) {
    return Carry_Read_Section(file, "DUMA_CALCOPTS");
}
void Sync_Tension_Spring_Extremisation(void) {}
void Edit_Frame_Calc_Options(void) {
    Record("Edit_Frame_Calc_Options");
}
void Edit_Frame_System_Table(void) {
    Record("Edit_Frame_System_Table");
}
int Write_Frame_Object_Records(FILE* file) {
    Record("Write_Frame_Object_Records", file);
    // The answer depends on the file: 0 for a null pointer and 1 otherwise. The entry before it
    // shows the same difference as "null" or "object".
    return file ? 1 : 0;
}
int Write_Lines(FILE* file) {
    Record("Write_Lines");
    return Carry_Write_Section(file, "LINES");
}
int Read_Lines_from_Input_File(FILE* file) {
    Record("Read_Lines_from_Input_File");
    Carry_Read_Section(file, "LINES");
    return 0;
}
void Refresh_Line_Materials_After_Read(void) {
    Record("Refresh_Line_Materials_After_Read");
}
int Write_Scharniere(FILE* file) {
    Record("Write_Scharniere");
    // The keyword is spelled differently from the function name. It must stay as it is and agree
    // with Read_Scharniere, since it names the section in the model file.
    return Carry_Write_Section(file, "SCHANIERE");
}
int Read_Scharniere(FILE* file) {
    Record("Read_Scharniere");
    Carry_Read_Section(file, "SCHANIERE");
    return 0;
}
void Delete_All_Lines(void) {
    Record("Delete_All_Lines");
}
void Delete_All_Planes(void) {
    Record("Delete_All_Planes");
}
void Delete_All_Points(void) {
    Record("Delete_All_Points");
}
int Write_Planes_Input(FILE*) {
    // Like many writers of the calculation input below, this one ignores the file and answers 1.
    // The call list therefore shows which blocks were asked for and in what order, while the file
    // gets nothing from them.
    Record("Write_Planes_Input");
    return 1;
}
int Write_Net_Planes(FILE*) {
    Record("Write_Net_Planes");
    return 1;
}
int Write_Plane3D(FILE*) {
    Record("Write_Plane3D");
    return 1;
}
int Write_Point_Extern_Input(FILE*) {
    Record("Write_Point_Extern_Input");
    return 1;
}
int Write_Point_Koordi_Input(FILE*) {
    Record("Write_Point_Koordi_Input");
    return 1;
}
int Write_Supports_Input(FILE*) {
    Record("Write_Supports_Input");
    return 1;
}
// The position and material writers of the calculation inputs.
int Write_Area_Count_Input(FILE*) {
    Record("Write_Area_Count_Input");
    return 1;
}
int Write_Position_Axis_Points(FILE*) {
    Record("Write_Position_Axis_Points");
    return 1;
}
int Write_Fixpoints_Input(FILE*) {
    Record("Write_Fixpoints_Input");
    return 1;
}
int Write_Position_Description(FILE*) {
    Record("Write_Position_Description");
    return 1;
}
int Write_Element_Size_Input(FILE*) {
    Record("Write_Element_Size_Input");
    return 1;
}
int Write_Glsy_Input(FILE*) {
    Record("Write_Glsy_Input");
    return 1;
}
int Write_Net_Areas(FILE*) {
    Record("Write_Net_Areas");
    return 1;
}
int Write_Material_Header(FILE*) {
    Record("Write_Material_Header");
    return 1;
}
int Write_Orientation_Input(FILE*) {
    Record("Write_Orientation_Input");
    return 1;
}
int Write_Exzen_Input(FILE*) {
    Record("Write_Exzen_Input");
    return 1;
}
int Write_Position_Postinfo(FILE*) {
    Record("Write_Position_Postinfo");
    return 1;
}
int Check_Position_Count_Input(void) {
    Record("Check_Position_Count_Input");
    return 1;
}
int Boundary_Entry_Node(const Model_Line*, int, int*) {
    // Answers 0 and does not set the output, so a caller must not expect a node number in its
    // variable. The same holds for the walk along an area's boundary below.
    return 0;
}
int Walk_Area_Boundary_Nodes(const Model_Area*, int*) {
    return 0;
}
int Write_Position_Group_Records(FILE*, int) {
    Record("Write_Position_Group_Records");
    // The call is recorded but the answer is 0, unlike the 1 of the neighbouring writers. Callers
    // that add up or test the result see the difference.
    return 0;
}
int Write_Area_Outlines(void) {
    Record("Write_Area_Outlines");
    return 1;
}
int Write_Material_Line(const Area_Material*, FILE*) {
    // Called per material and not recorded, as are the two functions after it. The call list stays
    // the same however many materials are written.
    return 1;
}
int Write_Area_Material_Record(FILE*, const Model_Area*, const Area_Material*) {
    return 1;
}
int Print_Area_Calc_Values(FILE*, const Model_Area*, double) {
    return 1;
}
void Prepare_Area_Boundaries(void) {
    Record("Prepare_Area_Boundaries");
}
// The writer pass keeps nothing here: the writers are recorded.
Plane_Pass::Plane_Pass() {}
// Creating and ending a pass leaves no trace in the call list, so the entries of the writers
// inside it follow each other directly.
Plane_Pass::~Plane_Pass() {}
int Check_Node_Number_Ranges(void) {
    Record("Check_Node_Number_Ranges");
    return 1;
}
void Write_Line_Extern_Numbers(FILE*) {
    Record("Write_Line_Extern_Numbers");
}
void Write_Line_Coords_Input(FILE*) {
    Record("Write_Line_Coords_Input");
}
void Write_Beams_Input(FILE*) {
    Record("Write_Beams_Input");
}
void Write_Line_Topology_Input(FILE*) {
    Record("Write_Line_Topology_Input");
}
void Write_Exzen_Lines(FILE*) {
    Record("Write_Exzen_Lines");
}
void Write_Net_Lines(FILE*) {
    Record("Write_Net_Lines");
}
void Write_Gerad_Record(Model_Line*, FILE*, int, Model_Area*) {
    // The line, the number and the area are not part of the text, so just the number of calls can
    // be checked. Service_Call_Count keeps them apart from Write_Gerad_Records, because it
    // compares up to the parenthesis.
    Record("Write_Gerad_Record");
}
void Write_Gerad_Records(Model_Line*, FILE*, Model_Area*) {
    Record("Write_Gerad_Records");
}
int Line_Chain_Node(const Model_Line*, int) {
    return 0;
}
int Count_Inner_Lines(void) {
    // No inner lines are reported, and in keeping with that the functions that write or clear
    // their numbers do nothing.
    return 0;
}
void Write_Inner_Line_Numbers(FILE*) {}
void Write_Line_Number_Pair(Model_Line*, FILE*, int) {}
void Clear_Inner_Line_Points(void) {}
int Write_Net_Points(FILE*) {
    Record("Write_Net_Points");
    return 1;
}
int Write_Point_Springs_Input(FILE*) {
    Record("Write_Point_Springs_Input");
    return 1;
}
int Write_XImport_Points(FILE*) {
    Record("Write_XImport_Points");
    return 1;
}

// The line blocks of the exchange file and the object list, and the group records: recorded,
// nothing written (the empty model).
int Write_Mesh_Line_Node_Chains(FILE*) {
    Record("Write_Mesh_Line_Node_Chains");
    return 1;
}
int Write_Beam_And_Support_Elements(FILE*) {
    Record("Write_Beam_And_Support_Elements");
    return 1;
}
int Write_Line_Spring_Elements(FILE*) {
    Record("Write_Line_Spring_Elements");
    return 1;
}
int Write_XImport_Lines(FILE*) {
    Record("Write_XImport_Lines");
    return 1;
}
int Write_Line_Object_Records(FILE*) {
    // Answers 0 and leaves no entry, in contrast to the blocks before it.
    return 0;
}
int Write_Beam_Lines_File(void) {
    Record("Write_Beam_Lines_File");
    return 1;
}
int Write_Lines_Objects_Plot(FILE*) {
    Record("Write_Lines_Objects_Plot");
    return 1;
}
void Print_Verification_Members(FILE*, int, int, const int*, int, int) {}
int Print_Member_List_Row(FILE*, int, int, const int*, int, int) {
    // Neither prints nor records anything. A test of the printed lists gets no row from here, and
    // the same goes for the table of position options.
    return 0;
}
int Print_Position_Options_Table(FILE*, int, int, const int*, int, int) {
    return 0;
}
int Count_Line_Nodes(void) {
    // With no line nodes reported, Write_Line_Node_Records has nothing to write and simply answers
    // 1.
    return 0;
}
int Write_Line_Node_Records(FILE*) {
    return 1;
}
int Write_Groups_Calc_Input(FILE*) {
    Record("Write_Groups_Calc_Input");
    return 1;
}
int Write_Linienfederzug_Groups(FILE*) {
    Record("Write_Linienfederzug_Groups");
    return 1;
}
int Write_Groups(FILE* file) {
    Record("Write_Groups");
    return Carry_Write_Section(file, "GROUPS");
}
int Read_Groups(FILE* file) {
    Record("Read_Groups");
    // The groups are kept as text under their keyword, and no group objects arise from them.
    // Free_All_Groups accordingly just records its call.
    Carry_Read_Section(file, "GROUPS");
    return 0;
}
void Free_All_Groups(void) {
    Record("Free_All_Groups");
}
int Write_Group_Records(FILE*, int) {
    // Answers 0 for any arguments and without an entry; Write_Groups_Calc_Input and
    // Write_Linienfederzug_Groups are the group writers for the calculation that can be seen in
    // the list.
    return 0;
}
void Print_Position_Groups(FILE*) {
    Record("Print_Position_Groups");
}

// The line list's photo objects and the shell's icon mask walk the real line list: recorded only.
void Write_All_Member_Solids(FILE*) {
    Record("Write_All_Member_Solids");
}
void Write_Shell_Icon_Mask(void) {
    Record("Write_Shell_Icon_Mask");
}
