/*
 * Carries the results of a first pass over to the second through one text file, whose blocks stand
 * behind key lines such as "IX_TLX", "#3TOTAL" or "#3STATE". The first pass begins the file empty
 * and appends to it; the second searches it from the top for each key, so the order of the blocks
 * does not matter. Where a check type runs in chunks, one process-wide full-size record collects
 * the rows for writing or hands them out after reading, which needs the chunks in order from point
 * 0. In an ordinary run the mode checks leave the file untouched. The load model is read here too,
 * and a frame sets up and clears the engine around each check type.
 */
#include "nwfiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchwinput.h"
#include "nwframe.h"
#include "vemoextr/results/nwlayer.h"
#include "vemoextr/results/nwrun.h"
#include "vemoextr/results/nwstate.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemoextr/results/vemonwfc.h"
#include "runfiles.h"
#include "vemowin/core.h"
#include "workfile.h"

namespace {
const char* const STATE_FILE = "XXUV.002";
Extr_Result* full_size = nullptr;

// A stream of the state file; one that was written is closed with its writes checked.
struct File_Closer {
    FILE* f;
    bool written = false;
    // A null f closes nothing, so an owner that has closed the stream itself must set f to null
    // first, as WriteStateTotal does.
    ~File_Closer() {
        if (f && written) Fclose_Checked(f, Work_Path(STATE_FILE));
        else if (f) std::fclose(f);
    }
};

// The state file written by this run: its temporary twin, begun anew by a first pass, to which
// the run then appends; put in place at the run's good end (runfiles.h).
FILE* Append_State() {
    return Fopen_Work_Update(STATE_FILE, "a", Run_Check_Text);
}

// Positions the stream behind the first line that equals key; 1 when found.
int find_key(FILE* f, const char* key) {
    // The whole line must equal the key, so "#1TOTAL" does not stop at "#11TOTAL". The search runs
    // from the current position and does not rewind; of two blocks with one key the first is
    // found.
    char line[256];
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        size_t len = std::strlen(line);
        while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = 0;
        // The length is taken after the line end is stripped: 254 characters and a newline fill
        // the buffer but leave len at 254, so the skip below does not swallow the next line.
        if (len == n && std::memcmp(line, key, n) == 0) return 1;
        // A longer line than the buffer: skip its rest.
        if (len == sizeof line - 1)
            for (int c = std::fgetc(f); c != EOF && c != '\n'; c = std::fgetc(f)) {}
    }
    return 0;
}
} // namespace

// Outside the first pass this answers 1 without opening anything, because a second pass still has
// to read the blocks.
int Start_State_File(int mode) {
    if (Run_Mode_Pass(mode) != 1) return 1;
    FILE* f = Fopen_Work_Result(STATE_FILE, "w", Run_Check_Text);
    if (!f) return 0;
    return Fclose_Checked(f, Work_Path(STATE_FILE));
}

// The caller provides room for five values. A count of 0 is valid, and after a -1 some values may
// already be overwritten.
int Read_Viewer_Counter_Line(FILE* f, int* values) {
    if (!find_key(f, "IX_TLX")) return -1;
    int count = 0;
    if (std::fscanf(f, " %d", &count) != 1 || count < 0 || count > 5) return -1;
    for (int i = 0; i < count; ++i)
        if (std::fscanf(f, " %d", &values[i]) != 1) return -1;
    return count;
}

std::vector<std::string> Second_Pass_Layer_Files(const std::string& id) {
    std::vector<std::string> names;
    // The path is built from id and not from the work prefix, as the main program calls this
    // before it sets the work folder.
    FILE* f = plat::Fopen(id + STATE_FILE, "r");
    if (!f) return names;
    // Kinds beyond the count keep 0: a line "2 3 4" lets A start at 3 and X at 4, while N, G and T
    // count from 0.
    int first[LAYER_KINDS] = {};
    const int count = Read_Viewer_Counter_Line(f, first);
    std::fclose(f);
    if (count < 0) return names;
    static const char kinds[] = "AXNGT"; // the order of the counter line
    const auto base = [](const std::string& path) {
        const size_t slash = path.find_last_of("/\\");
        return path.substr(slash == std::string::npos ? 0 : slash + 1);
    };
    const size_t prefix = base(id).size();
    for (const std::string& path : plat::Find_Files(id + "*.TLX")) {
        const std::string name = base(path);
        if (name.size() <= prefix) continue;
        char kind = 0;
        const int number = ViewerFileNumber(name.c_str() + prefix, &kind);
        // A kind of 0 must not reach strchr, which would find the terminator and give an index
        // behind the five letters.
        const char* k = kind ? std::strchr(kinds, kind) : nullptr;
        if (number >= 0 && k && number >= first[k - kinds]) names.push_back(path);
    }
    return names;
}

static void Report_Action_Read_Failure(void) {
    // The record that stopped the reader, with what is wrong with it (a fatal entry ends the run).
    const Loadcase_Read_Failure& f = *Last_Loadcase_Read_Failure();
    // A null section is replaced because "%s" must not be given a null pointer.
    const char* section = f.section ? f.section : "-";
    switch (f.kind) {
    case LOADCASE_READ_COUNT: Write_Verification_Error(2194, 3, "%s", section); break;
    case LOADCASE_READ_RECORD:
    case LOADCASE_READ_NAME: Write_Verification_Error(2195, 3, "%s %d", section, f.position); break;
    case LOADCASE_READ_ACTION:
        Write_Verification_Error(2196, 3, "%s %d %d %d %s", section, f.position, f.number, f.action, f.actions);
        break;
    case LOADCASE_READ_FOLDER:
        Write_Verification_Error(2197, 3, "%s %d %d %d %d", section, f.position, f.number, f.folder, f.action);
        break;
    case LOADCASE_READ_INTERNAL: Write_Verification_Error(2198, 3, "%s %d", section, f.position); break;
    default: break;
    }
    Write_Verification_Error(0, 3, "Fehler beim Lesen der Einwirkungen !!!");
}

int ReadActions(int mode) {
    int result = 0;
    if (FILE* f = Fopen_Work("XXUV.EIN", "r")) {
        Lastmodell* model = nullptr;
        // Success needs both a good read and a model; a model left by a failed read is freed
        // below.
        result = Read_Loadcase_Keywords(f, &model) && model ? 1 : 0;
        std::fclose(f);
        if (result) {
            // The new model is made current before the old one is freed, so the current model
            // never points to released memory. From here on the engine holds the new one.
            if (Lastmodell* old = Lastmodell_Set_Current(model)) Free_Lastmodell(old);
        } else if (model) {
            Free_Lastmodell(model);
        }
    }
    if (!result) {
        Report_Action_Read_Failure();
        return 0;
    }
    if (Run_Mode_Pass(mode) != 2) return result;
    // The second pass builds on the first: without its state nothing of it can be checked.
    File_Closer f{Fopen_Work(STATE_FILE, "r")};
    if (!f.f) {
        Write_Verification_Error(0, 3, "Die Zustandsdatei %s der ersten Berechnung fehlt !!!",
                                 STATE_FILE);
        return 0;
    }
    int values[5] = {};
    const int count = Read_Viewer_Counter_Line(f.f, values);
    if (count < 0) {
        Write_Verification_Error(0, 3, "Fehler beim Lesen der Zustandsdatei %s (IX_TLX) !!!",
                                 STATE_FILE);
        return 0;
    }
    if (count > 0) Set_Layer_Counters(values, count);
    return result;
}

void WriteViewerCounters(int mode) {
    if (Run_Mode_Pass(mode) != 1) return;
    File_Closer f{Append_State(), true};
    if (!f.f) return;
    int values[5] = {};
    const int n = Get_Layer_Counters(values, 5);
    // The leading newline puts the key on a line of its own even if the block before it ended
    // without one; find_key would miss it otherwise.
    std::fprintf(f.f, "\nIX_TLX\n%d", n);
    for (int i = 0; i < n; ++i) std::fprintf(f.f, " %d", values[i]);
    std::fputc('\n', f.f);
}

const char* Collective_File_Name(int mode, int type) {
    // The buffer is shared by all calls, so a name holds only until the next one. Type 3 gives
    // "lzr3.xtr" in the second pass and "lkr3.xtr" in the others.
    static char name[32];
    std::snprintf(name, sizeof name, Run_Mode_Pass(mode) == 2 ? "lzr%d.xtr" : "lkr%d.xtr", type);
    return name;
}

int WriteStateTotal(const Extr_Result* r, int n) {
    File_Closer f{Append_State(), true};
    if (!f.f || !r) return 0;
    // Block layout: key line, then has_data, points and components, one line of values per point,
    // the flags ten to a line and a closing 0. ReadStateTotal depends on this order.
    bool ok = std::fprintf(f.f, "\n#%dTOTAL\n%d %d %d\n", n, r->has_data, r->points,
                           r->components) > 0;
    if (r->has_data && r->points > 0 && r->components > 0) {
        for (int i = 0; ok && i < r->points; ++i) {
            const double* row = r->values + size_t(i) * size_t(r->stride);
            // Only the components are written, not the rest of the stride. Six decimals mean that
            // the second pass works with values rounded to seven significant digits.
            for (int j = 0; ok && j < r->components; ++j) ok = std::fprintf(f.f, " %.6e", row[j]) > 0;
            ok = ok && std::fputc('\n', f.f) != EOF;
        }
        for (int i = 0; ok && i < r->points; ++i) {
            ok = std::fprintf(f.f, " %d", r->flags ? r->flags[i] : 0) > 0;
            if (ok && (i + 1) % 10 == 0) ok = std::fputc('\n', f.f) != EOF;
        }
        // Ends a flag line that is not full: 23 points give lines of 10, 10 and 3, while after 20
        // points the loop has already written the newline.
        if (ok && r->points % 10 != 0) ok = std::fputc('\n', f.f) != EOF;
    }
    ok = ok && std::fputs("0\n", f.f) >= 0;
    // The close comes before the test of ok, so the stream is closed after a failed write as well,
    // and an error on closing still turns the answer to 0.
    ok = Fclose_Checked(f.f, Work_Path(STATE_FILE)) && ok;
    f.f = nullptr;
    return ok ? 1 : 0;
}

int ReadStateTotal(Extr_Result* r, int n) {
    File_Closer f{Fopen_Work(STATE_FILE, "r")};
    if (!f.f || !r) return 0;
    // A record without points has nothing to take, so a missing block is no failure for it.
    if (r->points <= 0) return 1;
    char key[32];
    std::snprintf(key, sizeof key, "#%dTOTAL", n);
    if (!find_key(f.f, key)) return 0;
    int flag = 0, rows = 0, width = 0;
    if (std::fscanf(f.f, " %d%d%d", &flag, &rows, &width) != 3) return 0;
    if (flag && rows > 0 && width > 0) {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < width; ++j) {
                double v = 0;
                // a value that is no finite number is a damaged state, read as none
                if (std::fscanf(f.f, " %lf", &v) != 1 || !std::isfinite(v)) return 0;
                // Values outside the record are read but dropped, since the flags follow only
                // after the last of them. A block of 10 rows by 6 read into a record of 8 by 4
                // loses rows 8 and 9 and columns 4 and 5.
                if (i < r->points && j < r->components) r->values[size_t(i) * size_t(r->stride) + size_t(j)] = v;
            }
        for (int i = 0; i < rows; ++i) {
            int m = 0;
            if (std::fscanf(f.f, " %i", &m) != 1) return 0;
            if (i < r->points && r->flags) r->flags[i] = m;
        }
        if (r->sources) {
            int closing = 0;
            if (std::fscanf(f.f, " %d", &closing) != 1) return 0;
        }
    }
    // A record that already has data keeps its mark; callers that want the mark of the block clear
    // it first.
    if (!r->has_data) r->has_data = flag;
    return 1;
}

int Copy_Result_Rows(const Extr_Result* s, int a, Extr_Result* t, int b, int count) {
    if (!s || !t || !s->has_data) return 1;
    a = std::max(a, 0);
    b = std::max(b, 0);
    // Limits the copy to what both records hold: 30 rows sent to row 90 of a target of 100 points
    // become 10. A count of 0 or less copies nothing and leaves has_data as it was.
    count = std::min({count, t->points - b, s->points - a});
    if (count > 0) {
        const int w = std::min(s->components, t->components);
        for (int i = 0; i < count; ++i) {
            const double* from = s->values + size_t(a + i) * size_t(s->stride);
            double* to = t->values + size_t(b + i) * size_t(t->stride);
            std::copy(from, from + w, to);
            if (s->flags && t->flags) t->flags[b + i] = s->flags[a + i];
        }
        if (!t->has_data) t->has_data = 1;
    }
    return 1;
}

void Discard_Full_Size_Record(void) {
    if (full_size) Free_Extr_Result(full_size);
    full_size = nullptr;
}

int ReadTotalForChunk(Extr_Result* r, int mode, int n, int points, int first) {
    if (Run_Mode_Pass(mode) != 2 || n == 0 || !r) return 1;
    // A record that covers all points is the whole run in one chunk and is read directly.
    if (r->points >= points) return ReadStateTotal(r, n);
    // The first chunk loads the complete total; later chunks only cut their rows from it, so they
    // depend on the call with first 0.
    if (first == 0) {
        Discard_Full_Size_Record();
        full_size = New_Extr_Result(points, r->components);
        if (!full_size) return 0;
        full_size->has_data = 0;
        if (!ReadStateTotal(full_size, n)) return 0;
    }
    if (!full_size) return 0;
    return Copy_Result_Rows(full_size, first, r, 0, r->points);
}

int WriteTotalForChunk(Extr_Result* r, int mode, int n, int points, int first) {
    int result = 1;
    if (Run_Mode_Pass(mode) == 1 && r && n != 0) {
        if (r->points >= points) {
            result = WriteStateTotal(r, n);
        } else {
            if (first == 0) {
                Discard_Full_Size_Record();
                full_size = New_Extr_Result(points, r->components);
                // Cleared so that the total counts as filled only once a chunk with data has been
                // copied in.
                if (full_size) full_size->has_data = 0;
            }
            if (!full_size) {
                result = 0;
            } else {
                Copy_Result_Rows(r, 0, full_size, first, r->points);
                // The chunk that reaches the last point writes the block: with 100 points in
                // chunks of 34, the one from 68 holds 32 rows and ends at 100.
                if (first + r->points >= points) {
                    result = WriteStateTotal(full_size, n);
                    Discard_Full_Size_Record();
                }
            }
        }
    }
    // Done in every pass and for each chunk, whatever became of the total.
    if (r) Write_Engine_Results_If_Any(r);
    return result;
}

int ReadStateBlock(int mode, int points, int width, int n) {
    Free_Point_State();
    // The point state is allocated in every pass; only a second pass with a block number goes on
    // to fill it from the file.
    const int allocated = Alloc_Point_State(points, width);
    if (n == 0 || Run_Mode_Pass(mode) != 2 || !allocated) return allocated;
    File_Closer f{Fopen_Work(STATE_FILE, "r")};
    if (!f.f) return 0;
    char key[32];
    std::snprintf(key, sizeof key, "#%dSTATE", n);
    if (!find_key(f.f, key)) return 0;
    return Read_Point_State(f.f);
}

int WriteStateBlock(int mode, int n) {
    if (Run_Mode_Pass(mode) != 1 || n == 0) return 1;
    File_Closer f{Append_State(), true};
    if (!f.f) return 0;
    std::fprintf(f.f, "\n#%dSTATE\n", n);
    return Write_Point_State(f.f);
}

int Restore_Counters_Once(void) {
    // Never set back, so the final files are started once per process and not once per check type.
    static bool first = true;
    const int result = Start_Layer_Counters(first ? 1 : 0);
    first = false;
    return result;
}

void Run_Check_Type_Frame(int mode, int flag_word, void (*driver)(void)) {
    // Read before the flag word is replaced, so that the frame can put it back; the run mode, in
    // contrast, stays set after the frame.
    const int saved = Get_Value_File_Flags();
    Set_Frame_Run_Mode(mode);
    Free_System_Data();
    Set_Value_File_Flags(flag_word);
    Restore_Counters_Once();
    if (driver) driver();
    Set_Value_File_Flags(saved);
    Free_System_Data();
}
