#include "kwint/positions/kwareafile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwchkopt.h"
#include "qrnlib/qrnstream.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/ui.h"

namespace {

// The areas by running number (the first from the head of each number).
std::unordered_map<int, Model_Area*> Running_Index() {
    std::unordered_map<int, Model_Area*> index;
    index.reserve(size_t(Count_Areas()));
    for (Model_Area* a = First_Area(); a; a = a->next)
        index.emplace(a->number, a);
    return index;
}

void Design_Options_Message() {
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message(
        "Vermutlich infolge einer Versionsinkompatibilit\x84t"); // Versionsinkompatibilität
    Fill_Message("konnten die Bemessungsoptionen nicht gelesen werden!");
    Fill_Message("");
    Fill_Message("Diese Meldung erscheint, wenn mit einer \x84lteren"); // älteren
    Fill_Message("Programmversion versucht wird, einen Datensatz zu");
    Fill_Message("lesen, der mit einer neueren Version erzeugt wurde.");
    Draw_Message();
}

// The head line of one area: true when it was read whole with a closed name of 32 characters
// and a kind of 1 .. 4.
bool Read_Head(FILE* file, int v[5], std::string& name) {
    if (std::fscanf(file, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) != 5) return false;
    if (v[3] < Area_Position || v[3] > Area_Load_Area || v[4] < 0) return false;
    bool closed = false;
    return qrn::Read_Enclosed(file, QRN_NAME_OPEN, QRN_NAME_CLOSE, name, qrn::Skip::Blanks, false,
                              &closed) == Area_Name_Length &&
           closed;
}

} // namespace

int Write_Areas(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nAREAS %d\n", Count_Areas()));
    int running = 0, materials = 0, designs = 0, checks = 0, generations = 0;
    for (Model_Area* a = Last_Area(); a; a = a->prev) {
        a->number = ++running;
        ok &=
            Printed_Ok(std::fprintf(file, "%d %d %d %d %d \xAE%s\xAF\n", a->number, a->ext_number,
                                    a->load_case, a->kind, Count_Area_Boundary_Lines(a), a->name));
        int pairs = 0;
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
            if (pairs > 0 && pairs % 8 == 0) ok &= Printed_Ok(std::fputc('\n', file));
            ok &= Printed_Ok(
                std::fprintf(file, "    %d %d", e->line ? e->line->running : 0, e->orientation));
            ++pairs;
        }
        ok &= Printed_Ok(std::fputc('\n', file));
        materials += a->material != nullptr;
        designs += a->design_options != nullptr;
        checks += a->check_options != nullptr;
        generations += a->generation != nullptr;
    }
    ok &= Printed_Ok(std::fprintf(file, "\nAREA_MAT %d\n", materials));
    for (const Model_Area* a = Last_Area(); a; a = a->prev)
        if (a->material) ok &= Write_Area_Material(a->material, a->number, file);
    ok &= Printed_Ok(std::fprintf(file, "\nAREA_BEM %d\n", designs));
    for (const Model_Area* a = Last_Area(); a; a = a->prev)
        if (a->design_options) ok &= Write_Faltwerk_BemeOps(a->design_options, a->number, file);
    ok &= Printed_Ok(std::fprintf(file, "\nAREA_NCHW %d\n", checks));
    for (const Model_Area* a = Last_Area(); a; a = a->prev)
        if (a->check_options) ok &= Write_Check_Options(a->check_options, a->number, file);
    ok &= Printed_Ok(std::fprintf(file, "\nAREA_GEN %d\n", generations));
    for (const Model_Area* a = Last_Area(); a; a = a->prev)
        if (a->generation) ok &= Write_Area_Generation(a->generation, a->number, file);
    return Write_Done(file, ok);
}

int Read_Areas_from_Input_File(FILE* file) {
    if (!file) return 0;
    int n = 0, read = 0;
    if (!Find_Key_Line("AREAS", file, &n)) return 0;
    const std::unordered_map<int, Model_Line*> lines =
        Running_Index(First_Line(), size_t(Count_Lines()));
    for (int k = 0; k < n; ++k) {
        int v[5];
        std::string name;
        if (!Read_Head(file, v, name)) {
            Report_Section_Read_Error("AREAS", k + 1);
            break;
        }
        Model_Area* a = New_Area(v[3]);
        a->number = v[0], a->ext_number = v[1], a->load_case = v[2], a->kind = v[3];
        std::memcpy(a->name, name.data(), Area_Name_Length);
        a->name[Area_Name_Length] = 0;
        ++read;
        int j = 0;
        for (; j < v[4]; ++j) {
            int running = 0, orientation = 0;
            if (std::fscanf(file, "%d%d", &running, &orientation) != 2) break;
            Model_Line* line = Running_Lookup(lines, running);
            Append_Area_Boundary_Line(a, line, orientation ? 1 : 0);
            if (line) Add_Line_Use_Count(line, 1);
        }
        if (j < v[4]) {
            // The rest of the file cannot be told apart from the broken chain.
            Report_Section_Read_Error("AREAS", k + 1);
            break;
        }
    }
    const std::unordered_map<int, Model_Area*> index = Running_Index();
    Area_Material* last = nullptr;
    Read_Sub_Section<Model_Area, Area_Material>(file, "AREA_MAT", index, Read_Area_Material,
                                                Free_Area_Material, &Model_Area::material, 1,
                                                &last);
    Read_Sub_Section<Model_Area, Area_Check_Options>(file, "AREA_NCHW", index, Read_Check_Options,
                                                     Free_Check_Options,
                                                     &Model_Area::check_options);
    // The design options' failures have a message of their own.
    if (Read_Sub_Section<Model_Area, Faltwerk_BemeOps>(file, "AREA_BEM", index,
                                                       Read_Faltwerk_BemeOps, Free_Faltwerk_BemeOps,
                                                       &Model_Area::design_options, 0, nullptr,
                                                       1) > 0)
        Design_Options_Message();
    Read_Sub_Section<Model_Area, Area_Generation>(file, "AREA_GEN", index, Read_Area_Generation,
                                                  Free_Area_Generation, &Model_Area::generation);
    Refresh_Area_Material(last);
    Rebuild_All_Plane_Area_Items();
    return read;
}

void Refresh_Area_Material(Area_Material* m) {
    if (!m) return;
    if (m->kind == 0) {
        int state = 0;
        Get_Concrete_Grade_Data(m->grade, m->density, &state, &m->e_modulus, &m->poisson,
                                &m->thermal_coefficient);
    } else if (m->kind == 1) {
        m->grade = std::clamp(m->grade, 0, 19); // the 20 entries of the steel grade table
        Get_Material_Code_Values(m->grade, &m->e_modulus, &m->poisson, &m->thermal_coefficient);
    }
}

void Refresh_All_Area_Materials(void) {
    for (Model_Area* a = First_Area(); a; a = a->next)
        Refresh_Area_Material(a->material);
}

void Refresh_Position_Concrete_Data(void) {
    std::vector<E_Modulus_Change> changed;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Position && a->material && a->material->kind == 0) {
            const double before = a->material->e_modulus;
            Refresh_Area_Material(a->material);
            // The grade's E-modulus follows the norm of the verifications: a change of norm
            // replaces the value the sheet showed, which the user is told.
            if (std::fabs(a->material->e_modulus - before) >= 0.5)
                changed.push_back({a->ext_number, a->material->grade, before, a->material->e_modulus});
        }
    if (!changed.empty()) Report_E_Modulus_Changes(changed, Get_Design_Norm(0));
}

const char* Norm_Family_Name(int family) {
    switch (family) {
    case 0: return "DIN 1045 (7.88)";
    case 1: return "DIN 1045-1";
    case 2: return "DIN-Fb 102";
    case 4: return "EN 1992-1-1";
    case 21: return "EN 1992-2";
    default: return "EN 1992-1-1"; // no verification: the grades of EC 2
    }
}

void Report_E_Modulus_Changes(const std::vector<E_Modulus_Change>& changes, int family) {
    Init_Message();
    Set_Message_Title("Hinweis 1423");
    Fill_Message((std::string("Der E-Modul der Betong\x81te folgt der Norm der Nachweise (") + // Betonguete
                  Norm_Family_Name(family) + "):")
                     .c_str());
    constexpr size_t shown = 8;
    char line[160];
    for (size_t k = 0; k < changes.size() && k < shown; ++k) {
        std::string grade = Get_Concrete_Grade_Name(changes[k].grade);
        grade.erase(0, grade.find_first_not_of(' '));
        std::snprintf(line, sizeof line, "Position %d (%s): E = %.0f statt %.0f MN/m\xFD", changes[k].position,
                      grade.c_str(), changes[k].now, changes[k].before);
        Fill_Message(line);
    }
    if (changes.size() > shown) {
        std::snprintf(line, sizeof line, "und %d weitere Positionen", int(changes.size() - shown));
        Fill_Message(line);
    }
    Fill_Message("Ein eigener E-Modul bleibt mit der Betong\x81te \"frei\" stehen.");
    Draw_Message();
}
