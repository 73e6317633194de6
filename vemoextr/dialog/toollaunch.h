// Launchers of the environment's tools: the component selection TORVAL, the internal-force
// selection KORBIX with its single and multi-cut answers, the plan editor GRAFOLIN and the
// picture viewer LUMERIKA, each started without a command interpreter from the EXEC folder and
// answering through files in TEMP, with the animated wait box while its window is open; the
// extraction of one file from a component archive with 7za, the picture sheet, the file-name
// check and the apostrophe replacement. State: the selected component, the import state (results,
// cut objects, results per cut, the remembered component) and the viewer's process (main thread).
// Called by the interactive programs that take components and internal forces from elsewhere.
#pragma once

#include <cstdint>

struct QRNExportObject;

extern "C" {

struct SelectedComponent {
    int32_t first, second;
    int32_t archived;
    char name[40];
    char text2[40], text3[40];
    char path[260];
    char text5[40], text6[40];
    char archive[260];
};

struct BeamCutResult {
    int32_t number;
    float real;
    float* values;
    char* text1;
    char* text2;
    char* info[5];
};

#define BEAMCUT_MAX_CUTS 10

SelectedComponent* Run_Torval(int mode);
int Korbix_Available(void);
int Run_Korbix(const char* export_file, int a, int b, int c, int d, int n, const char* const* cuts);
int Import_BeamCutResults0(SelectedComponent* component, int a, int b, int c, int d);
int Import_BeamCutResults(int a, int b, int c, int d);
int Import_BeamCutMultiResults0(SelectedComponent* component, int a, int b, int c, int d, int n,
                                const char* const* cuts);
int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* cuts);
int Get_BeamCutResult_Values(int i, float* target);
int Get_BeamCutResult_Number(int i);
double Get_BeamCutResult_Real(int i);
const char* Get_BeamCutResult_Text1(int i);
const char* Get_BeamCutResult_Text2(int i);
const char* Get_BeamCutResult_Info1(int i);
const char* Get_BeamCutResult_Info2(int i);
const char* Get_BeamCutResult_Info3(int i);
const char* Get_BeamCutResult_Info4(int i);
const char* Get_BeamCutResult_Info5(int i);
QRNExportObject* Get_BeamCut_Object(int k);
int Get_BeamCut_Result_Count(int k);
const char* Get_BeamCut_Component_Path(void);
// Values per result of the last import (tests).
int Get_BeamCut_Values_Per_Result(void);
void Free_BeamCut_Results(void);
void Free_BeamCut_Import(void);
// Forgets the remembered component (tests).
void Forget_BeamCut_Component(void);

int Run_Grafolin_Ex(const char* first, const char* second);
int Run_Grafolin(const char* first);
int Start_Lumerika(const char* file);
// Whether the program file is there (its name sought case-insensitively, as Windows names are).
int Program_Installed(const char* path);
// The one message for an outside program the installation does not hold: "Das Programm NAME"
// with its job ("(JOB)", none without) "ist nicht Bestandteil dieser Installation." Answers -1.
int Program_Not_Installed(const char* name, const char* job);
void Show_Picture_Sheet(const char* title, const char* picture, int width, int height);
int Extract_7z_File(const char* archive, const char* file, const char* target);
int Check_File_Name(const char* name, int show);
char* Replace_Apostrophes(const char* text);
}
