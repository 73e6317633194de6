// Environment export blocks: typed export objects, key records of result values, the keyed
// sections of the block (header, load model and verification set, design points, results),
// the reader of a whole block with its look-ups and presentation order, and the display texts
// and local systems of design points. State: the process-wide closing record, the export's
// collective-group kind and the shared text buffer.
// Called by the design module's export writer and by the tools that read the block.
#pragma once

#include <cstdio>

#include "ptrarr.h"
#include "qrnparam.h"

struct Lastmodell;
struct Nachweisset;
struct NchwOps;
struct LoadModelOps;
struct LkGruppeKind;
struct QRNExportObject;

// Operations of a data kind.
struct QRNExportOps {
    int id; // 0 = no data
    void* (*create)(QRNExportObject* object);
    void (*free)(void* data, QRNExportOps* ops);
    void* (*read)(FILE* stream, QRNExportObject* object);
    int (*write)(FILE* stream, void* data, QRNExportOps* ops);
};

struct QRNExportObject {
    QRNParamHeader header; // type = object kind
    QRNValueBlock values;
    QRNExportOps* ops;
    void* data; // owned through ops
    char* text; // own free text
};

// The data of kind 1.
struct QRNExportData {
    int flags; // bit 0: the value block is present
    QRNValueBlock values;
};

// Object kinds.
constexpr int QXP_END = 1;
constexpr int QXP_HEADER = 2;
constexpr int QXP_MEMBER_POINT = 3;
constexpr int QXP_SPACE_POINT = 4;
constexpr int QXP_OWN_TEXT = 0x10000000;

// Key fields.
enum {
    QXP_KEY_OBJECT = 0,
    QXP_KEY_OBJECT_KIND = 1,
    QXP_KEY_COMB = 2,
    QXP_KEY_COMB_KIND = 3,
    QXP_KEY_SUB1 = 4,
    QXP_KEY_SUB2 = 5,
    QXP_KEY_RESULT_TYPE = 6,
};

struct QRNExportKey {
    int fields[7]; // -1 when not given
    QRNValueBlock values;
};

struct QRNExportComponent {
    const char* name;
    const char* unit;
    int id;
};
constexpr int QXP_COMPONENTS = 13;

// A result record: key, then what reading resolved.
struct QRNExportParam {
    QRNExportKey key;
    QRNExportObject* object;
    void* parent;
    void* item;
    const QRNExportComponent* table;
};

struct QRNExportFile {
    char path[261];
    QRNExportObject* header;
    Lastmodell* model;
    Nachweisset* set;
    PtrArr* objects; // of QRNExportObject
    PtrArr* params;  // of QRNExportParam
};

struct QRNExportSection {
    int ints[5];
    double reals[8];
    char* text;
};

extern QRNExportOps QRNExportData_Ops;
extern const LoadModelOps QRNExport_Model_Ops;
extern const NchwOps QRNExport_Nchw_Ops;
LkGruppeKind* QRNExport_LkGruppe_Ops(void);

// ---- objects, sections, keys ----
const char* QRNExport_Section_Name(int section);
int QRNExport_Write_Section(FILE* stream, int section);
int QRNExport_Seek_Section(FILE* stream, int section, int rewind_first);
QRNExportObject* QRNExport_New_Header(void);
int QRNExport_Write_Header(FILE* stream, QRNExportObject* header);
QRNExportObject* QRNExport_Read_Header(FILE* stream);
int QRNExport_Write_End(FILE* stream, int section);
QRNExportObject* QRNExport_New_Object(int kind, int number, int key, const char* name,
                                      int data_kind, void* data);
int QRNExport_Write_Object(FILE* stream, const QRNExportObject* object);
QRNExportObject* QRNExport_Read_Object(FILE* stream);
void Free_QRNExport_Object(QRNExportObject* object);
int QRNExport_Set_Text(QRNExportObject* object, const char* text);
const char* QRNExport_Get_Text(const QRNExportObject* object);

void QRNExportKey_Init(QRNExportKey* key);
int QRNExportKey_Resize_Values(QRNExportKey* key, int n_int, int n_real, int n_str);
int QRNExportKey_Free_Values(QRNExportKey* key);
int QRNExportKey_Get(const QRNExportKey* key, int index);
int QRNExportKey_Get_Int(const QRNExportKey* key, int index);
double QRNExportKey_Get_Real(const QRNExportKey* key, int index);
char* QRNExportKey_Get_String(const QRNExportKey* key, int index);
int QRNExportKey_Matches(const QRNExportKey* key, const QRNExportKey* pattern);
int QRNExportKey_Write_Marker(FILE* stream);
int QRNExportKey_Write_Line(FILE* stream, const int fields[7]);
int QRNExportKey_Read_Line(FILE* stream, int fields[7]);
int QRNExportKey_Seek(FILE* stream, int rewind_first);
int QRNExportKey_Write(FILE* stream, const QRNExportKey* key);
int QRNExportKey_Read_Next(FILE* stream, const QRNExportKey* pattern, QRNExportKey* key);

int QRNExport_Write_Model(FILE* stream, const Lastmodell* model, const Nachweisset* set);
int QRNExport_Read_Model(FILE* stream, Lastmodell** model, Nachweisset** set);
void QRNExport_Free_Model(Lastmodell* model, Nachweisset* set);

// ---- the block as a whole ----
typedef int (*QRNExport_Accept)(QRNExportParam* param, QRNExportFile* file, long user);

int QRNExportFile_Init(QRNExportFile* file);
int QRNExportFile_Read(const char* path, const QRNExportKey* pattern, QRNExportFile* file,
                       QRNExport_Accept accept, long user);
void QRNExportFile_Clear_Lists(QRNExportFile* file);
void QRNExportFile_Free(QRNExportFile* file);

QRNExportParam* New_QRNExportParam(void);
void Free_QRNExportParam(QRNExportParam* param);

QRNExportObject* Find_QRNExportParam_Obj(const QRNExportParam* param, const QRNExportFile* file);
QRNExportObject* Find_QRNExport_Object(int kind, int number, const QRNExportFile* file);
int Find_QRNExportParam_Loadcomb(const QRNExportParam* param, const QRNExportFile* file,
                                 void** parent, void** item);
const QRNExportComponent* QRNExport_Component_Table(int result_type);
const QRNExportComponent* QRNExportParam_Component_Table(const QRNExportParam* param);
int QRNExport_Component_Index(const QRNExportComponent* table, int id);
const QRNExportComponent* QRNExport_Component_Entry(const QRNExportComponent* table, int id);
int QRNExportParam_Get_Components(const QRNExportParam* param, const int* ids, int count,
                                  double* out);
double QRNExportParam_Get_Kmod(const QRNExportParam* param);
int QRNExportParam_Get_First_Int(const QRNExportParam* param);
const char* QRNExportParam_Get_First_String(const QRNExportParam* param);
const char* QRNExportParam_Get_Second_String(const QRNExportParam* param);
int QRNExport_Get_Int(const QRNExportObject* object, int kind, int index);
double QRNExport_Get_Real(const QRNExportObject* object, int kind, int index);
const char* QRNExport_Get_String(const QRNExportObject* object, int kind, int index);
int QRNExport_Get_Third_Int(const QRNExportObject* object);
int QRNExport_Get_Section(const QRNExportObject* object, QRNExportSection* section);
int QRNExport_Set_Section(QRNExportObject* object, const QRNExportSection* section);
int QRNExport_Local_System(const QRNExportObject* object, double out[12], int angle_mode,
                           int transpose);

const char* QRNExportParam_Object_Name(const QRNExportParam* param, char* buffer, int size);
const char* QRNExportParam_Object_Position(const QRNExportParam* param, char* buffer, int size);
const char* QRNExportParam_Owner_Text(const QRNExportParam* param, char* buffer, int size,
                                      int flags);
const char* QRNExportParam_Item_Text(const QRNExportParam* param, char* buffer, int size,
                                     int flags);
int QRNExport_Compare_Objects(const void* a, const void* b);
int QRNExportParam_Compare(const void* a, const void* b);

// List accessors of the two lists.
int QRNExportFile_Add_Object(QRNExportFile* f, QRNExportObject* o);
QRNExportObject* QRNExportFile_Remove_Object(QRNExportFile* f, int i);
int QRNExportFile_Object_Count(const QRNExportFile* f);
int QRNExportFile_Index_Of_Object(const QRNExportFile* f, const QRNExportObject* o);
QRNExportObject* QRNExportFile_Get_Object(const QRNExportFile* f, int i);
int QRNExportFile_Insert_Object(QRNExportFile* f, int i, QRNExportObject* o);
int QRNExportFile_Move_Object(QRNExportFile* f, int a, int b);
QRNExportObject* QRNExportFile_Find_Object_By_Id(const QRNExportFile* f, int number);
QRNExportObject* QRNExportFile_Find_Object_By_Key(const QRNExportFile* f, int key);
QRNExportObject* QRNExportFile_Find_Object_By_Name(const QRNExportFile* f, const char* name);
void QRNExportFile_Sort_Objects(QRNExportFile* f);
int QRNExportFile_Add_Param(QRNExportFile* f, QRNExportParam* p);
QRNExportParam* QRNExportFile_Remove_Param(QRNExportFile* f, int i);
int QRNExportFile_Param_Count(const QRNExportFile* f);
int QRNExportFile_Index_Of_Param(const QRNExportFile* f, const QRNExportParam* p);
QRNExportParam* QRNExportFile_Get_Param(const QRNExportFile* f, int i);
int QRNExportFile_Insert_Param(QRNExportFile* f, int i, QRNExportParam* p);
int QRNExportFile_Move_Param(QRNExportFile* f, int a, int b);
