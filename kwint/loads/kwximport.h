// Load-case import links of the plate class: another plate component's support reactions per
// load collective (its export file .EX1, also from its archive) taken over as load cases of
// this component, reversed, multiplied by a factor and shifted, as line loads on the matching
// lines and point loads at the matching points; the section XIMPORTLINKS of the model file, the
// sheet "Lastfall-Import" with the refresh and the deletion of a link, and the note of an
// imported load case in the view and in the print list.
// State: the list of links in creation order, the pending button code of the sheet's list, the
// name of the component of the current load case. Called by the start-up (the import action of
// the actions editor), the model file, the redraw and the system print list.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct Import_Entry {
    int collective_number = 0;
    int line_records = 0;
    int point_records = 0;
    int action_index = 0; // position in the administration's actions; the count: in none
    int loadcase = 0;     // key of the load case made for it, 0 before the build
    char name[41] = {};
};

struct Import_Link {
    int component_number = 0;
    int component_code = 0;
    int external = 0; // the other component's files lie in an archive
    int entry_count = 0;
    int built = 0;
    int existing_count = 0;
    int ignore_moments = 1;
    int line_form = 0; // 0 trapezoid loads, 1 block loads
    uint16_t export_date = 0, export_time = 0; // packed DOS form
    double factor = 1.0;
    double shift_x = 0, shift_y = 0;
    char component_name[41] = {};
    char component_id[16] = {};
    char created[41] = {};
    char export_path[261] = {};
    const char* export_file_name = export_path; // its last eight characters
    char archive_path[261] = {};
    std::vector<Import_Entry> entries;
    Import_Link* next = nullptr;
};

// Installs (1) or removes (0) the import sheet as the import action of the actions editor.
void Install_Loadcase_Import(int on);
int Loadcase_Import_Sheet(void);

int Read_XImportLinks(FILE* file);
// Nothing without links; 1 written, 0 when the file took not all of it.
int Write_XImportLinks(FILE* file);
void Free_All_Import_Links(void);
void Free_Import_Link(Import_Link* link);
Import_Link* First_Import_Link(void);

// The button "neue Importverknüpfung einrichten": a component chosen with the selection tool.
int New_Import_Link(void);
// The head and the entries of the link's export file; 1 read, 0 after its "XIMPORT:" line.
int Read_Export_File(Import_Link* link);
// The load cases and loads of every link not built yet.
void Build_Import_Links(void);
void Draw_Import_Link_List(int area);
void Refresh_Import_Link(Import_Link* link);
void Delete_Import_Link_Sheet(Import_Link* link);
// Carries out the deletion of the sheet "Löschaktion bestätigen" with its two boxes.
void Delete_Import_Link(Import_Link* link, int unlink, int delete_loadcases);
// The pending code of the list: i > 0 delete link i, i < 0 refresh link -i.
void Set_Import_List_Code(int code);

// The packed DOS date and time of a file's last write; 0 when it cannot be read.
int Export_File_Stamp(const char* path, uint16_t* date, uint16_t* time);
// The export file of the link as it can be read now: for an external component extracted from
// its archive into TEMP; empty when it cannot be had.
std::string Current_Export_File(const Import_Link* link);

int Find_Link_Of_Current_Loadcase(void);
void Show_Reaction_Load_Note(FILE* file);
void Show_Import_Note(void);
