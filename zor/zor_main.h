// The print-list generator zor: start-up on a component's path prefix, the command line, the
// result-set table (built in, or the installation's list "ZOR%5.5d.DEF"), and the run that
// writes every selected result set and layer into its print list from the print selection.
// State: the result-set table, the print-list names and the run settings (process-wide).
// Called by the program's main; the print hooks of the model classes fill the print slot.
#pragma once

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FEViewLayer;
class FEViewLayerList;
class FEViewWorld;
class Geometric;
struct SelEntry;
struct SelEntryTable;
struct SelResultKind;
struct SelResultList;

struct ResultSetRow {
    int32_t number = 0;
    int32_t layerKind = 0;
    int32_t printList = 0;
    int32_t selected = 0;
    char pattern[20] = "";
};

// What a print hook tells the driver about one selected table item.
struct PrintDescriptor {
    int (*accept)(Geometric* object, void* data) = nullptr;
    void* acceptData = nullptr;
    int (*print)(FILE* list, Geometric* object, void* data) = nullptr;
    void* printData = nullptr;
    bool (*match)(const Geometric* drawn, const struct SelObjectChoice* choice, void* data) = nullptr;
    void* matchData = nullptr;
};
// The batch print slot (the model's print hook) and the kind-mapping slot (a layer type's
// number to a result-kind id); both none until a model's set-up installs them.
using Batch_Print_Hook = PrintDescriptor* (*)(FEViewWorld* world, SelEntryTable* item);
using Result_Kind_Callback = int32_t (*)(int32_t code);
extern Batch_Print_Hook Batch_Print_Slot;
extern Result_Kind_Callback Result_Kind_Slot;
// The layer-change callback of the batch result set-up (none: a layer becomes current as it is).
using Zor_Layer_Change = FEViewLayer* (*)(FEViewLayer* previous, FEViewLayer* next);
extern Zor_Layer_Change Zor_Layer_Change_Slot;

struct Zor_Run {
    bool optionP = false, optionV = false;
    int32_t rowInHand = -1;
    int32_t itemCount = 0;
    FILE* printList = nullptr;
    float layoutScale[2] = {1.0f, 1.0f};
    FEViewWorld* systemWorld = nullptr;
    FEViewWorld* userWorld = nullptr;
    FEViewLayerList* layers = nullptr;
    bool writeFailed = false;
    // The tables already named in the log as printing nothing, by result kind and table id.
    std::set<std::pair<int32_t, int32_t>> tablesWithoutPrint;
};
extern Zor_Run Zor;
extern std::vector<ResultSetRow> Result_Sets;
extern std::vector<std::string> Print_List_Names;

int PrintListGeneratorMain(int argc, char** argv);
int RunPrintListBatch(int argc, char** argv, FEViewLayerList* layers);

// The built-in tables (with the application-number rule for 17 to 19).
void Reset_Result_Sets();
int ReadResultSetList();
// The options and numbers after the path prefix; the numbers not yet applied are answered.
std::vector<std::string> Read_Command_Line(int argc, char** argv);
// Selects the rows the numbers name (every row when none names one).
void Select_Result_Sets(const std::vector<std::string>& numbers);
void SelectAllResultSets(int flag);
ResultSetRow* FindResultSet(const char* text);
int RemoveOldPrintList(int printList);
// The letter of a result set's spool files: "Z" for the row at index 0 down to "@" at 26,
// "_" beyond.
char Spool_Letter(int row);
void DeleteSpoolFiles(int row);
int WritePrintList(int printList, FEViewLayerList* layers);
int WriteLayerListContents(FILE** list, int printList, SelResultList* sel, FEViewLayerList* layers,
                           SelEntry* group);
int WritePrintListContents(FILE** list, int printList, SelResultList* sel, SelEntry* parent,
                           SelResultKind* kind, FEViewLayerList* layers, Geometric* group);
// The selection entry of a layer numbered so: with a number above 0 the first entry of the
// kind with that id under the parent, else the first of the kind under the parent; failing
// that the last entry of the kind with id 0 (the one for every layer not named).
SelEntry* Find_Layer_Entry(const SelResultList* sel, const SelResultKind* kind, const SelEntry* parent,
                           int32_t number);
int PrintEntryItems(FILE* list, SelEntry* entry, FEViewLayerList* layers, FEViewLayer* layer);
int PrintObjectEntry(FILE* list, Geometric* object, PrintDescriptor* descriptor);

// Back to the state at load (tests).
void Reset_Zor_Run();
