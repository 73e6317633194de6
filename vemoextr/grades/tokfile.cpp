// Versioned typed token files and the backup set of one object.
#include "vemoextr/grades/tokfile.h"

#include <cmath>
#include <cstring>
#include <string>

#include "itools/numtools.h"
#include "itools/toolalloc.h"
#include "qrnlib/workfile.h"
#include "vemoextr/dialog/hints.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

// The streams belong to the callers: Token_Open_Read and Token_Open_Write store the pointer, and
// nothing here closes it.
FILE* read_file = nullptr;
FILE* write_file = nullptr;
// A stack indexed by level: entry 0 is the data version of the file, higher entries are the
// versions of nested structures. Items are tested against versions[level], the innermost one.
double versions[20] = {};
int level = 0;

Token_File_Fn owner_read = nullptr;
Token_File_Fn owner_write = nullptr;
bool backups_on = true;
std::string temp_backup, second_backup, compare_file, save_file, extra_file;
std::string work_destination, work_source;

// A skipped word or text.
char scratch[316];

// The empty text on file; its second byte is the code page's "º".
const char Empty_Marker[] = "!\xA7$%&/()=?";
// Stands for a blank inside a text on file. Read_Word ends a word at any byte up to 0x20, so a
// real blank would split the text into two items.
constexpr unsigned char Blank_Code = 0x8C;
constexpr size_t Text_Limit = 254;

// Blanks and comments before a token; the first other byte stays in the stream.
void Skip(void) {
    int c;
    while ((c = std::fgetc(read_file)) != EOF) {
        // A comment is recognised here at the start of a token and runs to the end of its line.
        // Read_Word does not look for '#', so one in the middle of a word is data.
        if (c == '#') {
            while ((c = std::fgetc(read_file)) != EOF && c != '\n') {
            }
            continue;
        }
        if (c > 0x20) {
            std::ungetc(c, read_file);
            return;
        }
    }
}

// One word into size bytes; a longer one is read to its end and fails.
bool Read_Word(char* destination, size_t size) {
    // The size includes the closing zero. With size 4 the word "abcde" leaves "abc" in the
    // destination and returns false, while the stream stands behind the whole word.
    if (!read_file || size == 0) return false;
    size_t n = 0;
    bool fits = true;
    int c;
    while ((c = std::fgetc(read_file)) != EOF && c > 0x20) {
        if (n + 1 < size)
            destination[n++] = char(c);
        else
            fits = false;
    }
    if (c != EOF) std::ungetc(c, read_file);
    destination[n] = 0;
    return n > 0 && fits;
}

bool Read_Double(double* v) {
    return read_file && std::fscanf(read_file, "%lf", v) == 1;
}

bool Read_Int(int* v) {
    return read_file && std::fscanf(read_file, "%d", v) == 1;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast would give 2 and -2.
int Round_Away(double v) {
    return int(std::lround(v));
}

// A version equal to the highest known one is accepted. With highest 2.1 a stated 2.2 is refused
// and the user gets a hint.
bool Newer_Than(double version, double highest) {
    if (version <= highest) return false;
    Collect_Hint_As(0, "Alte Programmversion -> kann Daten nicht lesen!");
    return true;
}

// Turns the result of a print call into 0 or 1. The error mark of a stream stays set, so after one
// failed write the later items report failure too.
int Written(int printed) {
    return printed < 0 || !write_file || std::ferror(write_file) ? 1 : 0;
}

bool Exists(const std::string& path) {
    return !path.empty() && plat::File_Exists(path);
}

// The parts are joined without a separator, so the folder must bring its own at the end. Null
// parts count as empty, and the path is cut to 259 characters.
std::string Join(const char* folder, const char* name, const char* suffix) {
    std::string path = std::string(folder ? folder : "") + (name ? name : "") + suffix;
    if (path.size() > 259) path.resize(259);
    return path;
}

} // namespace

size_t Token_Decode_Blanks(char* text) {
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(text[i]) == Blank_Code) text[i] = ' ';
    // A lone blank is how Token_Encode_Blanks stores an empty text, so it becomes empty again. The
    // returned length is the one before this step: 1 for such a text.
    if (n == 1 && text[0] == ' ') text[0] = 0;
    return n;
}

size_t Token_Encode_Blanks(char* text) {
    // An empty text grows to one blank, so the buffer needs room for at least two bytes.
    if (!text[0]) std::strcpy(text, " ");
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < n; ++i)
        if (text[i] == ' ') text[i] = char(Blank_Code);
    return n;
}

// Starts a new file at level 0 and returns 0 for a readable version, 1 when no number is found, 2
// when it is newer than highest and -1 when the file states -1. The file must be open, because
// Skip reads from it before any test.
int Token_Open_Read(FILE* file, double highest) {
    read_file = file;
    level = 0;
    versions[0] = 0;
    Skip();
    if (!Read_Double(&versions[0])) return 1;
    if (versions[0] == -1) return -1;
    return Newer_Than(versions[0], highest) ? 2 : 0;
}

int Token_Push_Version(double highest) {
    if (level >= 19) return 1;
    // The level is entered before its version is read, so it stays entered after result 2 or after
    // an unreadable version. Only a full stack, with level at 19, returns 1 without entering.
    ++level;
    versions[level] = 0;
    Skip();
    if (!Read_Double(&versions[level])) return 1;
    return Newer_Than(versions[level], highest) ? 2 : 0;
}

int Token_Enter_Level(double version) {
    if (level >= 19) return 1;
    versions[++level] = version;
    return 0;
}

void Token_Pop_Version(void) {
    if (level > 0) --level;
}

double Token_Current_Version(void) {
    return versions[level];
}

int Token_Set_Version(double version) {
    versions[level] = version;
    return level;
}

int Token_Read_Item(void* destination, char type, double since, double default_value,
                    size_t size) {
    if (!read_file) return 1;
    Skip();
    // An item younger than the current structure is not on file, so it takes its default and no
    // token is consumed. With version 1.1 and since 1.2 an 'i' gets the rounded default;
    // characters, words and texts become empty whatever default was passed.
    if (since > versions[level]) {
        // The file predates the item.
        switch (type) {
        case 'c':
        case 's':
        case 't':
            static_cast<char*>(destination)[0] = 0;
            return 0;
        case 'd':
            *static_cast<double*>(destination) = default_value;
            return 0;
        case 'i':
            *static_cast<int*>(destination) = Round_Away(default_value);
            return 0;
        default:
            return 1;
        }
    }
    switch (type) {
    case 'c': {
        // Skip has already passed blanks, control bytes and comments, so the character read here
        // is a visible one.
        const int c = std::fgetc(read_file);
        if (c == EOF) return 1;
        *static_cast<char*>(destination) = char(c);
        return 0;
    }
    case 'd':
        return Read_Double(static_cast<double*>(destination)) ? 0 : 1;
    case 'i': {
        int v;
        if (!Read_Int(&v)) return 1;
        *static_cast<int*>(destination) = v;
        return 0;
    }
    case 's':
        return Read_Word(static_cast<char*>(destination), size) ? 0 : 1;
    case 't': {
        char* text = static_cast<char*>(destination);
        if (!Read_Word(text, size)) return 1;
        // The marker is compared before blanks are decoded. It tells an empty text from a missing
        // token, which Read_Word reports as a failure.
        if (std::strcmp(text, Empty_Marker) == 0)
            text[0] = 0;
        else
            Token_Decode_Blanks(text);
        return 0;
    }
    default:
        return 1;
    }
}

int Token_Skip_Item(char type, double since) {
    return Token_Read_Item(scratch, type, since, 0, sizeof scratch);
}

int Token_Skip_Item_Now(char type) {
    // Passing the current version as since makes the age test in Token_Read_Item false, so the
    // item is taken from the stream.
    return Token_Skip_Item(type, Token_Current_Version());
}

int Token_Read_Text(char* destination, size_t size, double since, const char* default_text) {
    // The difference is rounded before the test, so a tiny binary deviation between two equal
    // versions does not hide the item. The call then passes versions[level] as since, because the
    // exact comparison in Token_Read_Item could otherwise still reject it.
    if (Round_Decimals(versions[level] - since, 2) >= 0)
        return Token_Read_Item(destination, 't', versions[level], 0, size);
    if (size == 0) return 1;
    destination[0] = 0;
    if (default_text) {
        std::strncpy(destination, default_text, size - 1);
        destination[size - 1] = 0;
    }
    return 0;
}

int Token_Read_Blob(char** variable, double since, const char* default_text) {
    // The old block is released before reading starts, so a failed read does not keep the old
    // text.
    Tool_Free(variable);
    if (Round_Decimals(versions[level] - since, 2) < 0) {
        if (!default_text || !default_text[0]) return 0;
        const size_t n = std::strlen(default_text);
        if (n > TOKEN_BLOB_LIMIT) return 1;
        *variable = static_cast<char*>(Tool_Realloc(nullptr, n + 1, 1));
        std::memcpy(*variable, default_text, n);
        return 0;
    }
    int length = 0;
    Skip();
    if (!Read_Int(&length) || length < 0 || length > TOKEN_BLOB_LIMIT) return 1;
    // Token_Write_Item puts one blank behind the length and the raw bytes start right after it.
    // For the text "a b" the file holds " 3 a b": this call takes the blank after 3, and fread
    // takes three bytes, blanks included.
    if (std::fgetc(read_file) == EOF && length > 0) return 1; // the blank after the length
    if (length == 0) return 0;
    char* block = static_cast<char*>(Tool_Realloc(nullptr, size_t(length) + 1, 1));
    if (std::fread(block, 1, size_t(length), read_file) != size_t(length)) {
        Tool_Free(&block);
        return 1;
    }
    *variable = block;
    return 0;
}

int Token_Read_Int(void) {
    // The result 1 also stands for a failed read, so a caller cannot tell it from a stored 1.
    int v = 1;
    Skip();
    return Read_Int(&v) ? v : 1;
}

int Token_Read_Int_Since(double since, double default_value) {
    int v = 1;
    return Token_Read_Item(&v, 'i', since, default_value) ? 1 : v;
}

long Token_Tell(void) {
    return read_file ? std::ftell(read_file) : -1;
}

int Token_Seek(long offset) {
    return read_file ? std::fseek(read_file, offset, SEEK_SET) : -1;
}

FILE* Token_Read_File(void) {
    return read_file;
}

int Token_Open_Write(FILE* file, double version) {
    write_file = file;
    if (!file) return 1;
    // The words behind '#' are a comment to Skip, so a reader sees just the number.
    return Written(std::fprintf(file, " %lf  # Datenversionsnummer\n", version));
}

int Token_Write_Version(double version) {
    if (!write_file) return 1;
    return Written(std::fprintf(write_file, " %lf # Strukturversionsnummer\n", version));
}

int Token_End_Structure(void) {
    // Nothing is written because the end of a structure has no mark on file; the reader leaves it
    // with Token_Pop_Version.
    return 0;
}

int Token_Write_Item(const void* source, char type) {
    if (!write_file) return 1;
    switch (type) {
    case 'c':
        return Written(std::fprintf(write_file, " %c ", *static_cast<const char*>(source)));
    case 'd':
        // %e keeps six decimals of the mantissa: 1234.56789 is stored as 1.234568e+03, so a value
        // read back can differ from the one in memory.
        return Written(std::fprintf(write_file, " %e ", *static_cast<const double*>(source)));
    case 'i':
        return Written(std::fprintf(write_file, " %d ", *static_cast<const int*>(source)));
    case 's':
        return Written(std::fprintf(write_file, " %s ", static_cast<const char*>(source)));
    case 't': {
        const char* text = static_cast<const char*>(source);
        // Printing an empty text as it is would leave no token, and the reader would take the next
        // item in its place.
        if (!text[0]) return Written(std::fprintf(write_file, " %s ", Empty_Marker));
        // Works on a copy so that the caller's text keeps its blanks. Texts are cut to 254
        // characters, which fit the default size of 256 in Token_Read_Item.
        char copy[Text_Limit + 1];
        std::strncpy(copy, text, Text_Limit);
        copy[Text_Limit] = 0;
        Token_Encode_Blanks(copy);
        return Written(std::fprintf(write_file, " %s ", copy));
    }
    default:
        return 1;
    }
}

int Token_Write_Placeholder(char type) {
    const double d = -1.0;
    const int i = 0;
    switch (type) {
    case 'c':
        return Token_Write_Item("*", 'c');
    case 'd':
        return Token_Write_Item(&d, 'd');
    case 'i':
        return Token_Write_Item(&i, 'i');
    case 's':
    case 't':
        return Token_Write_Item("***", 's');
    default:
        return 1;
    }
}

int Token_Write_Blob(char* const* variable) {
    const char* text = variable ? *variable : nullptr;
    const int length = text ? int(std::strlen(text)) : 0;
    // This call also fails when no write file is set, so the fwrite below has a stream.
    if (Token_Write_Item(&length, 'i')) return 1;
    if (length > 0 && std::fwrite(text, 1, size_t(length), write_file) != size_t(length)) return 1;
    return Written(std::fputs("\n", write_file));
}

int Token_Write_Comment(const char* text) {
    if (!write_file) return 1;
    return Written(std::fprintf(write_file, "# %s\n", text ? text : ""));
}

int Token_Write_Newline(void) {
    return write_file ? std::fprintf(write_file, "\n") : 0;
}

FILE* Token_Write_File(void) {
    return write_file;
}

void Backup_Setup(Token_File_Fn read, Token_File_Fn write, const char* folder, const char* name,
                  const char* save, const char* extra) {
    owner_read = read;
    owner_write = write;
    temp_backup = Join(folder, name, ".bak");
    second_backup = Join(folder, name, ".clcbak");
    compare_file = Join(folder, name, ".cmp");
    // A null save or extra path keeps the one from an earlier setup; Backup_Setup_In_Folder relies
    // on this and then sets both itself.
    if (save) save_file = Join(save, nullptr, "");
    if (extra) extra_file = Join(extra, nullptr, "");
}

void Backup_Setup_In_Folder(Token_File_Fn read, Token_File_Fn write, const char* folder,
                            const char* name, const char* save_name, const char* extra_name) {
    Backup_Setup(read, write, folder, name, nullptr, nullptr);
    save_file = Join(folder, save_name, "");
    extra_file = Join(folder, extra_name, "");
}

void Backup_Disable(void) {
    // Nothing sets the switch back to true. From then on writing fails, comparing reports a
    // difference and the remove functions delete nothing.
    backups_on = false;
}

int Backup_Exists(void) {
    return Exists(temp_backup) ? 1 : 0;
}

int Backup_Write_To(const char* path) {
    if (!backups_on || !owner_write) return 1;
    FILE* f = plat::Fopen(path, "w");
    if (!f) return 1;
    const int r = owner_write(f);
    // Closing flushes the buffered bytes, so a full disk may show up only here; it counts as a
    // failed write even when the owner's writer reported success.
    return std::fclose(f) != 0 ? 1 : r;
}

int Backup_Write_Temp(void) {
    return Backup_Write_To(temp_backup.c_str());
}

int Backup_Write_Second(void) {
    return Backup_Write_To(second_backup.c_str());
}

FILE* Backup_Open_Temp(void) {
    if (!backups_on || !Exists(temp_backup)) return nullptr;
    return plat::Fopen(temp_backup, "r");
}

int Read_File_With(Token_Path_Fn function, const char* path) {
    if (!path || !plat::File_Exists(path)) return 1;
    FILE* f = plat::Fopen(path, "r");
    if (!f) return 1;
    const int r = function(f, path);
    std::fclose(f);
    return r;
}

static int Read_Backup(const std::string& path, Token_File_Fn function) {
    if (!Exists(path) || !function) return 1;
    FILE* f = plat::Fopen(path, "r");
    if (!f) return 1;
    const int r = function(f);
    std::fclose(f);
    return r;
}

int Backup_Read_Temp(Token_File_Fn function) {
    return Read_Backup(temp_backup, function);
}

int Backup_Read_Second(Token_File_Fn function) {
    return Read_Backup(second_backup, function);
}

int Files_Differ(const char* path1, const char* path2) {
    if (!backups_on) return 1;
    FILE* a = plat::Fopen(path1, "rb");
    FILE* b = plat::Fopen(path2, "rb");
    int differ = !a || !b;
    while (!differ) {
        const int ca = std::fgetc(a), cb = std::fgetc(b);
        // The end of one file is compared like a byte. For "ab" and "abc" the third step sees EOF
        // against 'c' and reports a difference. A file that cannot be opened also counts as
        // different.
        if (ca != cb) differ = 1;
        if (ca == EOF || cb == EOF) break;
    }
    if (a) std::fclose(a);
    if (b) std::fclose(b);
    return differ;
}

int Compare_Files(const char* path1, const char* path2) {
    return Files_Differ(path1, path2);
}

int Backup_Differs_From(const char* path) {
    // The current data goes through the owner's writer into the comparison file, which is then
    // compared byte by byte. A failed write counts as a difference, so unsaved changes are not
    // taken for saved ones.
    if (Backup_Write_To(compare_file.c_str())) return 1;
    return Files_Differ(compare_file.c_str(), path);
}

int Backup_Temp_Differs(void) {
    return Backup_Differs_From(temp_backup.c_str());
}

int Backup_Save_Differs(void) {
    return Backup_Differs_From(save_file.c_str());
}

int Backup_Second_Differs(void) {
    if (!extra_file.empty() && !Exists(extra_file)) return 1;
    return Backup_Differs_From(second_backup.c_str());
}

int Backup_Remove_Temp(void) {
    if (backups_on) plat::Remove_File(temp_backup);
    return 0;
}

int Backup_Remove_Second(void) {
    if (backups_on) plat::Remove_File(second_backup);
    return 0;
}

int Backup_Remove_All(void) {
    if (backups_on) {
        plat::Remove_File(temp_backup);
        plat::Remove_File(second_backup);
        plat::Remove_File(compare_file);
    }
    return 0;
}

int Backup_Offer_Recovery(void) {
    if (!Backup_Exists()) return 0;
    // Equal means that the data now in memory writes the same bytes as the temporary backup, so
    // there is nothing to recover and no question is asked. The regular data must therefore be
    // loaded before this call.
    const bool equal = backups_on && Backup_Temp_Differs() == 0;
    if (!equal) {
        Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        Fill_Message("Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend"); // temporäre, während
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        // The literal is split after \xE1 because a hex escape takes all hex digits that follow,
        // and the 'e' of "en" is one.
        Fill_Message("Dies l\x84\xE1t auf einen irregul\x84ren Abbruch schlie\xE1" "en."); // läßt, irregulären, schließen
        Fill_Message("");
        Fill_Message("Soll die tempor\x84re Sicherung anstelle der"); // temporäre
        Fill_Message("\x84lteren regul\x84ren Sicherung geladen werden?"); // älteren regulären
        Set_Message_Symbol(3, 1, 0, 0);
        if (Answer_is_Yes(1)) {
            FILE* f = backups_on ? plat::Fopen(temp_backup, "r") : nullptr;
            const int r = f && owner_read ? owner_read(f) : 1;
            if (f) std::fclose(f);
            if (r) {
                // The backup may be the only copy of the last edits: it stays.
                Error_Box("Datensatz der tempor\x84ren Sicherung nicht lesbar!"); // temporären
                return 1;
            }
        }
    }
    // Reached when the backup equals the data, was loaded, or was declined by the user. In each
    // case the backup files go, so the question does not come again.
    Backup_Remove_All();
    return 0;
}

int File_Exists(const char* path) {
    return path && plat::File_Exists(path) ? 1 : 0;
}

int Copy_Text_File(const char* destination, const char* source) {
    FILE* in = plat::Fopen(source, "r");
    if (!in) return 1;
    FILE* out = plat::Fopen(destination, "w");
    if (!out) {
        std::fclose(in);
        return 1;
    }
    int c;
    while ((c = std::fgetc(in)) != EOF)
        std::fputc(c, out);
    std::fclose(in);
    return std::fclose(out) != 0 ? 1 : 0;
}

int Copy_Work_File(const char* destination_name, const char* source_name) {
    const char* d = Work_Path(destination_name);
    // The first path is copied into its own string before Work_Path is called again, so the second
    // call cannot disturb it.
    work_destination = d ? d : "";
    const char* s = Work_Path(source_name);
    work_source = s ? s : "";
    if (work_destination.empty() || work_source.empty()) return 1;
    return Copy_Text_File(work_destination.c_str(), work_source.c_str());
}
