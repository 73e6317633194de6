// Environment export blocks: objects, sections and key records; the block reader with its
// look-ups, presentation order and display texts.
#include "qrnexport.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "vemoextr/designframe/chkparam.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nwgncalc.h"
#include "qrnalloc.h"
#include "qrnstream.h"
#include "txb.h"
#include "vemowin/core.h"

namespace {

bool ok(FILE* stream, int printed) {
    return printed >= 0 && !std::ferror(stream);
}

char* dup(const char* text) {
    return text ? QRN_STRDUP(text) : nullptr;
}

// ---- data kind 1 ----

void* data_create(QRNExportObject* object) {
    if (!object) return nullptr;
    auto* d = static_cast<QRNExportData*>(QRN_MALLOC(sizeof(QRNExportData)));
    if (!d) return nullptr;
    d->flags = 0;
    QRNValues_Init(&d->values);
    return d;
}

void data_free(void* data, QRNExportOps*) {
    auto* d = static_cast<QRNExportData*>(data);
    if (!d) return;
    QRNValues_Free(&d->values);
    QRN_FREE(d);
}

void* data_read(FILE* stream, QRNExportObject*) {
    auto* d = static_cast<QRNExportData*>(QRN_MALLOC(sizeof(QRNExportData)));
    if (!d) return nullptr;
    d->flags = 0;
    QRNValues_Init(&d->values);
    if (std::fscanf(stream, " %d", &d->flags) != 1 ||
        ((d->flags & 1) && !QRNValues_Read_Selected(stream, 0, 0, 0, &d->values, 1))) {
        data_free(d, nullptr);
        return nullptr;
    }
    return d;
}

int data_write(FILE* stream, void* data, QRNExportOps*) {
    auto* d = static_cast<QRNExportData*>(data);
    if (!stream || !d) return 0;
    if (!ok(stream, std::fprintf(stream, "%d\n", d->flags))) return 0;
    return (d->flags & 1) ? QRNValues_Write(stream, &d->values) : 1;
}

// ---- export tables of the load model and the verification set ----

LoadModelKind* no_model_kind(int) {
    return nullptr;
}
NchwKind* no_nchw_kind(int) {
    return nullptr;
}
int write_group_calc_form(FILE* stream, Lastkollektivgruppe* group, void*, LkGruppeKind*) {
    return Write_Collective_Group(stream, group);
}
LkGruppeKind* export_group_kind(int) {
    return QRNExport_LkGruppe_Ops();
}

QRNExportObject* end_record = nullptr; // the closing record, kept for the process

char text_buffer[100];

} // namespace

QRNExportOps QRNExportData_Ops = {1, data_create, data_free, data_read, data_write};
const LoadModelOps QRNExport_Model_Ops = {no_model_kind, no_model_kind, no_model_kind,
                                          no_model_kind};
const NchwOps QRNExport_Nchw_Ops = {no_nchw_kind, no_nchw_kind, export_group_kind};

LkGruppeKind* QRNExport_LkGruppe_Ops(void) {
    static LkGruppeKind ops;
    static bool made = false;
    if (!made) {
        ops = *Get_Default_Nwgn_Table();
        ops.write = write_group_calc_form;
        made = true;
    }
    return &ops;
}

// ==== sections ====

const char* QRNExport_Section_Name(int section) {
    switch (section) {
    case 1: return "#QXP_HEADER";
    case 2: return "#QXP_EINWNCHW";
    case 3: return "#QXP_OBJECTS";
    case 4: return "#QXP_PARAM";
    default: return "#QXP_??????";
    }
}

int QRNExport_Write_Section(FILE* stream, int section) {
    if (!stream) return 0;
    return ok(stream, std::fprintf(stream, "\n%s\n", QRNExport_Section_Name(section))) ? 1 : 0;
}

int QRNExport_Seek_Section(FILE* stream, int section, int rewind_first) {
    if (!stream) return 0;
    return Seek_Line(stream, QRNExport_Section_Name(section), rewind_first) ? 1 : 0;
}

// ==== objects ====

QRNExportObject* QRNExport_New_Object(int kind, int number, int key, const char* name,
                                      int data_kind, void* data) {
    auto* o = static_cast<QRNExportObject*>(QRN_MALLOC(sizeof(QRNExportObject)));
    if (!o) return nullptr;
    QRNParam_Clear(&o->header);
    QRNValues_Init(&o->values);
    o->ops = nullptr;
    o->data = nullptr;
    o->text = nullptr;
    if (!QRNParam_Init(kind, number, key, name, &o->header)) {
        Free_QRNExport_Object(o);
        return nullptr;
    }
    if (data_kind == 1) {
        o->ops = &QRNExportData_Ops;
        o->data = data ? data : data_create(o);
    } else {
        o->data = data;
    }
    return o;
}

void Free_QRNExport_Object(QRNExportObject* o) {
    if (!o) return;
    if (o->data && o->ops && o->ops->free) o->ops->free(o->data, o->ops);
    QRNParam_Destroy(&o->header);
    QRNValues_Free(&o->values);
    QRN_FREE(o->text);
    QRN_FREE(o);
}

int QRNExport_Set_Text(QRNExportObject* o, const char* text) {
    if (!o) return 0;
    QRN_FREE(o->text);
    o->text = nullptr;
    if (!text || !*text) return 1;
    o->text = dup(text);
    return o->text ? 1 : 0;
}

const char* QRNExport_Get_Text(const QRNExportObject* o) {
    return o ? o->text : nullptr;
}

int QRNExport_Write_Object(FILE* stream, const QRNExportObject* o) {
    if (!stream || !o) return 0;
    if (!ok(stream, std::fputs("\n", stream)) || !QRNParam_Write(stream, &o->header)) return 0;
    int id = o->ops ? o->ops->id : 0;
    if (!ok(stream, std::fprintf(stream, "%d\n", id | (o->text ? QXP_OWN_TEXT : 0)))) return 0;
    if (!QRNValues_Write(stream, &o->values)) return 0;
    if (o->text) {
        if (!Write_Text_Block(stream, o->text) ||
            !ok(stream, std::fputs("#QXP_OBJECT_EOC\n", stream)))
            return 0;
    }
    if (!o->ops) return 1;
    if (o->ops->write && !o->ops->write(stream, o->data, o->ops)) return 0;
    if (id != 0) return ok(stream, std::fputs("\n#QXP_OBJECT_EOD\n", stream)) ? 1 : 0;
    return 1;
}

QRNExportObject* QRNExport_Read_Object(FILE* stream) {
    if (!stream) return nullptr;
    QRNExportObject* o = QRNExport_New_Object(0, 0, 0, nullptr, 0, nullptr);
    if (!o) return nullptr;
    QRNParam_Destroy(&o->header);
    int kind;
    if (!QRNParam_Read(stream, &o->header) || std::fscanf(stream, " %d", &kind) != 1) {
        Free_QRNExport_Object(o);
        return nullptr;
    }
    if (kind & QXP_OWN_TEXT) {
        kind &= ~QXP_OWN_TEXT;
        bool complete = false;
        if (!QRNValues_Read_Selected(stream, 0, 0, 0, &o->values, 1) ||
            !(o->text = qrn::Read_Text_Block_Checked(stream, &complete)) || !complete ||
            !Seek_Line(stream, "#QXP_OBJECT_EOC", 0)) {
            Free_QRNExport_Object(o);
            return nullptr;
        }
    } else if (!QRNValues_Read_Selected(stream, 0, 0, 0, &o->values, 1)) {
        Free_QRNExport_Object(o);
        return nullptr;
    }
    if (kind == 1) {
        o->ops = &QRNExportData_Ops;
        if (o->ops->read) o->data = o->ops->read(stream, o);
    }
    if (kind != 0) Seek_Line(stream, "#QXP_OBJECT_EOD", 0);
    return o;
}

QRNExportObject* QRNExport_New_Header(void) {
    QRNExportObject* h = QRNExport_New_Object(QXP_HEADER, 1, 0, "QRNExportObject_Header", 0,
                                              nullptr);
    if (!h) return nullptr;
    if (!QRNValues_Resize(&h->values, 3, 0, 6)) {
        Free_QRNExport_Object(h);
        return nullptr;
    }
    h->values.ints[0] = 1;
    h->values.ints[1] = CurOb_Application_Number();
    h->values.ints[2] = CurOb_Object_Id();
    // A string that the environment does not give leaves its slot without a string.
    const char* strings[6] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                              CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    for (int i = 0; i < 6; i++) {
        if (!strings[i] || !*strings[i]) continue;
        h->values.strs[i] = dup(strings[i]);
        if (!h->values.strs[i]) {
            Free_QRNExport_Object(h);
            return nullptr;
        }
    }
    return h;
}

int QRNExport_Write_Header(FILE* stream, QRNExportObject* header) {
    if (!stream) return 0;
    if (header) return QRNExport_Write_Object(stream, header);
    QRNExportObject* h = QRNExport_New_Header();
    if (!h) return 0;
    int r = QRNExport_Write_Object(stream, h);
    Free_QRNExport_Object(h);
    return r;
}

QRNExportObject* QRNExport_Read_Header(FILE* stream) {
    QRNExportObject* o = QRNExport_Read_Object(stream);
    if (!o) return nullptr;
    if (o->header.type != QXP_HEADER || !QRNValues_Resize(&o->values, 3, 0, 6)) {
        Free_QRNExport_Object(o);
        return nullptr;
    }
    return o;
}

int QRNExport_Write_End(FILE* stream, int section) {
    if (!stream) return 0;
    if (!end_record) {
        end_record = QRNExport_New_Object(QXP_END, section, -1, "End_Of_QRNExportBlock", 0,
                                          nullptr);
        if (!end_record) return 0;
    }
    end_record->header.id = section;
    return QRNExport_Write_Object(stream, end_record);
}

// ==== key records ====

void QRNExportKey_Init(QRNExportKey* key) {
    if (!key) return;
    for (int& f : key->fields) f = -1;
    QRNValues_Init(&key->values);
}

int QRNExportKey_Resize_Values(QRNExportKey* key, int ni, int nr, int ns) {
    return key ? QRNValues_Resize(&key->values, ni, nr, ns) : 0;
}

int QRNExportKey_Free_Values(QRNExportKey* key) {
    return key ? QRNValues_Free(&key->values) : 0;
}

int QRNExportKey_Get(const QRNExportKey* key, int index) {
    return key && index >= 0 && index < 7 ? key->fields[index] : 0;
}

int QRNExportKey_Get_Int(const QRNExportKey* key, int i) {
    return key ? QRNValues_Get_Int(&key->values, i) : 0;
}
double QRNExportKey_Get_Real(const QRNExportKey* key, int i) {
    return key ? QRNValues_Get_Real(&key->values, i) : 0.0;
}
char* QRNExportKey_Get_String(const QRNExportKey* key, int i) {
    static char empty[1] = "";
    return key ? QRNValues_Get_String(&key->values, i) : empty;
}

int QRNExportKey_Matches(const QRNExportKey* key, const QRNExportKey* pattern) {
    if (!key) return 0;
    if (!pattern) return 1;
    for (int i = 0; i < 7; i++)
        if (pattern->fields[i] != -1 && pattern->fields[i] != key->fields[i]) return 0;
    return 1;
}

int QRNExportKey_Write_Marker(FILE* stream) {
    return stream && ok(stream, std::fputs("\n<QXP\n", stream)) ? 1 : 0;
}

int QRNExportKey_Write_Line(FILE* stream, const int fields[7]) {
    if (!stream || !fields) return 0;
    for (int i = 0; i < 7; i++)
        if (!ok(stream, std::fprintf(stream, "%s%d", i ? "|" : "", fields[i]))) return 0;
    return ok(stream, std::fputs("\n", stream)) ? 1 : 0;
}

int QRNExportKey_Read_Line(FILE* stream, int fields[7]) {
    if (!fields) return 0;
    for (int i = 0; i < 7; i++) fields[i] = -1;
    if (!stream) return 0;
    for (int i = 0; i < 7; i++) {
        int value;
        char c;
        if (std::fscanf(stream, "%d%c", &value, &c) != 2) return 0;
        fields[i] = value;
        if (i == 6) {
            if (c != '\n') Skip_Line(stream);
            return 1;
        }
        if (c == '\n') return 1;
        if (c != '|') return 0;
    }
    return 1;
}

int QRNExportKey_Seek(FILE* stream, int rewind_first) {
    return stream && Seek_Line(stream, "<QXP", rewind_first) ? 1 : 0;
}

int QRNExportKey_Write(FILE* stream, const QRNExportKey* key) {
    if (!stream || !key) return 0;
    return QRNExportKey_Write_Marker(stream) && QRNExportKey_Write_Line(stream, key->fields) &&
                   QRNValues_Write(stream, &key->values)
               ? 1
               : 0;
}

namespace {
// The next key record matching the pattern: 1 read, 0 the end of the stream, -1 malformed.
int read_next_key(FILE* stream, const QRNExportKey* pattern, QRNExportKey* key) {
    if (!stream || !key) return 0;
    for (;;) {
        if (!Seek_Line(stream, "<QXP", 0)) return 0;
        QRNValues_Free(&key->values);
        if (!QRNExportKey_Read_Line(stream, key->fields)) return -1;
        if (!QRNExportKey_Matches(key, pattern)) continue;
        return QRNValues_Read_Selected(stream, 0, 0, 0, &key->values, 1) ? 1 : -1;
    }
}
} // namespace

int QRNExportKey_Read_Next(FILE* stream, const QRNExportKey* pattern, QRNExportKey* key) {
    return read_next_key(stream, pattern, key) == 1 ? 1 : 0;
}

// ==== load model and verification set ====

int QRNExport_Write_Model(FILE* stream, const Lastmodell* model, const Nachweisset* set) {
    int result = 1;
    if (model) result = Write_Lastmodell(stream, model, &QRNExport_Model_Ops);
    if (set && model && result) result = Nachweisset_Write_With_Ops(stream, set, &QRNExport_Nchw_Ops);
    return result;
}

// The set needs the model it refers to: without a model result (or when the model cannot be
// read) nothing is handed out, so that no set keeps rows into a freed model.
int QRNExport_Read_Model(FILE* stream, Lastmodell** model, Nachweisset** set) {
    if (model) *model = nullptr;
    if (set) *set = nullptr;
    if (!stream || !model) return 0;
    Lastmodell* m = Read_Lastmodell_With_Ops(stream, &QRNExport_Model_Ops);
    if (!m) return 0;
    if (set) {
        Nachweisset* s = Read_Nachweisset_With_Ops(stream, m, &QRNExport_Nchw_Ops);
        if (!s) {
            Free_Lastmodell(m);
            return 0;
        }
        *set = s;
    }
    *model = m;
    return 1;
}

void QRNExport_Free_Model(Lastmodell* model, Nachweisset* set) {
    Free_Nachweisset(set);
    Free_Lastmodell(model);
}

// ==== result records ====

QRNExportParam* New_QRNExportParam(void) {
    auto* p = static_cast<QRNExportParam*>(QRN_MALLOC(sizeof(QRNExportParam)));
    if (!p) return nullptr;
    QRNExportKey_Init(&p->key);
    p->object = nullptr;
    p->parent = nullptr;
    p->item = nullptr;
    p->table = nullptr;
    return p;
}

void Free_QRNExportParam(QRNExportParam* p) {
    if (!p) return;
    QRNValues_Free(&p->key.values);
    QRN_FREE(p);
}

// ==== component tables ====

namespace {
const QRNExportComponent table_0[QXP_COMPONENTS] = {
    {"ul", "mm", 0},       {"um", "mm", 1},       {"un", "mm", 2},     {"vl", "\x89", 3},
    {"vm", "\x89", 4},     {"vn", "\x89", 5},     {"N", "kN", 6},      {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8},    {"T", "kN/m", 9},      {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24}};
const QRNExportComponent table_1[QXP_COMPONENTS] = {
    {"ur", "mm", 12},      {"us", "mm", 13},      {"ut", "mm", 14},    {"vr", "\x89", 15},
    {"vs", "\x89", 16},    {"vt", "\x89", 17},    {"APr", "kN", 18},   {"APs", "kN", 19},
    {"APt", "kN", 20},     {"AMr", "kN/m", 21},   {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24}};

int result_type(const QRNExportParam* p) {
    return p->key.fields[QXP_KEY_RESULT_TYPE];
}
bool design_result(const QRNExportParam* p) {
    return result_type(p) == 2 || result_type(p) == 3;
}
} // namespace

const QRNExportComponent* QRNExport_Component_Table(int type) {
    switch (type) {
    case 0:
    case 2: return table_0;
    case 1:
    case 3: return table_1;
    default: return nullptr;
    }
}

const QRNExportComponent* QRNExportParam_Component_Table(const QRNExportParam* p) {
    return p ? QRNExport_Component_Table(result_type(p)) : nullptr;
}

int QRNExport_Component_Index(const QRNExportComponent* table, int id) {
    if (!table) return -1;
    for (int i = 0; i < QXP_COMPONENTS; i++)
        if (table[i].id == id) return i;
    return -1;
}

const QRNExportComponent* QRNExport_Component_Entry(const QRNExportComponent* table, int id) {
    int i = QRNExport_Component_Index(table, id);
    return i >= 0 ? &table[i] : nullptr;
}

int QRNExportParam_Get_Components(const QRNExportParam* p, const int* ids, int count,
                                  double* out) {
    if (!out) return 0;
    for (int i = 0; i < count; i++) out[i] = 0.0;
    if (!p) return 0;
    if (!ids) {
        for (int i = 0; i < count; i++) out[i] = QRNValues_Get_Real(&p->key.values, i);
        return 1;
    }
    const QRNExportComponent* table = p->table ? p->table : QRNExportParam_Component_Table(p);
    if (!table) return 0;
    for (int i = 0; i < count; i++) {
        int k = QRNExport_Component_Index(table, ids[i]);
        if (k >= 0) out[i] = QRNValues_Get_Real(&p->key.values, k);
    }
    return 1;
}

double QRNExportParam_Get_Kmod(const QRNExportParam* p) {
    return p && design_result(p) ? QRNValues_Get_Real(&p->key.values, 12) : 0.0;
}

int QRNExportParam_Get_First_Int(const QRNExportParam* p) {
    return p && design_result(p) ? QRNValues_Get_Int(&p->key.values, 0) : 0;
}

const char* QRNExportParam_Get_First_String(const QRNExportParam* p) {
    return p && design_result(p) ? QRNValues_Get_String(&p->key.values, 0) : nullptr;
}

const char* QRNExportParam_Get_Second_String(const QRNExportParam* p) {
    return p && p->key.fields[QXP_KEY_SUB1] >= 0 && design_result(p)
               ? QRNValues_Get_String(&p->key.values, 1)
               : nullptr;
}

// ==== object values ====

int QRNExport_Get_Int(const QRNExportObject* o, int kind, int i) {
    return o && o->header.type == kind ? QRNValues_Get_Int(&o->values, i) : 0;
}

double QRNExport_Get_Real(const QRNExportObject* o, int kind, int i) {
    return o && o->header.type == kind ? QRNValues_Get_Real(&o->values, i) : 0.0;
}

const char* QRNExport_Get_String(const QRNExportObject* o, int kind, int i) {
    return o && o->header.type == kind ? QRNValues_Get_String(&o->values, i) : "";
}

int QRNExport_Get_Third_Int(const QRNExportObject* o) {
    if (!o || (o->header.type != QXP_MEMBER_POINT && o->header.type != QXP_SPACE_POINT)) return 0;
    return QRNValues_Get_Int(&o->values, 2);
}

int QRNExport_Get_Section(const QRNExportObject* o, QRNExportSection* s) {
    if (!s) return 0;
    *s = QRNExportSection{};
    if (!o || !o->data) return 0;
    if (o->header.type == QXP_MEMBER_POINT && o->ops == &QRNExportData_Ops) {
        const auto* d = static_cast<const QRNExportData*>(o->data);
        if (d->flags & 1) {
            for (int i = 0; i < 5; i++) s->ints[i] = QRNValues_Get_Int(&d->values, i);
            for (int i = 0; i < 8; i++) s->reals[i] = QRNValues_Get_Real(&d->values, i);
            s->text = d->values.n_str > 0 && d->values.strs ? d->values.strs[0] : nullptr;
        }
    }
    return 1;
}

int QRNExport_Set_Section(QRNExportObject* o, const QRNExportSection* s) {
    if (!o || !o->data || o->header.type != QXP_MEMBER_POINT || o->ops != &QRNExportData_Ops)
        return 0;
    auto* d = static_cast<QRNExportData*>(o->data);
    QRNValues_Free(&d->values);
    if (!s) {
        d->flags &= ~1;
        return QRNValues_Set(&d->values, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                             nullptr, nullptr, nullptr, 0, nullptr);
    }
    d->flags |= 1;
    char* text = s->text;
    return QRNValues_Set(&d->values, s->ints, nullptr, 5, nullptr, s->reals, nullptr, 8, nullptr,
                         &text, nullptr, 1, nullptr);
}

int QRNExport_Local_System(const QRNExportObject* o, double out[12], int angle_mode,
                           int transpose) {
    if (!out || !o) return 0;
    static const double start[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(out, start, sizeof start);
    auto real = [&](int i) { return QRNValues_Get_Real(&o->values, i); };
    if (o->header.type == QXP_MEMBER_POINT) {
        for (int i = 0; i < 3; i++) out[i] = real(1 + i);
        double a = real(13);
        if (angle_mode == 2) {
            if (std::fabs(a) > 1e-10) {
                out[6] = 0, out[7] = std::cos(a), out[8] = std::sin(a);
                out[9] = 0, out[10] = -std::sin(a), out[11] = std::cos(a);
            }
        } else {
            for (int i = 0; i < 9; i++) out[3 + i] = real(4 + i);
            if (angle_mode == 1 && std::fabs(a) > 1e-10) {
                for (int k = 0; k < 3; k++) {
                    double* axis = out + 3 + 3 * k;
                    double y = axis[1], z = axis[2];
                    axis[1] = y * std::cos(a) - z * std::sin(a);
                    axis[2] = y * std::sin(a) + z * std::cos(a);
                }
            }
        }
    } else if (o->header.type == QXP_SPACE_POINT) {
        for (int i = 0; i < 12; i++) out[i] = real(i);
    }
    if (transpose == 1) {
        double* m = out + 3;
        std::swap(m[1], m[3]);
        std::swap(m[2], m[6]);
        std::swap(m[5], m[7]);
    }
    return 1;
}

// ==== look-ups ====

namespace {

const QRNParamHeader* head(const void* record) {
    return static_cast<const QRNParamHeader*>(record);
}

QRNExportObject* find_object(int kind, int key, const QRNExportFile* file) {
    if (!file) return nullptr;
    for (int i = 0; i < List_Count(file->objects); i++) {
        auto* o = static_cast<QRNExportObject*>(PtrArr_Get(file->objects, i));
        if (o && o->header.type == kind && o->header.flags == key) return o;
    }
    return nullptr;
}

// Calls visit(parent, item) over the records of a combination kind in walking order until it
// answers true.
template <typename F> void walk_combinations(int kind, const QRNExportFile* file, F visit) {
    Lastmodell* model = file->model;
    Nachweisset* set = file->set;
    switch (kind) {
    case 1:
    case 2:
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(action, i))
                    if (visit(static_cast<void*>(l->action), static_cast<void*>(l))) return;
        }
        return;
    case 3:
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++)
            if (Einwirkung* action = Lastmodell_Get_Einwirkung(model, a))
                if (visit(action, action)) return;
        return;
    case 9:
        if (set) visit(set, set);
        return;
    default: break;
    }
    for (int v = 0; v < Nachweisset_Get_Count(set); v++) {
        Nachweis* n = Nachweisset_Get_Nachweis(set, v);
        if (!n) continue;
        switch (kind) {
        case 4:
            for (int i = 0; i < Nachweis_Get_Extremierung_Count(n); i++)
                if (Extremierung* r = Nachweis_Get_Extremierung(n, i))
                    if (visit(n, r)) return;
            break;
        case 5:
            for (int i = 0; i < Nachweis_Get_Lastkollektiv_Count(n); i++)
                if (Lastkollektiv* c = Nachweis_Get_Lastkollektiv(n, i))
                    if (visit(n, c)) return;
            break;
        case 6:
            for (int g = 0; g < Nachweis_Get_LkGruppe_Count(n); g++) {
                Lastkollektivgruppe* group = Nachweis_Get_LkGruppe(n, g);
                int count = LkGruppe_Get_Lastkollektiv_Count(group);
                for (int i = 0; i < count; i++)
                    if (Lastkollektiv* c = LkGruppe_Get_Lastkollektiv(group, i))
                        if (visit(n, c)) return;
            }
            break;
        case 7:
            for (int g = 0; g < Nachweis_Get_LkGruppe_Count(n); g++)
                if (Lastkollektivgruppe* group = Nachweis_Get_LkGruppe(n, g))
                    if (visit(n, group)) return;
            break;
        case 8:
            if (visit(n, n)) return;
            break;
        case 10:
            for (int i = 0; i < Nachweis_Get_Extremierung_Count(n); i++) {
                Extremierung* r = Nachweis_Get_Extremierung(n, i);
                for (int k = 0; k < Extremierung_Get_Unter_Count(r); k++)
                    if (Extremierung* sub = Extremierung_Get_Unter(r, k))
                        if (visit(n, sub)) return;
            }
            break;
        default: return;
        }
    }
}

void report_object_missing(const QRNExportParam* p) {
    std::printf("Find_QRNExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n",
                p->key.fields[QXP_KEY_OBJECT_KIND], p->key.fields[QXP_KEY_OBJECT]);
}

void report_comb_missing(const QRNExportParam* p) {
    std::printf("Find_QRNExportParam_Loadcomb: (type=%d, ID=%d) nicht gefunden\n",
                p->key.fields[QXP_KEY_COMB_KIND], p->key.fields[QXP_KEY_COMB]);
}

} // namespace

QRNExportObject* Find_QRNExport_Object(int kind, int number, const QRNExportFile* file) {
    return find_object(kind, number, file);
}

QRNExportObject* Find_QRNExportParam_Obj(const QRNExportParam* p, const QRNExportFile* file) {
    if (!p || !file) return nullptr;
    QRNExportObject* o =
        find_object(p->key.fields[QXP_KEY_OBJECT_KIND], p->key.fields[QXP_KEY_OBJECT], file);
    if (!o) report_object_missing(p);
    return o;
}

int Find_QRNExportParam_Loadcomb(const QRNExportParam* p, const QRNExportFile* file,
                                 void** parent, void** item) {
    if (parent) *parent = nullptr;
    if (item) *item = nullptr;
    if (!p || !file) return 0;
    const int kind = p->key.fields[QXP_KEY_COMB_KIND];
    const int number = p->key.fields[QXP_KEY_COMB];
    void* found_parent = nullptr;
    void* found_item = nullptr;
    walk_combinations(kind, file, [&](void* par, void* it) {
        if (kind != 9 && head(it)->flags != number) return false;
        found_parent = par;
        found_item = it;
        return true;
    });
    if (parent) *parent = found_parent;
    if (item) *item = found_item;
    if (!found_parent || !found_item) {
        report_comb_missing(p);
        return 0;
    }
    return 1;
}

// ==== presentation order ====

namespace {

int kind_rank(int kind) {
    static const int rank[11] = {1, 2, 103, 4, 1002, 1003, 1011, 1012, 2001, 3001, 1001};
    return kind >= 0 && kind <= 10 ? rank[kind] : kind;
}

int kind_class(int kind) {
    if (kind >= 1 && kind <= 3) return 1;
    if ((kind >= 4 && kind <= 8) || kind == 10) return 2;
    if (kind == 9) return 3;
    return 0;
}

int cmp_int(int a, int b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

// The collective group of a kind 6 or 7 item, the extremisation of a kind 4 or 10 item.
const void* grouping_of(int kind, const void* item) {
    switch (kind) {
    case 6: return static_cast<const Lastkollektiv*>(item)->group;
    case 7: return item;
    case 10: return static_cast<const Extremierung*>(item)->parent;
    case 4: return item;
    default: return nullptr;
    }
}

// The item that names a combination: a collective's group when it has one.
const void* named_item(int kind, const void* item) {
    if ((kind == 5 || kind == 6) && item) {
        const Lastkollektivgruppe* g = static_cast<const Lastkollektiv*>(item)->group;
        if (g) return g;
    }
    return item;
}

} // namespace

int QRNExport_Compare_Objects(const void* a, const void* b) {
    if (!a || !b) return !a && !b ? 0 : !a ? 1 : -1;
    const auto* x = static_cast<const QRNExportObject*>(a);
    const auto* y = static_cast<const QRNExportObject*>(b);
    if (int c = cmp_int(x->header.type, y->header.type)) return c;
    if (int c = cmp_int(x->header.id, y->header.id)) return c;
    return cmp_int(x->header.flags, y->header.flags);
}

int QRNExportParam_Compare(const void* a, const void* b) {
    if (!a || !b) return !a && !b ? 0 : !a ? 1 : -1;
    const auto* x = static_cast<const QRNExportParam*>(a);
    const auto* y = static_cast<const QRNExportParam*>(b);
    if (int c = cmp_int(x->key.fields[QXP_KEY_OBJECT_KIND], y->key.fields[QXP_KEY_OBJECT_KIND]))
        return c;
    if (int c = cmp_int(x->object ? x->object->header.id : -1, y->object ? y->object->header.id : -1))
        return c;
    if (!x->parent || !y->parent) return !x->parent && !y->parent ? 0 : !x->parent ? 1 : -1;
    const int kx = x->key.fields[QXP_KEY_COMB_KIND], ky = y->key.fields[QXP_KEY_COMB_KIND];
    if (int c = kind_class(kx) - kind_class(ky)) return c;
    if (kind_class(kx) >= 1)
        if (int c = cmp_int(head(x->parent)->id, head(y->parent)->id)) return c;
    if (!x->item || !y->item) return !x->item && !y->item ? 0 : !x->item ? 1 : -1;
    const bool groups = (kx == 6 || kx == 7) && (ky == 6 || ky == 7);
    const bool rules = (kx == 4 || kx == 10) && (ky == 4 || ky == 10);
    if (groups || rules) {
        const void* gx = grouping_of(kx, x->item);
        const void* gy = grouping_of(ky, y->item);
        if (gx || gy) {
            if (!gx || !gy) return !gx ? 1 : -1;
            if (int c = cmp_int(head(gx)->id, head(gy)->id)) return c;
        }
    }
    if (int c = cmp_int(kind_rank(kx), kind_rank(ky))) return c;
    auto item_number = [](int kind, const void* item) {
        if (kind_class(kind) == 0) return -1;
        return head(named_item(kind, item))->id;
    };
    if (int c = cmp_int(item_number(kx, x->item), item_number(ky, y->item))) return c;
    if (int c = cmp_int(x->key.fields[QXP_KEY_SUB1], y->key.fields[QXP_KEY_SUB1])) return c;
    return cmp_int(x->key.fields[QXP_KEY_SUB2], y->key.fields[QXP_KEY_SUB2]);
}

// ==== display texts ====

namespace {

struct KindWords {
    const char* owner;
    const char* item;
    int owner_flags;
    int item_flags;
};

const KindWords kind_words[11] = {
    {"System", "", 3, 3},
    {"Einwirkung", "Lastfall", 0, 0},
    {"Einwirkung", "Imperfektion", 0, 0},
    {"Einwirkung", "Einwirkung", 0, 6},
    {"Nachweis", "Extremierung", 0, 4},
    {"Nachweis", "Lastkollektiv", 0, 0},
    {"Nachweis", "Generierung", 0, 4},
    {"Nachweis", "Generierung", 0, 6},
    {"Nachweis", "Zusammenfassung Nachweis", 0, 6},
    {"Zusammenfassung", "", 3, 7},
    {"Nachweis", "Extremierung", 0, 4},
};

const char* put(char* buffer, int size, const std::string& text) {
    if (!buffer) {
        buffer = text_buffer;
        size = sizeof text_buffer;
    }
    if (size <= 0) return buffer;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
    return buffer;
}

std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* f, ...) {
    char line[400];
    va_list args;
    va_start(args, f);
    std::vsnprintf(line, sizeof line, f, args);
    va_end(args);
    return line;
}

} // namespace

const char* QRNExportParam_Object_Position(const QRNExportParam* p, char* buffer, int size) {
    if (!p || !p->object) return put(buffer, size, "????");
    const QRNExportObject* o = p->object;
    const QRNValueBlock* v = &o->values;
    if (o->header.type == QXP_MEMBER_POINT)
        return put(buffer, size,
                   format("Schnitt %d: Stab %d bei s = %.2f m", o->header.id,
                          QRNValues_Get_Int(v, 0), QRNValues_Get_Real(v, 0)));
    if (o->header.type == QXP_SPACE_POINT) {
        int n = QRNValues_Get_Int(v, 0);
        double x = QRNValues_Get_Real(v, 0), y = QRNValues_Get_Real(v, 1),
               z = QRNValues_Get_Real(v, 2);
        switch (QRNValues_Get_Int(v, 1)) {
        case 1: return put(buffer, size, format("Punkt %d bei x = %.2f m", n, x));
        case 2: return put(buffer, size, format("Punkt %d bei x = %.2f m, y = %.2f m", n, x, y));
        case 3:
            return put(buffer, size,
                       format("Punkt %d bei x = %.2f m, y = %.2f m, z = %.2f m", n, x, y, z));
        default: return put(buffer, size, format("Punkt %d", n));
        }
    }
    return put(buffer, size, "????");
}

const char* QRNExportParam_Object_Name(const QRNExportParam* p, char* buffer, int size) {
    if (!p || !p->object) return put(buffer, size, "????");
    const QRNExportObject* o = p->object;
    if (o->header.name && *o->header.name) {
        bool point = o->header.type == QXP_MEMBER_POINT || o->header.type == QXP_SPACE_POINT;
        return put(buffer, size, point ? o->header.name : "????");
    }
    return QRNExportParam_Object_Position(p, buffer, size);
}

const char* QRNExportParam_Owner_Text(const QRNExportParam* p, char* buffer, int size,
                                      int flags) {
    if (!p || !p->parent) return put(buffer, size, "????");
    const int kind = p->key.fields[QXP_KEY_COMB_KIND];
    const bool known = kind >= 0 && kind <= 10;
    const char* word = known ? kind_words[kind].owner : "????";
    flags |= known ? kind_words[kind].owner_flags : 3;
    std::string number, name;
    if (known && kind != 0) {
        const QRNParamHeader* h = head(p->parent);
        if (!(flags & 1) && h->id > 0) number = format(" %d", h->id);
        if (!(flags & 2) && h->name && *h->name) name = format(": %s", h->name);
    }
    return put(buffer, size, std::string(word) + number + name);
}

const char* QRNExportParam_Item_Text(const QRNExportParam* p, char* buffer, int size,
                                     int flags) {
    if (!p || !p->item) return put(buffer, size, "????");
    const int kind = p->key.fields[QXP_KEY_COMB_KIND];
    std::string word, number, bracket, name;
    const QRNParamHeader* named = nullptr;
    const QRNParamHeader* numbered = nullptr;
    if (kind > 10 || kind < 0) {
        // An unknown kind shows no word, number or name.
    } else {
        word = kind_words[kind].item;
        flags |= kind_words[kind].item_flags;
        if (kind != 0) {
            named = head(named_item(kind, p->item));
            numbered = kind == 10 ? head(static_cast<const Extremierung*>(p->item)->parent)
                                  : named;
        }
    }
    if (!(flags & 1) && numbered && numbered->id > 0)
        number = numbered->id != named->id ? format(" %d/%d", numbered->id, named->id)
                                           : format(" %d", numbered->id);
    const char* second = QRNExportParam_Get_Second_String(p);
    if ((flags & 4) && second && *second) bracket = format(" [%s]", second);
    if (!(flags & 2) && named && named->name && *named->name) name = format(": %s", named->name);
    return put(buffer, size, word + number + bracket + name);
}

// ==== the block as a whole ====

int QRNExportFile_Init(QRNExportFile* f) {
    if (!f) return 0;
    f->path[0] = 0;
    f->header = nullptr;
    f->model = nullptr;
    f->set = nullptr;
    f->objects = PtrArr_New(0);
    f->params = PtrArr_New(0);
    return f->objects && f->params ? 1 : 0;
}

void QRNExportFile_Clear_Lists(QRNExportFile* f) {
    if (!f) return;
    for (int i = List_Count(f->objects) - 1; i >= 0; i--)
        Free_QRNExport_Object(static_cast<QRNExportObject*>(List_Remove(f->objects, i)));
    for (int i = List_Count(f->params) - 1; i >= 0; i--)
        Free_QRNExportParam(static_cast<QRNExportParam*>(List_Remove(f->params, i)));
}

void QRNExportFile_Free(QRNExportFile* f) {
    if (!f) return;
    QRNExportFile_Clear_Lists(f);
    Free_QRNExport_Object(f->header);
    QRNExport_Free_Model(f->model, f->set);
    PtrArr_Delete(f->objects);
    PtrArr_Delete(f->params);
    std::memset(static_cast<void*>(f), 0, sizeof *f);
}

namespace {

struct PairHash {
    size_t operator()(const std::pair<int, int>& p) const {
        return std::hash<long long>()((static_cast<long long>(p.first) << 32) ^
                                      static_cast<unsigned>(p.second));
    }
};

// Look-up tables of one block, built once: they answer what the linear searches answer (the
// first match in list or walking order), so that reading stays linear in the record count.
struct BlockIndex {
    std::unordered_map<std::pair<int, int>, QRNExportObject*, PairHash> objects;
    std::unordered_map<std::pair<int, int>, std::pair<void*, void*>, PairHash> combinations;

    explicit BlockIndex(const QRNExportFile* f) {
        for (int i = 0; i < List_Count(f->objects); i++) {
            auto* o = static_cast<QRNExportObject*>(PtrArr_Get(f->objects, i));
            if (o) objects.emplace(std::make_pair(o->header.type, o->header.flags), o);
        }
        for (int kind = 1; kind <= 10; kind++) {
            if (kind == 9) continue;
            walk_combinations(kind, f, [&](void* parent, void* item) {
                combinations.emplace(std::make_pair(kind, head(item)->flags),
                                     std::make_pair(parent, item));
                return false;
            });
        }
        if (f->set) combinations.emplace(std::make_pair(9, 0), std::make_pair(f->set, f->set));
    }

    QRNExportObject* object(const QRNExportParam* p) const {
        auto it = objects.find({p->key.fields[QXP_KEY_OBJECT_KIND], p->key.fields[QXP_KEY_OBJECT]});
        if (it != objects.end()) return it->second;
        report_object_missing(p);
        return nullptr;
    }

    bool combination(QRNExportParam* p) const {
        int kind = p->key.fields[QXP_KEY_COMB_KIND];
        auto it = combinations.find({kind, kind == 9 ? 0 : p->key.fields[QXP_KEY_COMB]});
        if (it == combinations.end()) {
            report_comb_missing(p);
            return false;
        }
        p->parent = it->second.first;
        p->item = it->second.second;
        return true;
    }
};

} // namespace

int QRNExportFile_Read(const char* path, const QRNExportKey* pattern, QRNExportFile* file,
                       QRNExport_Accept accept, long user) {
    if (!file) return 0;
    if (!QRNExportFile_Init(file) || !path) {
        QRNExportFile_Free(file);
        return 0;
    }
    std::string full;
    try {
        full = std::filesystem::absolute(plat::Map_Path(path)).string();
    } catch (...) {
        full.clear();
    }
    FILE* stream = full.empty() || full.size() > 260 ? nullptr : plat::Fopen(full, "r");
    if (!stream) {
        QRNExportFile_Free(file);
        return 0;
    }
    std::snprintf(file->path, sizeof file->path, "%s", full.c_str());
    QRNExportParam* param = nullptr;
    auto fail = [&]() {
        Free_QRNExportParam(param);
        std::fclose(stream);
        QRNExportFile_Free(file);
        return 0;
    };
    if (!QRNExport_Seek_Section(stream, 1, 0) || !(file->header = QRNExport_Read_Header(stream)))
        return fail();
    if (!QRNExport_Seek_Section(stream, 2, 0) ||
        !QRNExport_Read_Model(stream, &file->model, &file->set))
        return fail();
    if (!QRNExport_Seek_Section(stream, 3, 0)) return fail();
    for (;;) {
        QRNExportObject* o = QRNExport_Read_Object(stream);
        if (!o) return fail();
        if (o->header.type == QXP_END) {
            Free_QRNExport_Object(o);
            break;
        }
        if (!List_Append(file->objects, o)) {
            Free_QRNExport_Object(o);
            return fail();
        }
    }
    PtrArr_Sort(file->objects, QRNExport_Compare_Objects);
    if (!QRNExport_Seek_Section(stream, 4, 0)) return fail();
    BlockIndex index(file);
    int records = 0;
    for (;;) {
        if (!(param = New_QRNExportParam())) return fail();
        int status = read_next_key(stream, pattern, &param->key);
        if (status != 1) {
            if (status < 0)
                // Without this the records after a damaged one would be lost without notice.
                std::printf("QRNExportFile_Read: fehlerhafter Ergebnissatz nach %d gelesenen "
                            "Ergebniss\x84tzen, die folgenden fehlen\n",  // Ergebnissätzen
                            records);
            Free_QRNExportParam(param);
            param = nullptr;
            break;
        }
        records++;
        param->object = index.object(param);
        bool found = param->object && index.combination(param);
        if (found) param->table = QRNExportParam_Component_Table(param);
        if (found && param->table && (!accept || accept(param, file, user))) {
            if (!List_Append(file->params, param)) return fail();
        } else {
            Free_QRNExportParam(param);
        }
        param = nullptr;
    }
    PtrArr_Sort(file->params, QRNExportParam_Compare);
    std::fclose(stream);
    return 1;
}

// ==== list accessors ====

#define OBJS(f) ((f) ? (f)->objects : nullptr)
#define PARAMS(f) ((f) ? (f)->params : nullptr)

int QRNExportFile_Add_Object(QRNExportFile* f, QRNExportObject* o) { return List_Append(OBJS(f), o); }
QRNExportObject* QRNExportFile_Remove_Object(QRNExportFile* f, int i) { return static_cast<QRNExportObject*>(List_Remove(OBJS(f), i)); }
int QRNExportFile_Object_Count(const QRNExportFile* f) { return List_Count(OBJS(f)); }
int QRNExportFile_Index_Of_Object(const QRNExportFile* f, const QRNExportObject* o) { return List_Index_Of_Id(OBJS(f), o); }
QRNExportObject* QRNExportFile_Get_Object(const QRNExportFile* f, int i) { return static_cast<QRNExportObject*>(List_Get(OBJS(f), i)); }
int QRNExportFile_Insert_Object(QRNExportFile* f, int i, QRNExportObject* o) { return List_Insert_At(OBJS(f), i, o); }
int QRNExportFile_Move_Object(QRNExportFile* f, int a, int b) { return List_Move(OBJS(f), a, b); }
QRNExportObject* QRNExportFile_Find_Object_By_Id(const QRNExportFile* f, int n) { return static_cast<QRNExportObject*>(List_Find_By_Id(OBJS(f), n)); }
QRNExportObject* QRNExportFile_Find_Object_By_Key(const QRNExportFile* f, int k) { return static_cast<QRNExportObject*>(List_Find_By_Key(OBJS(f), k)); }
QRNExportObject* QRNExportFile_Find_Object_By_Name(const QRNExportFile* f, const char* s) { return static_cast<QRNExportObject*>(List_Find_By_Name(OBJS(f), s)); }
void QRNExportFile_Sort_Objects(QRNExportFile* f) { List_Sort_By_Id(f->objects); }
int QRNExportFile_Add_Param(QRNExportFile* f, QRNExportParam* p) { return List_Append(PARAMS(f), p); }
QRNExportParam* QRNExportFile_Remove_Param(QRNExportFile* f, int i) { return static_cast<QRNExportParam*>(List_Remove(PARAMS(f), i)); }
int QRNExportFile_Param_Count(const QRNExportFile* f) { return List_Count(PARAMS(f)); }
int QRNExportFile_Index_Of_Param(const QRNExportFile* f, const QRNExportParam* p) { return List_Index_Of_Id(PARAMS(f), p); }
QRNExportParam* QRNExportFile_Get_Param(const QRNExportFile* f, int i) { return static_cast<QRNExportParam*>(List_Get(PARAMS(f), i)); }
int QRNExportFile_Insert_Param(QRNExportFile* f, int i, QRNExportParam* p) { return List_Insert_At(PARAMS(f), i, p); }
int QRNExportFile_Move_Param(QRNExportFile* f, int a, int b) { return List_Move(PARAMS(f), a, b); }
