// Cross-section import from the sibling cross-section program.
#include "vemoextr/members/qimport.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/members/partforce.h"
#include "qrnalloc.h"
#include "qrnstream.h"
#include "workfile.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr const char* SOURCE = "qimport";

// Head and tail of the list that links the records through prev and next. Make_QImport enters a
// record and Free_QImport takes it out.
QImport* first_section = nullptr;
QImport* last_section = nullptr;

std::string exchange_name = "XPRT.TMP";
std::string extension = ".KWS";
std::string caller = "Q7-BEXU";
bool modeller = false;
int installed = -1; // -1 not yet tested, 0 no, 1 yes

// Shared by both path functions of the interface: a returned path lasts until the next call of
// either.
std::string path_buffer;
// Points into the text of the section last sought, so the lines must be read before that text is
// freed or refilled.
const char* cursor = nullptr; // parser: beginning of the next line, none after the last
std::string line_buffer;

// Null keeps the present setting, and longer texts are cut to 99 characters.
void Set_Text(std::string& setting, const char* text) {
    if (text) setting = std::string(text).substr(0, 99);
}

// The first four characters of the work-file prefix.
std::string Prefix() {
    const char* w = Get_Work_Folder();
    return std::string(w ? w : "").substr(0, 4);
}

std::string Exchange_Path() {
    return Prefix() + exchange_name;
}

// A negative number means the model's own file, others a numbered snapshot. With the prefix AB1_
// and the default extension, -1 gives AB1_.KWS and 3 gives AB1_3.KWS.
std::string Conversion_Path(int n) {
    return n < 0 ? Prefix() + extension : Prefix() + std::to_string(n) + extension;
}

// Appending at the tail keeps the order of creation, on which the positions and the block numbers
// of the saved file rest.
void Link(QImport* q) {
    q->prev = last_section;
    q->next = nullptr;
    if (last_section) last_section->next = q;
    else first_section = q;
    last_section = q;
}

// Empties the contents but leaves the links, the use count and the print mark, so the record keeps
// its place and its users.
void Clear(QImport* q) {
    QRN_Free(SOURCE, __LINE__, "text", q->text);
    q->text = nullptr;
    q->kind = 0;
    q->text_length = 0;
    q->name[0] = 0;
}

// Gives exactly 24 characters and the terminator. The readers of the exchange and conversion files
// reject a name of another length.
void Pad_Name(const char* name, char out[25]) {
    std::snprintf(out, 25, "%-24.24s", name ? name : "");
}

void Box(std::initializer_list<const char*> lines) {
    Init_Message();
    for (const char* l : lines) Fill_Message(l);
    Draw_Message();
}

// Beginning of the first line of the text at or after from that starts with key.
const char* Find_Line(const char* text, const char* from, const char* key) {
    const size_t n = std::strlen(key);
    for (const char* p = from; p && *p;) {
        if ((p == text || p[-1] == '\n') && std::strncmp(p, key, n) == 0) return p;
        const char* e = std::strchr(p, '\n');
        p = e ? e + 1 : nullptr;
    }
    return nullptr;
}

const char* Next_Line_Start(const char* p) {
    const char* e = p ? std::strchr(p, '\n') : nullptr;
    // A line break that ends the text starts no further line, so the result is then null.
    return e && e[1] ? e + 1 : nullptr;
}

// Declared separately to carry the attribute that lets the compiler check the arguments against
// the format.
bool Put(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool Put(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int r = std::vfprintf(f, format, args);
    va_end(args);
    return r >= 0;
}

// Writes the description to the exchange file and reads it back through Fill_QImport, so the
// record gets its text the same way as one delivered by the program. Any failure gives null, and
// the file may then remain partly written.
QImport* Write_Exchange(const QImport_Description* d, bool extended) {
    if (!d || d->nodeCount < 1 || d->lineCount < 1 || !d->readNode) return nullptr;
    if (extended ? !d->readLineRecord : !d->readLine) return nullptr;
    const std::string path = Exchange_Path();
    FILE* f = plat::Fopen(path, "wb");
    if (!f) return nullptr;
    auto fail = [&]() -> QImport* {
        std::fclose(f);
        return nullptr;
    };
    // Numbers below 1 become 1001, so the line under OBJECT then begins "1 1000 1001".
    const int c = d->number < 1 ? 1001 : d->number;
    const char* base = CurOb_Basicname();
    char name[25];
    Pad_Name(d->name ? d->name : base && *base ? base : "QImport", name);
    if (!Put(f, "\nOBJECT\n%d %d %d\n", 1, c - 1, c) || Write_Quoted_Name(f, name) || !Put(f, "\n")) return fail();
    if (!Put(f, "\nNODES %d\n", d->nodeCount)) return fail();
    for (int i = 0; i < d->nodeCount; ++i) {
        int32_t number = 0;
        double y = 0, z = 0;
        if (!d->readNode(d->context, i, &number, &y, &z) || !Put(f, "%d %.6lg %.6lg\n", number, y, z))
            return fail();
    }
    // Kept for a second pass, because the extended form writes the same lines again in the
    // NEWLINES block.
    std::vector<QImport_Line_Record> lines(size_t(d->lineCount));
    if (!Put(f, "\nLINES %d\n", d->lineCount)) return fail();
    for (int i = 0; i < d->lineCount; ++i) {
        QImport_Line_Record& L = lines[size_t(i)];
        L = {};
        double t = 0;
        if (extended) {
            if (!d->readLineRecord(d->context, i, &L)) return fail();
            // The plain LINES block has room for one value, so the extended form puts the mean of
            // the first two there: 4 and 6 give 5.
            t = (L.values[0] + L.values[1]) / 2;
        } else if (!d->readLine(d->context, i, &L.number, &L.a, &L.b, &t)) {
            return fail();
        }
        if (!Put(f, "%d %d %d %.6lg\n", L.number, L.a, L.b, t)) return fail();
    }
    if (extended) {
        if (!Put(f, "\nNEWLINES\n")) return fail();
        for (const QImport_Line_Record& L : lines) {
            const double* v = L.values;
            // The order in the file differs from that of the array: values 3 and 4 go near the
            // end, after 5 to 8, and value 4 of the record is not written.
            if (!Put(f, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n", L.number, L.a,
                     L.b, v[0], v[1], v[2], L.skip, v[5], v[6], v[7], v[8], v[3], v[4]))
                return fail();
        }
        // Ends the NEWLINES list; the extra values follow it when the description supplies them.
        if (!Put(f, " -1\n")) return fail();
        QImport_Extra_Values extra{};
        if (d->readExtra) {
            if (!d->readExtra(d->context, &extra)) return fail();
            // The count written is the clamped one, so it matches the number of values after it.
            const int k = std::clamp(extra.count, 0, 10);
            if (!Put(f, "%d", k)) return fail();
            for (int i = 0; i < k; ++i)
                if (!Put(f, " %.6lg", extra.values[i])) return fail();
            if (!Put(f, "\n")) return fail();
        }
    }
    // Buffered output can still fail here, so the file is read back only after a successful close.
    if (std::fclose(f) != 0) return nullptr;
    QImport* q = Make_QImport();
    if (!q) return nullptr;
    Fill_QImport(q);
    // Fill_QImport leaves kind 0 when the file cannot be taken; the new record is then removed
    // from the list again.
    if (q->kind == 0) {
        Free_QImport(q);
        return nullptr;
    }
    return q;
}

int Extra_Item(void* context, QImport_Extra_Values* extra);

} // namespace

extern "C" {

// The record is in the list from here on. It must be counted through Add_QImport_Uses before
// Drop_Unused_QImports runs, which frees the records without uses.
QImport* Make_QImport(void) {
    QImport* q = static_cast<QImport*>(QRN_Malloc(SOURCE, __LINE__, "QImport", sizeof(QImport)));
    if (!q) return nullptr;
    *q = QImport{};
    Link(q);
    return q;
}

// Frees without looking at the use count, so the caller must know that nobody still holds the
// pointer.
void Free_QImport(QImport* q) {
    if (!q) return;
    if (q->prev) q->prev->next = q->next;
    else if (first_section == q) first_section = q->next;
    if (q->next) q->next->prev = q->prev;
    else if (last_section == q) last_section = q->prev;
    QRN_Free(SOURCE, __LINE__, "text", q->text);
    QRN_Free(SOURCE, __LINE__, "QImport", q);
}

void Free_All_QImports(void) {
    while (first_section) Free_QImport(first_section);
}

// Clears first, so a missing or unreadable exchange file leaves an empty record of kind 0, not the
// old contents.
void Fill_QImport(QImport* q) {
    if (!q) return;
    Clear(q);
    FILE* f = plat::Fopen(Exchange_Path(), "rb");
    if (!f) return;
    int kind = 0, a = 0, b = 0;
    char name[100];
    // The header is checked before anything is allocated: three numbers and a name of exactly 24
    // characters.
    bool ok = Seek_Line(f, "OBJECT", 0) && std::fscanf(f, "%d %d %d", &kind, &a, &b) == 3 &&
              Read_Quoted_Name(f, name) == 24;
    long size = -1;
    if (ok && std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    // Back to the start, because the text kept is the whole file including the header already
    // read.
    ok = ok && size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    char* text = ok ? static_cast<char*>(QRN_Malloc(SOURCE, __LINE__, "text", size_t(size) + 1)) : nullptr;
    if (text) {
        const size_t n = std::fread(text, 1, size_t(size), f);
        text[n] = 0;
        q->text = text;
        // Counts the terminator: a file of 100 bytes gives 101. The writers therefore put out one
        // byte less than this length.
        q->text_length = int32_t(n + 1);
        q->kind = kind;
        std::memcpy(q->name, name, 25);
    }
    std::fclose(f);
}

// The text is copied before the new record is made, so a failed allocation leaves no half-filled
// record in the list. The use count is not taken over.
QImport* Duplicate_QImport(const QImport* q) {
    if (!q) return nullptr;
    char* text = nullptr;
    if (q->text && q->text_length > 0) {
        text = static_cast<char*>(QRN_Malloc(SOURCE, __LINE__, "text", size_t(q->text_length)));
        if (!text) return nullptr;
        std::memcpy(text, q->text, size_t(q->text_length));
    }
    QImport* c = Make_QImport();
    if (!c) {
        QRN_Free(SOURCE, __LINE__, "text", text);
        return nullptr;
    }
    c->kind = q->kind;
    c->text_length = text ? q->text_length : 0;
    std::memcpy(c->name, q->name, sizeof c->name);
    c->text = text;
    return c;
}

void Drop_Unused_QImports(void) {
    for (QImport* q = first_section; q;) {
        // Read before the record may be freed, since its link is gone afterwards.
        QImport* next = q->next;
        if (q->uses == 0) Free_QImport(q);
        q = next;
    }
}

// A negative n gives uses back. Reaching 0 frees nothing here; that is left to
// Drop_Unused_QImports.
QImport* Add_QImport_Uses(QImport* q, int n) {
    if (q) q->uses += n;
    return q;
}

// Gives 0 for equal contents and 1 otherwise, like a comparison without order. Kind, name and text
// count; uses, links and print mark do not.
int Compare_QImports(const QImport* a, const QImport* b) {
    if (!a || !b) return a == b ? 0 : 1;
    if (a->kind != b->kind || a->text_length != b->text_length || std::strcmp(a->name, b->name)) return 1;
    if (a->text_length > 0 && (!a->text || !b->text || std::memcmp(a->text, b->text, size_t(a->text_length))))
        return 1;
    return 0;
}

// When an equal record exists, q is freed and its uses are added to the other: 2 and 3 make 5. The
// caller must go on with the returned pointer.
QImport* Merge_Equal_QImport(QImport* q) {
    if (!q) return nullptr;
    for (QImport* o = first_section; o; o = o->next) {
        if (o == q || Compare_QImports(o, q)) continue;
        o->uses += q->uses;
        Free_QImport(q);
        return o;
    }
    return q;
}

int QImport_Kind(const QImport* q) {
    return q ? q->kind : 0;
}

const char* QImport_Name(const QImport* q) {
    return q ? q->name : nullptr;
}

int Count_QImports(void) {
    int n = 0;
    for (QImport* q = first_section; q; q = q->next) ++n;
    return n;
}

// Positions start at 1, and 0 means that the record is not in the list. QImport_At is the inverse;
// freeing a record moves all later ones down by one.
int QImport_Position(const QImport* q) {
    int k = 1;
    for (QImport* o = first_section; o; o = o->next, ++k)
        if (o == q) return k;
    return 0;
}

QImport* QImport_At(int position) {
    int k = 1;
    for (QImport* o = first_section; o; o = o->next, ++k)
        if (k == position) return o;
    return nullptr;
}

void Clear_QImport_Print_Marks(void) {
    for (QImport* q = first_section; q; q = q->next) q->print_mark = 0;
}

void Mark_QImport_For_Print(QImport* q) {
    if (q) q->print_mark = 1;
}

// Changes the name in the record and in the text. The result is 0 when the text could not be
// changed, although the record's own name is then already the new one.
int Rename_QImport(QImport* q, const char* name) {
    if (!q) return 0;
    Pad_Name(name, q->name);
    if (!q->text) return 0;
    const char* object = Find_Line(q->text, q->text, "OBJECT");
    if (!object) return 0;
    // Starts from the text member to get a writable pointer, as Find_Line returns a const one.
    char* open = std::strchr(q->text + (object - q->text), char(QRN_NAME_OPEN));
    if (!open) return 0;
    char* close = open + 1;
    while (*close && *close != char(QRN_NAME_CLOSE) && *close != '\n') ++close;
    // The closing mark must stand on the same line; otherwise the text is left alone.
    if (*close != char(QRN_NAME_CLOSE)) return 0;
    const size_t width = size_t(close - open - 1);
    const std::string given = name ? name : "";
    // Overwrites in place at the old width, so the text length and all following lines keep their
    // positions. A width of 24 and a name of three letters leave 21 blanks; a longer name is cut.
    for (size_t i = 0; i < width; ++i) open[1 + i] = i < given.size() ? given[i] : ' ';
    return 1;
}

QImport* Run_QImport_Program(int kind, QImport* q) {
    const char* exec = std::getenv("EXEC");
    const std::string program = std::string(exec ? exec : "") + "\\Q7-WOLP\\J.EXE";
    if (!exec || !plat::File_Exists(program)) {
        const std::string rule(21, '\xDF');
        Box({"INSTALLATIONSFEHLER ?", rule.c_str(), "Das Programm Q7-WOLP", "ist nicht verf\x81gbar."}); // verfügbar
        return nullptr;
    }
    const std::string path = Exchange_Path();
    const std::string kind_text = std::to_string(kind);
    // Removed beforehand, so that a file found after the run is not left over from an earlier one.
    plat::Remove_File(path);
    // The kinds act as bits: a request for 3 accepts a section of kind 1 or 2 as a starting point,
    // a request for 1 does not take one of kind 2.
    if (q && (kind & q->kind) && q->text && q->text_length > 0) {
        if (FILE* f = plat::Fopen(path, "wb")) {
            std::fwrite(q->text, 1, size_t(q->text_length - 1), f);
            std::fclose(f);
        }
    }
    const std::string mapped = plat::Map_Path(path);
    // The array borrows the characters of the strings above, which must live until the call has
    // returned; the null pointer ends the list.
    const char* argv[] = {program.c_str(), kind_text.c_str(), mapped.c_str(), caller.c_str(),
                          QImport_Modeller_Available() == 1 ? "1" : "0", nullptr};
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    Q7-WOLP");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    QRNSpawnv(0, program.c_str(), argv);
    Quit_Message();
    // Without a file the section stays as it was, and null stays null. With a file it is refilled,
    // and an unreadable one empties it.
    if (!plat::File_Exists(path)) return q;
    if (!q) q = Make_QImport();
    Fill_QImport(q);
    return q;
}

QImport* Write_QImport_Exchange(const QImport_Description* d) {
    return Write_Exchange(d, false);
}

QImport* Write_QImport_Exchange_Ext(const QImport_Description* d) {
    return Write_Exchange(d, true);
}

// Reader handed to Write_Exchange with the section arrays as its context; 0 for an index out of
// range makes the writing fail.
int QImport_Node_Item(void* section, int index, int32_t* number, double* y, double* z) {
    const QImport_Section_Arrays* s = static_cast<const QImport_Section_Arrays*>(section);
    if (!s || index < 0 || index >= s->nodeCount) return 0;
    const QImport_Node_Record& n = s->nodes[index];
    *number = n.number, *y = n.y, *z = n.z;
    return 1;
}

int QImport_Line_Item(void* section, int index, QImport_Line_Record* line) {
    const QImport_Section_Arrays* s = static_cast<const QImport_Section_Arrays*>(section);
    if (!s || index < 0 || index >= s->lineCount) return 0;
    *line = s->lines[index];
    return 1;
}

QImport* QImport_From_Section_Arrays(const QImport_Section_Arrays* s) {
    if (!s) return nullptr;
    QImport_Description d{};
    d.name = s->name;
    d.number = s->number;
    d.nodeCount = s->nodeCount;
    d.lineCount = s->lineCount;
    // The context is an untyped non-const pointer; the readers set below turn it back into a const
    // one and change nothing.
    d.context = const_cast<QImport_Section_Arrays*>(s);
    d.readNode = QImport_Node_Item;
    d.readLineRecord = QImport_Line_Item;
    // Without extra values no reader is set, and the file then ends at the -1 of the NEWLINES
    // block.
    d.readExtra = s->extraCount >= 1 ? Extra_Item : nullptr;
    return Write_QImport_Exchange_Ext(&d);
}

void Reset_QImport_State(void) {
    Free_All_QImports();
    // The defaults repeat the initial values at the top of the namespace, so both places must be
    // changed together.
    exchange_name = "XPRT.TMP";
    extension = ".KWS";
    caller = "Q7-BEXU";
    modeller = false;
    installed = -1;
    cursor = nullptr;
    line_buffer.clear();
    path_buffer.clear();
}

void Enable_QImport_Modeller(void) {
    modeller = true;
    DWQB_Get_State()->outlineFlag = 1;
}

int Test_QImport_Modeller(void) {
    const char* exec = QRNGetEnv("EXEC");
    if (!exec) return 0;
    const std::string base = std::string(exec) + "/Q7-WOLP/";
    // Both programs must be there; one alone counts as not installed.
    return plat::File_Exists(base + "J.EXE") && plat::File_Exists(base + "Persaduk.exe") ? 1 : 0;
}

int QImport_Modeller_Available(void) {
    if (!modeller) return 0;
    // The files are looked up once and the answer is kept, so a later installation is noticed
    // after Reset_QImport_State. While the modeller is not enabled, nothing is looked up.
    if (installed < 0) installed = Test_QImport_Modeller();
    return installed;
}

void Set_QImport_Exchange_Name(const char* name) {
    Set_Text(exchange_name, name);
}

void Set_QImport_Extension(const char* ext) {
    Set_Text(extension, ext);
}

void Set_QImport_Caller(const char* text) {
    Set_Text(caller, text);
}

const char* QImport_Exchange_Path(void) {
    path_buffer = Exchange_Path();
    return path_buffer.c_str();
}

const char* QImport_Conversion_Path(int n) {
    path_buffer = Conversion_Path(n);
    return path_buffer.c_str();
}

// The list goes into a temporary file first, which then replaces the old one: a failed write
// keeps the sections saved before.
void Write_QImports(int n) {
    const std::string path = Conversion_Path(n);
    // With no sections the old file has to go, or the next read would bring the removed ones back.
    if (!first_section) {
        plat::Remove_File(path);
        return;
    }
    const std::string temp = path + ".new";
    FILE* f = plat::Fopen(temp, "wb");
    bool ok = f && Put(f, "KWINT-WOLP-ConversionFile V.1");
    int k = 1;
    for (QImport* q = first_section; ok && q; q = q->next, ++k) {
        char name[25];
        Pad_Name(q->name, name); // an emptied section's name too, so that the blocks after it read back
        // The stored length includes the terminator, while the text below is written without it.
        // The block number in the key is what Read_QImports looks for.
        ok = Put(f, "\n@SYNC%d@\n%d %d ", k, q->kind, q->text_length) && !Write_Quoted_Name(f, name);
        if (ok && q->text_length > 1 && q->text)
            ok = std::fwrite(q->text, 1, size_t(q->text_length - 1), f) == size_t(q->text_length - 1);
        ok = ok && Put(f, "\n");
    }
    if (f && std::fclose(f) != 0) ok = false;
    // Renamed after the close, when the content is complete; until then the old file is untouched.
    if (ok) ok = std::rename(plat::Map_Path(temp).c_str(), plat::Map_Path(path).c_str()) == 0;
    if (!ok) {
        if (f) plat::Remove_File(temp);
        Box({"Dateier\x94" "ffnungsfehler:", "Die aus Q7-WOLP importierten", "Querschnitte k\x94nnen nicht",
             "gesichert werden!"}); // Dateieröffnungsfehler, können
    }
}

// A block whose length reaches beyond the rest of the file ends the reading, as a damaged
// block does.
void Read_QImports(int n) {
    // The list is emptied before the file is opened, so a missing file leaves no sections, and
    // pointers held from before are invalid.
    Free_All_QImports();
    FILE* f = plat::Fopen(Conversion_Path(n), "rb");
    if (!f) return;
    long end = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) end = std::ftell(f);
    std::rewind(f);
    // The blocks are numbered from 1 without gaps, and the first number not found ends the
    // reading. The sections read up to then are kept.
    for (int k = 1;; ++k) {
        char key[32];
        std::snprintf(key, sizeof key, "@SYNC%d@", k);
        int kind = 0, length = 0;
        char name[100];
        if (!Seek_Line(f, key, 0) || std::fscanf(f, "%d %d", &kind, &length) != 2 || Read_Quoted_Name(f, name) != 24)
            break;
        const long here = std::ftell(f);
        // The length counts the terminator, so a length of 101 needs 100 more bytes. Checking it
        // before the allocation keeps a damaged number from asking for a huge block.
        if (length > 1 && (here < 0 || long(length) - 1 > end - here)) break;
        QImport* q = Make_QImport();
        if (!q) break;
        q->kind = kind;
        std::memcpy(q->name, name, 25);
        // A section saved empty comes back with its kind and name but without text, which keeps
        // the positions of the sections after it.
        if (length < 1) continue;
        q->text = static_cast<char*>(QRN_Malloc(SOURCE, __LINE__, "text", size_t(length)));
        if (!q->text) {
            Free_QImport(q);
            break;
        }
        const size_t got = std::fread(q->text, 1, size_t(length - 1), f);
        // Zeroes the rest, at least one byte, so the text is terminated even after a short read.
        std::memset(q->text + got, 0, size_t(length) - got);
        q->text_length = length;
    }
    std::fclose(f);
}

void Delete_QImport_Snapshots(void) {
    namespace fs = std::filesystem;
    const fs::path own(plat::Map_Path(Conversion_Path(-1)));
    const std::string folder = own.has_parent_path() ? own.parent_path().string() : ".";
    const std::string own_name = own.filename().string();
    // The model's own file name without its extension. With AB1_.KWS the head is AB1_, so
    // AB1_3.KWS is deleted and AB1_.KWS itself is spared.
    const std::string head = own_name.substr(0, own_name.size() - std::min(own_name.size(), extension.size()));
    std::error_code ec;
    // Collected first and removed afterwards, because it is unspecified whether a running
    // directory iteration sees such changes.
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // Keeps head and extension from overlapping in a short name, and the pointer to the
        // extension below inside the string.
        if (name.size() < head.size() + extension.size()) continue;
        if (strncasecmp(name.c_str(), head.c_str(), head.size()) != 0) continue;
        if (strcasecmp(name.c_str() + name.size() - extension.size(), extension.c_str()) != 0) continue;
        if (strcasecmp(name.c_str(), own_name.c_str()) == 0) continue;
        doomed.push_back(e.path());
    }
    for (const fs::path& d : doomed) fs::remove(d, ec);
}

// The snapshot is renamed over the model's own file, which stays when the rename fails.
int Restore_QImport_Snapshot(int n) {
    const std::string snapshot = plat::Find_Existing(Conversion_Path(n));
    if (snapshot.empty()) return 0;
    // The snapshot is used up by the rename. The sections in memory do not change until
    // Read_QImports is called.
    return std::rename(snapshot.c_str(), plat::Map_Path(Conversion_Path(-1)).c_str()) == 0 ? 1 : 0;
}

// Puts the shared cursor on the line after the keyword; on failure it stays where it was. One
// block must therefore be read to its end before the next is sought. The value is the number
// behind the keyword, or 0 if there is none.
int QImport_Seek_Keyword(const QImport* q, const char* keyword, int* value) {
    if (!q || !q->text || !keyword) return 0;
    const char* p = Find_Line(q->text, q->text, keyword);
    if (!p) return 0;
    if (value) *value = std::atoi(p + std::strlen(keyword));
    cursor = Next_Line_Start(p);
    return 1;
}

const char* QImport_Next_Line(void) {
    if (!cursor) return nullptr;
    const char* e = std::strchr(cursor, '\n');
    // The section's text must stay whole, so the line is copied; the returned pointer lasts until
    // the next call. An empty line comes back as an empty string, the end of the text as null.
    line_buffer.assign(cursor, e ? size_t(e - cursor) : std::strlen(cursor));
    cursor = e && e[1] ? e + 1 : nullptr;
    return line_buffer.c_str();
}

int QImport_Value(const QImport* q, const char* key, double* value) {
    if (!q || !q->text || !key || !value) return 0;
    const char* values = Find_Line(q->text, q->text, "VALUES");
    if (!values) return 0;
    // Searches from the VALUES line on, so an equal key further up is not taken. It does not touch
    // the cursor and may be called while a block is being read.
    const char* p = Find_Line(q->text, values, key);
    // The number is expected behind a key of four characters, as in ".EY_ 1.5"; a shorter rest
    // would put the pointer past the end.
    if (!p || std::strlen(p) < 4) return 0;
    return std::sscanf(p + 4, "%lf", value) == 1 ? 1 : 0;
}

int Return_Zero_Slot_1(void) { return 0; }
int Return_Zero_Slot_2(void) { return 0; }
int Return_Zero_Slot_3(void) { return 0; }
int Return_Zero_Slot_4(void) { return 0; }
int Return_Zero_Slot_5(void) { return 0; }
int Return_Zero_Slot_6(void) { return 0; }

void Draw_QImport_Picture(const QImport* q, int left, int top, int right, int bottom, int margin, int filter) {
    const int background = Nearest_RGB_Color(255, 251, 240);
    pxFgc(background);
    pxRect(left, top, right, bottom);
    // The background is already painted, so a section that is missing or filtered out shows as an
    // empty field. Filter 3 accepts every kind.
    if (!q || !q->text || !(filter == 3 || filter == q->kind)) return;
    int n = 0;
    if (!QImport_Seek_Keyword(q, "PICTURE", &n)) return;
    const double w = right - left - 2 * margin, h = bottom - top - 2 * margin;
    // One scale for both axes keeps the proportions. A field of 200 by 100 with margin 10 gives f
    // = 80 and the centre (100,50), so y = 0.5 falls on 140.
    const double f = std::min(w, h);
    const double cx = left + margin + w / 2, cy = top + margin + h / 2;
    int v0, v1, v2, v3;
    // The caller's view is saved here and set again at the end; the early returns lie before this
    // point, and the loops below leave by break.
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(left, top, right, bottom);
    auto X = [&](double y) { return int(cx + f * y); };
    auto Y = [&](double z) { return int(cy + f * z); };
    auto outline = [&](const std::vector<int>& xy) {
        const int k = int(xy.size() / 2);
        for (int i = 0; i < k; ++i) {
            const int j = (i + 1) % k;
            pxLine(xy[size_t(2 * i)], xy[size_t(2 * i + 1)], xy[size_t(2 * j)], xy[size_t(2 * j + 1)]);
        }
    };
    if (q->kind == 1) {
        for (int i = 0; i < n; ++i) {
            const char* line = QImport_Next_Line();
            double y1, z1, y2, z2, t;
            if (!line) break;
            // A line that does not parse is skipped, while the end of the text stops the loop.
            if (std::sscanf(line, "%lf %lf %lf %lf %lf", &y1, &z1, &y2, &z2, &t) != 5) continue;
            const double L = std::hypot(y2 - y1, z2 - z1);
            if (L == 0) continue;
            // Half the thickness across the wall: from (0,0) to (1,0) with t = 0.1 it is (0,0.05),
            // added on one side and subtracted on the other to give the four corners.
            const double ny = -(z2 - z1) / L * t / 2, nz = (y2 - y1) / L * t / 2;
            const std::vector<int> xy = {X(y1 + ny), Y(z1 + nz), X(y2 + ny), Y(z2 + nz),
                                         X(y2 - ny), Y(z2 - nz), X(y1 - ny), Y(z1 - nz)};
            pxFgc(Nearest_RGB_Color(128, 192, 192));
            pxFill(4, xy.data());
            pxFgc(Nearest_RGB_Color(64, 96, 128));
            outline(xy);
        }
    } else if (q->kind == 2) {
        // As with POLYS, one polygon more than the number follows. The first is filled as the
        // solid, the others are painted over it in the background colour as openings, so the order
        // matters.
        for (int p = 0; p <= n; ++p) {
            const char* head = QImport_Next_Line();
            int c = 0;
            if (!head || std::sscanf(head, "%d", &c) != 1) break;
            std::vector<int> xy;
            for (int i = 0; i < c; ++i) {
                const char* line = QImport_Next_Line();
                double y, z;
                if (line && std::sscanf(line, "%lf %lf", &y, &z) == 2) xy.push_back(X(y)), xy.push_back(Y(z));
            }
            // Fewer than two points give nothing to draw; each point takes two entries.
            if (xy.size() < 4) continue;
            pxFgc(p == 0 ? Nearest_RGB_Color(200, 200, 170) : background);
            pxFill(int(xy.size() / 2), xy.data());
            pxFgc(BLACK_CI);
            outline(xy);
        }
    }
    pxView(v0, v1, v2, v3);
}

} // extern "C"

namespace {
// Defined down here and declared above, because QImport_From_Section_Arrays needs its address. The
// context is the section arrays set there.
int Extra_Item(void* context, QImport_Extra_Values* extra) {
    return Copy_Extra_Values(extra, static_cast<const QImport_Section_Arrays*>(context));
}
} // namespace
