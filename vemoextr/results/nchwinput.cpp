/*
 * Builds the load model and the set of verifications from the keyword sections of an input stream.
 * The load model comes first: actions, then load-case folders, then load cases, where later
 * sections look up by number what earlier ones made. The verifications are read against that
 * finished model, as their rows name its actions and load cases. Reading runs strictly forward,
 * with the counts in the file deciding how many records follow, so a reader that takes one record
 * too few or too many puts everything behind it out of step. A failed read prints a message and
 * returns false up to the entry function, which releases what was half built.
 */
#include "vemoextr/results/nchwinput.h"

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "qrnparam.h"
#include "qrnstream.h"
#include "vemowin/ui.h"
#include "workfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A quoted name, trimmed of trailing blanks (empty without opening quote); -1 when its closing
// quote is not on its record: a record cut in the name, whose reading would run on into the
// records behind it.
int read_name(FILE* stream, char name[100]) {
    // Without an opening quote the name stays empty and 0 comes back, which callers accept as a
    // nameless record; only a negative result is an error to them.
    name[0] = 0;
    std::string text;
    bool closed = false;
    if (qrn::Read_Enclosed(stream, '\'', '\'', text, qrn::Skip::WhiteSpace, false, &closed) < 0)
        return 0;
    if (!closed || text.find('\n') != std::string::npos) return -1;
    // The buffer takes 99 characters and the terminating zero. A name of 120 characters has
    // already been read from the stream in full, so the cut loses text but not the reading
    // position.
    const size_t n = std::min<size_t>(text.size(), 99);
    std::memcpy(name, text.data(), n);
    name[n] = 0;
    Trim_String(name, 2);
    // This is the length before trimming, so it can exceed the length of the string in name.
    return int(n);
}

// The blank in the format also skips line ends: a record with too few numbers goes on with the
// next record instead of failing there.
bool read_ints(FILE* stream, int* values, int n) {
    for (int i = 0; i < n; i++)
        if (std::fscanf(stream, " %d", &values[i]) != 1) return false;
    return true;
}

// The next word of the stream as a whole number: a word that only begins with one (-0.5, 3x)
// is no number, where " %d" would take its first digits and leave the rest for the next read.
bool read_whole(FILE* stream, int* value, char word[32]) {
    // Emptied first so that the caller can print the word even when the stream has ended and
    // nothing was read.
    word[0] = 0;
    // The word stops before a slash, so "0/" gives "0" and leaves the "/" for end_record to find.
    if (std::fscanf(stream, " %31[^ \t\r\n/]", word) != 1) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(word, &end, 10);
    // The end pointer must stand on the terminating zero: "3x" stops at the x and is refused.
    // errno catches numbers beyond long, the two comparisons those beyond int where long is wider.
    if (end == word || *end != 0 || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
    *value = int(v);
    return true;
}

// Factors are single-precision numbers of the file, widened; anything but a finite number is
// refused, as it would spoil every superposition it enters.
bool read_factors(FILE* stream, double* values, int n) {
    for (int i = 0; i < n; i++) {
        float f;
        // The finite test is needed because %f also accepts words such as "nan" and "inf".
        if (std::fscanf(stream, " %f", &f) != 1 || !std::isfinite(f)) return false;
        values[i] = double(f);
    }
    return true;
}

// The rest of the record of a block's end number: its terminator "/" behind blanks, the record
// consumed. Without it the block was cut inside its end record.
bool end_record(FILE* stream) {
    // Line ends are not among the skipped blanks, so the slash has to stand on the same record as
    // the 0: "0 /" is terminated, a 0 with the slash on the next line is not.
    int c = std::fgetc(stream);
    while (c == ' ' || c == '\t' || c == '\r')
        c = std::fgetc(stream);
    const bool terminated = c == '/';
    // The record is consumed in either case, and the end of the stream ends the loop as well.
    while (c != EOF && c != '\n')
        c = std::fgetc(stream);
    return terminated;
}

// Type 1 gives kind 30, type 2 gives 1000 and any other type gives 1. Load cases use a different
// mapping, in read_load_case; the two agree for types 0 and 1 but not for 2.
int folder_kind(int type) { return type == 1 ? 30 : type == 2 ? 1000 : 1; }

// Describes the latest failed read of a load model. Read_Loadcase_Keywords blanks it at its start,
// so after a successful read no older failure remains in it.
Loadcase_Read_Failure last_failure{};

// Notes why the load model could not be read: the section, the record's position in it, what is
// wrong, the number it names and, for a missing action, the numbers the model has.
void note_failure(int kind, const char* section, int position, int number = 0, int action = 0,
                  const Lastmodell* model = nullptr) {
    // The whole record is reset, including fields that are no parameter here. A caller that adds
    // one of those, as read_load_case does with the folder, must set it after this call.
    last_failure = Loadcase_Read_Failure{};
    last_failure.kind = kind;
    last_failure.section = section;
    last_failure.position = position;
    last_failure.number = number;
    last_failure.action = action;
    std::string list;
    // Builds a list such as "1,2,7" of the action numbers. Without a model, or with a model that
    // has no actions, the text becomes "-"; a list too long for the field is cut by snprintf.
    for (int i = 0; model && i < Lastmodell_Get_Einwirkung_Count(model); i++)
        if (const Einwirkung* a = Lastmodell_Get_Einwirkung(model, i))
            list += (list.empty() ? "" : ",") + std::to_string(a->header.id);
    std::snprintf(last_failure.actions, sizeof last_failure.actions, "%s", list.empty() ? "-" : list.c_str());
}

// One load-case record of LOADCASES or ADDLOADS; false after a message.
bool read_load_case(FILE* stream, Lastmodell* model, const char* section, int position,
                    bool with_folder, int* running) {
    int v[4];
    char name[100];
    if (!read_ints(stream, v, 4)) {
        PrintMessage("Lesefehler: %d. Lastfall.", position);
        note_failure(LOADCASE_READ_RECORD, section, position);
        return false;
    }
    if (read_name(stream, name) < 0) {
        PrintMessage("Lesefehler: %d. Lastfall: Name nicht abgeschlossen.", position);
        note_failure(LOADCASE_READ_NAME, section, position, v[0]);
        return false;
    }
    // The folder number stands in the record only when the LOADBOXES section announced folders.
    // Reading it without them would take a number from the next record.
    int folder_number = 0;
    if (with_folder && std::fscanf(stream, " %d", &folder_number) != 1) {
        PrintMessage("Lesefehler: %d. Lastfall: Lastfallgruppe.", position);
        note_failure(LOADCASE_READ_RECORD, section, position, v[0]);
        return false;
    }
    Skip_Line(stream);
    const int number = v[0], type = v[1], action_number = v[2];
    // A negative action number passes over the record without using up a running number, while 0
    // uses one up. With running at 4, a record with action -1 leaves 4, one with action 0 makes it
    // 5, and the next load case made gets 6.
    if (action_number < 0) return true;
    if (action_number == 0) {
        ++*running; // a load case without action keeps its place in the numbering
        return true;
    }
    Einwirkung* action = Lastmodell_Find_Einwirkung(model, action_number);
    if (!action) {
        PrintMessage("Fehler: %d. Lastfall: Einwirkung %d existiert nicht.", position,
                     action_number);
        note_failure(LOADCASE_READ_ACTION, section, position, number, action_number, model);
        return false;
    }
    Lastfallgruppe* folder = nullptr;
    // A folder number of 0 or less puts the load case directly under its action.
    if (folder_number > 0) {
        // The folder is sought within the load case's own action, so a number that belongs to a
        // folder of another action counts as not existing.
        folder = Einwirkung_Find_Lastfallgruppe_By_Number(action, folder_number);
        if (!folder) {
            PrintMessage("Fehler: %d. Lastfall: %d. Lastfallgruppe in Einwirkung %d existiert "
                         "nicht.",
                         position, folder_number, action_number);
            note_failure(LOADCASE_READ_FOLDER, section, position, number, action_number);
            // Set after note_failure, which would clear it again.
            last_failure.folder = folder_number;
            return false;
        }
    }
    // Type 0 becomes kind 1, and the others are shifted by 29: type 1 gives 30, type 2 gives 31.
    const int kind = type == 0 ? 1 : type + 29;
    ++*running;
    if (!Einwirkung_New_Lastfall(action, kind, number, *running, name, kind, nullptr, folder)) {
        PrintMessage("Interner Fehler: %d. Lastfall.", position);
        note_failure(LOADCASE_READ_INTERNAL, section, position, number);
        return false;
    }
    return true;
}

// Each section that is not found is passed over, so a stream without any of them gives an empty
// model and still succeeds. The order must stay: folders and load cases look up actions, and load
// cases look up folders.
bool read_model(FILE* stream, Lastmodell* model) {
    if (Seek_Line(stream, "EINWIRK", 1)) {
        int count;
        if (std::fscanf(stream, " %d", &count) != 1) {
            PrintMessage("Lesefehler: Anzahl Einwirkungen.");
            note_failure(LOADCASE_READ_COUNT, "EINWIRK", 0);
            return false;
        }
        Skip_Line(stream);
        for (int i = 1; i <= count; i++) {
            int v[4];
            char name[100];
            if (!read_ints(stream, v, 4)) {
                PrintMessage("Lesefehler: %d. Einwirkung.", i);
                note_failure(LOADCASE_READ_RECORD, "EINWIRK", i);
                return false;
            }
            if (read_name(stream, name) < 0) {
                PrintMessage("Lesefehler: %d. Einwirkung: Name nicht abgeschlossen.", i);
                note_failure(LOADCASE_READ_NAME, "EINWIRK", i, v[0]);
                return false;
            }
            // Any nonzero second number counts as variable: 0 hands on the pair 0 and 1, while 1
            // or 3 hands on 1 and 2.
            const bool variable = v[1] != 0;
            Einwirkung* a = Lastmodell_New_Einwirkung(model, variable ? 1 : 0, variable ? 2 : 1,
                                                      1, v[0], i, name, 0, nullptr);
            if (!a) {
                PrintMessage("Interner Fehler: %d. Einwirkung.", i);
                note_failure(LOADCASE_READ_INTERNAL, "EINWIRK", i, v[0]);
                return false;
            }
            // The settings are the rest of the record line.
            int s[5];
            if (!Read_Int_Line(stream, s, 5)) {
                PrintMessage("Lesefehler: %d. Einwirkung.", i);
                note_failure(LOADCASE_READ_RECORD, "EINWIRK", i, v[0]);
                return false;
            }
            // The other four settings count only when the first one is 1; otherwise the action
            // keeps the values it was created with. All five are read in both cases, which brings
            // the stream to the next record.
            if (s[0] == 1) {
                a->flags = s[4];
                a->category = s[1];
                a->subcategory = s[2];
                a->duration = s[3];
            }
        }
    }
    int folders = 0;
    if (Seek_Line(stream, "LOADBOXES", 1)) {
        if (std::fscanf(stream, " %d", &folders) != 1) {
            PrintMessage("Lesefehler: Anzahl Lastfallgruppen.");
            note_failure(LOADCASE_READ_COUNT, "LOADBOXES", 0);
            return false;
        }
        Skip_Line(stream);
        // A negative count is raised to 0 before the conversion to size_t, where it would become a
        // huge size. Both vectors are indexed by the folder's position less one.
        std::vector<int> enclosing(size_t(std::max(folders, 0)), 0);
        std::vector<Lastfallgruppe*> made(enclosing.size(), nullptr);
        for (int i = 1; i <= folders; i++) {
            int v[4];
            char name[100];
            if (!read_ints(stream, v, 4)) {
                PrintMessage("Lesefehler: %d. Lastfallgruppe.", i);
                note_failure(LOADCASE_READ_RECORD, "LOADBOXES", i);
                return false;
            }
            if (read_name(stream, name) < 0) {
                PrintMessage("Lesefehler: %d. Lastfallgruppe: Name nicht abgeschlossen.", i);
                note_failure(LOADCASE_READ_NAME, "LOADBOXES", i, v[1]);
                return false;
            }
            Skip_Line(stream);
            // The third number of the record names the action that is to hold the folder.
            Einwirkung* action = Lastmodell_Find_Einwirkung(model, v[2]);
            if (!action) {
                PrintMessage("Fehler: %d. Lastfallgruppe: Einwirkung %d existiert nicht.", i,
                             v[2]);
                note_failure(LOADCASE_READ_ACTION, "LOADBOXES", i, i, v[2], model);
                return false;
            }
            // A folder is named by its position in the section; the second number is its
            // bridge sub-type, the fourth the position of its enclosing folder.
            const int kind = folder_kind(v[0]);
            made[size_t(i - 1)] = Einwirkung_New_Lastfallgruppe(action, kind, v[1], i, i, name,
                                                                kind, nullptr, nullptr);
            if (!made[size_t(i - 1)]) {
                PrintMessage("Interner Fehler: %d. Lastfallgruppe.", i);
                note_failure(LOADCASE_READ_INTERNAL, "LOADBOXES", i, i);
                return false;
            }
            enclosing[size_t(i - 1)] = v[3];
        }
        // Linking waits until all folders exist, because a folder may name one further down:
        // folder 1 can have 3 as its enclosing folder.
        for (Lastfallgruppe* f : made)
            Link_Alternative_Folder(f, nullptr, enclosing.data());
    }
    if (Seek_Line(stream, "LOADCASES", 1)) {
        int count;
        if (std::fscanf(stream, " %d", &count) != 1) {
            PrintMessage("Lesefehler: Anzahl Lastf\x84lle."); // Lastfälle
            note_failure(LOADCASE_READ_COUNT, "LOADCASES", 0);
            return false;
        }
        Skip_Line(stream);
        // One running number serves LOADCASES and ADDLOADS together. After three numbered load
        // cases the first additional one gets 4.
        int running = 0;
        for (int i = 1; i <= count; i++)
            if (!read_load_case(stream, model, "LOADCASES", i, folders > 0, &running)) return false;
        // Sought only inside the branch of LOADCASES, so additional load cases are read only when
        // that section is there.
        if (Seek_Line(stream, "ADDLOADS", 1)) {
            int more;
            if (std::fscanf(stream, " %d", &more) != 1) {
                // The message names the position behind the regular load cases: with a count of 3
                // it speaks of load case 4.
                PrintMessage("Lesefehler: %d. Lastfall: %s.", std::max(count, 0) + 1, "ADDLOADS");
                note_failure(LOADCASE_READ_COUNT, "ADDLOADS", 0);
                return false;
            }
            Skip_Line(stream);
            for (int i = 1; i <= more; i++)
                if (!read_load_case(stream, model, "ADDLOADS", i, folders > 0, &running)) return false;
        }
    }
    return true;
}

// ---- #NACHWEISE ----

struct Counters {
    // These are the highest running numbers given out so far in one block. They run across the
    // verifications and do not start again with each one; copying the struct is enough to go back
    // to an earlier state.
    int verifications = 0;
    int extremisations = 0;
    int sub_extremisations = 0;
    int collectives_plain = 0;
    int collectives_series = 0;
};

// The state that one call of Read_Nachweise_Block passes down to its readers. The pointers are
// borrowed and need to last only for that call. A null types accepts objects of every type, and
// bit 1 of flags marks all objects of each verification.
struct Reader {
    FILE* stream;
    Lastmodell* model;
    Nwdata_Kind_Callback kind;
    const int* types;
    int type_count;
    int flags;
    Counters counters;
};

// Translates the option bits of the file into a type whose low four bits tell what the rows name:
// 1 for actions, 2 for load cases. Any bit beyond 0x10, 0x100 and 0x200 selects actions, so 0x10
// gives 0x10002 and 0x11 gives 0x10001.
int rule_type(int options) {
    int type = 0;
    if (options & 0x10) type |= 0x10000;
    if (options & 0x100) type |= NCHW_OPTION_20;
    if (options & 0x200) type |= NCHW_OPTION_21;
    return type | ((options & ~0x310) ? 1 : 2);
}

// Differs from rule_type in bit 0x10, which has no meaning of its own here and so counts among the
// other bits: options 0x10 give type 1, rows of actions, where an extremisation would get rows of
// load cases.
int collective_type(int options) {
    int type = 0;
    if (options & 0x100) type |= NCHW_OPTION_20;
    if (options & 0x200) type |= NCHW_OPTION_21;
    return type | ((options & ~0x300) ? 1 : 2);
}

bool read_value_block(FILE* stream, QRNValueBlock* values) {
    QRNValues_Free(values);
    if (!QRNValues_Read_Selected(stream, 10, 10, 0, values, 0)) return false;
    Skip_Line(stream);
    return true;
}

// The row lines of an extremisation or sub-extremisation; texts name the owner for messages.
bool read_rule_rows(Reader& r, Extremierung* rule, int rows, bool actions, int nw,
                    const char* owner, int owner_number, int sub) {
    char what[96];
    if (sub > 0)
        std::snprintf(what, sizeof what, "Nachweis %d: Extremierung %d, Unterextremierung %d", nw,
                      owner_number, sub);
    else
        std::snprintf(what, sizeof what, "Nachweis %d: Extremierung %d", nw, owner_number);
    // A row count of 0 or less reads nothing and succeeds.
    for (int k = 0; k < rows; k++) {
        int ref;
        double f[4];
        if (std::fscanf(r.stream, " %d", &ref) != 1 || !read_factors(r.stream, f, 4)) {
            PrintMessage("Lesefehler: %s.", owner);
            return false;
        }
        Skip_Line(r.stream);
        // The cast drops the type of the object, so the row kind passed to Extremierung_Add_Row
        // must come from the same flag as this lookup.
        void* object = actions ? static_cast<void*>(Lastmodell_Find_Einwirkung(r.model, ref))
                               : static_cast<void*>(Lastmodell_Find_Lastfall(r.model, ref));
        if (!object) {
            PrintMessage("Fehler: %s: %s %d existiert nicht.", what,
                         actions ? "Einwirkung" : "Lastfall", ref);
            return false;
        }
        // The four factors are handed over in the reverse of their file order: a row with the
        // factors 1 2 3 4 passes 4, 3, 2, 1.
        if (!Extremierung_Add_Row(rule, actions ? NCHW_ROW_ACTION : NCHW_ROW_LOAD_CASE, object,
                                  f[3], f[2], f[1], f[0])) {
            PrintMessage("Interner Fehler: %s: %d. Zeile", what, k + 1);
            return false;
        }
    }
    return true;
}

// Reads for each extremisation its head line, an optional value block, optional sub-extremisations
// and last its own rows. The running number is the count from earlier verifications plus e: after
// a verification with two extremisations the next one starts at 3.
bool read_extremisations(Reader& r, Nachweis* v, int count) {
    const int nw = v->header.id;
    for (int e = 1; e <= count; e++) {
        int h[3], sub_flags = 0;
        char name[100];
        char where[64];
        std::snprintf(where, sizeof where, "Nachweis %d: %d. Extremierung", nw, e);
        if (!read_ints(r.stream, h, 3)) {
            PrintMessage("Lesefehler: %s.", where);
            return false;
        }
        if (read_name(r.stream, name) < 0) {
            PrintMessage("Lesefehler: %s.", where);
            return false;
        }
        // The result is not tested, so a head line may end after the name. Bit 1 announces a value
        // block, bit 2 sub-extremisations, in this order in the stream.
        Read_Int_Line(r.stream, &sub_flags, 1);
        const int type = rule_type(h[1]);
        Extremierung* rule = Nachweis_New_Extremierung(
            v, type, h[0], r.counters.extremisations + e, name);
        if (!rule) {
            PrintMessage("Interner Fehler: %s.", where);
            return false;
        }
        rule->owner = v;
        if ((sub_flags & 1) && !read_value_block(r.stream, &rule->values)) {
            PrintMessage("Lesefehler: %s.", where);
            return false;
        }
        if (sub_flags & 2) {
            int subs = 0;
            if (!Read_Int_Line(r.stream, &subs, 1)) {
                PrintMessage("Lesefehler: Nachweis %d: Extremierung %d.", nw, h[0]);
                return false;
            }
            for (int s = 1; s <= subs; s++) {
                int sh[3], sflags = 0;
                char sname[100];
                if (!read_ints(r.stream, sh, 3)) {
                    PrintMessage("Lesefehler: Nachweis %d: Extremierung %d, %d. "
                                 "Unterextremierung.",
                                 nw, h[0], s);
                    return false;
                }
                if (read_name(r.stream, sname) < 0) {
                    PrintMessage("Lesefehler: Nachweis %d: Extremierung %d, %d. "
                                 "Unterextremierung.",
                                 nw, h[0], s);
                    return false;
                }
                Read_Int_Line(r.stream, &sflags, 1);
                const int stype = rule_type(sh[1]);
                // Sub-extremisations are numbered in a series of their own from 1000001, apart
                // from the extremisations, which count from 1.
                Extremierung* sub = New_Extremierung(
                    stype, sh[0], 1000001 + r.counters.sub_extremisations, sname);
                // Until it is added to its rule the sub-extremisation has no other holder and must
                // be released here. Failures further down leave it attached to the rule and must
                // not free it.
                if (!sub || !Extremierung_Add_Unter(rule, sub)) {
                    Free_Extremierung(sub);
                    PrintMessage("Interner Fehler: Nachweis %d: Extremierung %d, "
                                 "Unterextremierung %d.",
                                 nw, h[0], sh[0]);
                    return false;
                }
                r.counters.sub_extremisations++;
                sub->owner = v;
                char owner[96];
                std::snprintf(owner, sizeof owner,
                              "Nachweis %d: Extremierung %d, Unterextremierung %d", nw, h[0],
                              sh[0]);
                if ((sflags & 1) && !read_value_block(r.stream, &sub->values)) {
                    PrintMessage("Lesefehler: %s.", owner);
                    return false;
                }
                // The sub-extremisation's own type decides what its rows name, so it may list load
                // cases under a rule that lists actions.
                if (!read_rule_rows(r, sub, sh[2], (stype & 0xF) == 1, nw, owner, h[0], sh[0]))
                    return false;
            }
        }
        // When the head line announced extra data, one more record is passed over before the rows;
        // with flags of 0 the rows follow the head line directly.
        if (sub_flags != 0) Skip_Line(r.stream);
        if (!read_rule_rows(r, rule, h[2], (type & 0xF) == 1, nw, where, h[0], 0)) return false;
    }
    // Raised only after the loop, as the running numbers inside it already add e. Raising it per
    // extremisation as well would count each one twice.
    r.counters.extremisations += count;
    return true;
}

// The collective counter of the verification's kind: the 1000000-series when its main
// descriptor gets load-case values without a combine function of its own.
int& collective_counter(Reader& r, const Nwdata* d) {
    // Without a descriptor or its parameters the plain counter is used. The reference returned
    // leads into the reader, so an increment by the caller carries over to the next verification.
    const bool series = d && d->param && d->param->get_result && !d->param->get_result->combine;
    return series ? r.counters.collectives_series : r.counters.collectives_plain;
}

int collective_base(Reader& r, const Nwdata* d) {
    // The base is derived from the counter actually chosen, which keeps number and counter in the
    // same series: the first collective gets 1 in the plain series and 1000001 in the other.
    return &collective_counter(r, d) == &r.counters.collectives_series ? 1000000 : 0;
}

bool read_collectives(Reader& r, Nachweis* v, int count) {
    const int nw = v->header.id;
    const Nwdata* d = Nachweis_Get_Nwdata(v);
    int& counter = collective_counter(r, d);
    const int base = collective_base(r, d);
    for (int c = 1; c <= count; c++) {
        int h[3], sub_flags = 0;
        char name[100];
        if (!read_ints(r.stream, h, 3)) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektiv.", nw, c);
            return false;
        }
        if (read_name(r.stream, name) < 0) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektiv.", nw, c);
            return false;
        }
        Read_Int_Line(r.stream, &sub_flags, 1);
        const int type = collective_type(h[1]);
        Lastkollektiv* lk = Nachweis_New_Lastkollektiv(v, type, h[0], base + counter + 1, name);
        if (!lk) {
            PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d.", nw, h[0]);
            return false;
        }
        counter++;
        lk->owner = v;
        if ((sub_flags & 1) && !read_value_block(r.stream, &lk->values)) {
            PrintMessage("Lesefehler: Nachweis %d: Lastkollektiv %d.", nw, h[0]);
            return false;
        }
        // As with extremisations, extra data is followed by one more record before the rows.
        if (sub_flags != 0) Skip_Line(r.stream);
        const bool actions = (type & 0xF) == 1;
        for (int k = 0; k < h[2]; k++) {
            int ref;
            double g[2];
            if (std::fscanf(r.stream, " %d", &ref) != 1 || !read_factors(r.stream, g, 2)) {
                PrintMessage("Lesefehler: Nachweis %d: Lastkollektiv %d.", nw, h[0]);
                return false;
            }
            // The record is consumed before the object is looked up, so a row that is left out
            // further down leaves the stream at the next row.
            Skip_Line(r.stream);
            void* object = nullptr;
            if (actions) {
                object = Lastmodell_Find_Einwirkung(r.model, ref);
            } else if (ref < 0) {
                // A negative number names an imperfection; without it the row is left out,
                // and said so.
                object = Lastmodell_Find_Lastfall(r.model, Make_Internal_Number(-ref));
                if (!object) {
                    PrintMessage("Warnung: Nachweis %d: Lastkollektiv %d: Imperfektion %d "
                                 "existiert nicht, die Zeile bleibt unber\x81"
                                 "cksichtigt.", // unberücksichtigt
                                 nw, h[0], -ref);
                    continue;
                }
            } else {
                object = Lastmodell_Find_Lastfall(r.model, ref);
            }
            if (!object) {
                PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: %s %d existiert nicht.", nw,
                             h[0], actions ? "Einwirkung" : "Lastfall", ref);
                return false;
            }
            // The two factors go over in reverse file order, as for extremisation rows.
            if (!Lastkollektiv_Add_Row(lk, actions ? NCHW_ROW_ACTION : NCHW_ROW_LOAD_CASE, object,
                                       g[1], g[0])) {
                PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", nw,
                             h[0], k + 1);
                return false;
            }
        }
    }
    return true;
}

// Groups draw on the same counter as the verification's single collectives and therefore have to
// be read after them.
bool read_groups(Reader& r, Nachweis* v, int count) {
    const int nw = v->header.id;
    const Nwdata* d = Nachweis_Get_Nwdata(v);
    int& counter = collective_counter(r, d);
    const int base = collective_base(r, d);
    for (int g = 1; g <= count; g++) {
        int h[3];
        char name[100];
        if (!read_ints(r.stream, h, 3)) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", nw, g);
            return false;
        }
        if (read_name(r.stream, name) < 0) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", nw, g);
            return false;
        }
        Skip_Line(r.stream);
        // The calculation input carries its collective groups in the list form (kind 0), the
        // generation rules already evaluated; any other kind would read the lines behind it
        // as its own data.
        if (h[2] != 0) {
            PrintMessage("Lesefehler: Nachweis %d: Lastkollektivgruppe \"%d %d %d '%s'\": die "
                         "Art %d steht nicht in der Berechnungseingabe.",
                         nw, h[0], h[1], h[2], name, h[2]);
            return false;
        }
        Lastkollektivgruppe* group =
            Nachweis_New_LkGruppe(v, 0, h[0], base + counter + 1, name, h[2], nullptr);
        // A group without a kind is taken out of the verification before it is freed; otherwise
        // the verification, which the caller releases after this failure, would still hold it.
        if (!group || !group->kind) {
            if (group) {
                Nachweis_Remove_LkGruppe(v, group);
                Free_LkGruppe(group);
            }
            PrintMessage("Interner Fehler: Nachweis %d: Lastkollektivgruppe %d.", nw, h[0]);
            return false;
        }
        group->owner = v;
        if (group->kind->read) {
            // Data the group already got at its creation is released before the data read from the
            // stream takes its place.
            if (group->kind_data && group->kind->free) group->kind->free(group->kind_data, group->kind);
            group->kind_data = group->kind->read(r.stream, group, r.model);
            // A group whose data cannot be read would leave the stream in the middle of it:
            // the block ends here.
            if (!group->kind_data) {
                PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", nw, g);
                return false;
            }
        }
        // The counter grows by the collectives in the group, not by one per group. With the
        // counter at 4, a group of three collectives gets number 5 and the next group 8; an empty
        // group uses up no number.
        counter += std::max(LkGruppe_Get_Lastkollektiv_Count(group), 0);
    }
    return true;
}

// A null list accepts every type, but a list with a count of 0 accepts none.
bool type_accepted(const Reader& r, int type) {
    if (!r.types) return true;
    for (int i = 0; i < r.type_count; i++)
        if (r.types[i] == type) return true;
    return false;
}

// Reads one verification after its number; none after a message (the reader frees it).
bool read_verification(Reader& r, Nachweis** out, int number, int running) {
    int h[4];
    char name[100];
    if (!read_ints(r.stream, h, 4)) {
        PrintMessage("Lesefehler: Nachweis %d.", number);
        return false;
    }
    if (read_name(r.stream, name) < 0) {
        PrintMessage("Lesefehler: Nachweis %d.", number);
        return false;
    }
    // The number of groups is optional at the end of the head line and stays 0 when nothing
    // follows the name.
    int groups = 0;
    Read_Int_Line(r.stream, &groups, 1);
    const int kind_id = h[0], ne = h[1], nl = h[2], no = h[3];
    Nwdata* d = New_Nwdata(kind_id, 10, 10, r.kind);
    // The bits record which parts the verification has: two extremisations, no collectives and one
    // group give 1 + 4 = 5.
    const int type = (ne > 0 ? 1 : 0) | (nl > 0 ? 2 : 0) | (groups > 0 ? 4 : 0);
    Nachweis* v = d ? New_Nachweis(type, number, running, name, kind_id, d) : nullptr;
    if (!v) {
        // Without a verification the descriptor belongs to nobody and is released here; once
        // New_Nachweis has succeeded it is reached through the verification.
        Free_Nwdata(d);
        PrintMessage("Interner Fehler: Nachweis %d.", number);
        return false;
    }
    *out = v;
    // The verification already stands in *out at this point, so the failures from here on only
    // return and leave the release to the caller.
    if (!Read_Double_Line(r.stream, d->reals, 10) || !Read_Int_Line(r.stream, d->ints, 10)) {
        PrintMessage("Lesefehler: Nachweis %d: Nachweisparameter.", number);
        return false;
    }
    // The order is that of the stream, and the first failure keeps the later readers from running.
    if (!read_extremisations(r, v, ne) || !read_collectives(r, v, nl) ||
        !read_groups(r, v, groups))
        return false;
    for (int o = 1; o <= no; o++) {
        int object = 0, object_type = 0;
        if (std::fscanf(r.stream, " %d", &object) != 1) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Nachweisobjekt.", number, o);
            return false;
        }
        Read_Int_Line(r.stream, &object_type, 1);
        // The object's line has been consumed by now, so an object of a type that was not asked
        // for can be passed over without losing the position.
        if (!d->param || !d->object_flags || !type_accepted(r, object_type)) continue;
        const int k =
            Find_Object_Index(object, d->param->object_numbers, d->param->object_count);
        if (k < 0) {
            PrintMessage("Lesefehler: Nachweis %d: Nachweisobjekt %d existiert nicht.", number,
                         object);
            return false;
        }
        d->object_flags[k] |= 1;
    }
    // Comes after the list, so the listed objects of accepted types must exist even when all are
    // marked anyway.
    if ((r.flags & 1) && d->param) Nwdata_Mark_All_Objects(d);
    return true;
}

} // namespace

// The descriptor goes first, since it is reached through the verification, and the pointer to it
// is cleared so that Free_Nachweis does not meet freed memory. Null is accepted, as a read can
// fail before the verification exists.
void Free_Nachweis_Nwdata(Nachweis* v) {
    if (!v) return;
    Free_Nwdata(Nachweis_Get_Nwdata(v));
    v->kind_data = nullptr;
    Free_Nachweis(v);
}

// Returns 1 in every case: a folder that cannot be linked keeps the parent it had, and the read of
// the model goes on.
int Link_Alternative_Folder(Lastfallgruppe* folder, void*, const int* numbers) {
    if (!folder || !numbers) return 1;
    // header.flags serves as the folder's position counted from 1. With the numbers 0, 1 the
    // second folder reads entry 1 and gets folder 1 as its parent.
    const int n = numbers[folder->header.flags - 1];
    if (n <= 0 || !folder->action) return 1;
    Lastfallgruppe* parent = Einwirkung_Find_Lastfallgruppe_By_Number(folder->action, n);
    // A folder never encloses itself, not even through others: every walk up would not end.
    for (const Lastfallgruppe* up = parent; up; up = up->parent)
        if (up == folder) return 1;
    // Since no ring is ever linked, the walk above comes to an end. If folder 1 names 2 and folder
    // 2 names 1, the first link is made and the second is left out. A number without a folder in
    // the same action gives a null parent.
    folder->parent = parent;
    return 1;
}

// The pointer leads to the one record of this module, so its content changes with the next read of
// a load model.
const Loadcase_Read_Failure* Last_Loadcase_Read_Failure(void) { return &last_failure; }

// The old model is freed before reading starts, and the holder gets the new one only when it is
// complete, so a failed read leaves the holder null. With a null stream the old model stays.
int Read_Loadcase_Keywords(FILE* stream, Lastmodell** holder) {
    last_failure = Loadcase_Read_Failure{};
    if (!stream || !holder) return 0;
    Free_Lastmodell(*holder);
    *holder = nullptr;
    Lastmodell* model = Lastmodell_New();
    if (!model) {
        PrintMessage("Fehler beim Erzeugen der Einwirkungsgruppe");
        return 0;
    }
    if (!read_model(stream, model)) {
        Free_Lastmodell(model);
        return 0;
    }
    *holder = model;
    return 1;
}

// Bit 1 of flags marks all objects, bit 2 appends to the set in slot; a null key stands for
// "#NACHWEISE". A stream without the section is a success that leaves an empty or unchanged set.
int Read_Nachweise_Block(FILE* stream, Lastmodell* model, Nachweisset** slot,
                         Nwdata_Kind_Callback kind, const char* key, const int* types,
                         int type_count, int flags, Nachweis_Accept_Callback accept, void* user) {
    if (!slot) {
        if (!model) PrintMessage("Unzul\x84ssige Einwirkungsgruppe"); // Unzulässige
        return 0;
    }
    const bool append = (flags & 2) != 0;
    // In replace mode the old set is gone before model and stream are checked, so the slot is null
    // after those failures too. In append mode it is not touched.
    if (!append) Free_Nachweisset_Nwdata(slot);
    if (!model) {
        PrintMessage("Unzul\x84ssige Einwirkungsgruppe"); // Unzulässige
        return 0;
    }
    if (!stream) return 0;
    // Appending to an empty slot creates a set as well, and a failure then frees that set like one
    // made for replacing.
    Nachweisset* set = append ? *slot : nullptr;
    const bool created = !set;
    if (created) {
        set = New_Nachweisset();
        if (!set) {
            PrintMessage("Fehler beim Erzeugen der Nachweisgruppe");
            return 0;
        }
    }
    const int kept = Nachweisset_Get_Count(set);
    const auto fail = [&]() {
        // Replace mode keeps nothing half-read; append mode gives back the set as it was.
        if (created) {
            // The descriptors are released first, because they can only be reached through the
            // verifications of the set.
            Release_Nachweisset_Nwdata(set);
            Free_Nachweisset(set);
            if (!append) *slot = nullptr;
        } else {
            // Removes from the end, so the earlier verifications keep their places: with 3 kept
            // and 5 in the set, indexes 4 and 3 go.
            while (Nachweisset_Get_Count(set) > kept)
                Free_Nachweis_Nwdata(Nachweisset_Remove_At(set, Nachweisset_Get_Count(set) - 1));
        }
        return 0;
    };
    const auto done = [&]() {
        *slot = set;
        return 1;
    };
    if (!Seek_Line(stream, key ? key : "#NACHWEISE", 1)) return done();
    // The counters start at zero for this call; verifications already in an appended set do not
    // enter the numbering.
    Reader r{stream, model, kind, types, type_count, flags, Counters{}};
    for (;;) {
        int number;
        char word[32];
        // The end of the stream also lands here, with an empty word: a block has to be closed by
        // its 0 record.
        if (!read_whole(stream, &number, word) || number < 0) {
            // A verification number that is no whole number, or a negative one, is no
            // verification: "0" of "-0.5" would end the block as if no verification followed.
            PrintMessage("Lesefehler: Nachweisnummer \"%s\" ist keine Zahl ab 0.", word);
            return fail();
        }
        if (number == 0) {
            if (!end_record(stream)) {
                PrintMessage("Lesefehler: Ende der Nachweise ohne \"/\".");
                return fail();
            }
            return done();
        }
        // Kept for a verification that is refused. If it has used up extremisations 5 to 7, going
        // back to 4 lets the next verification start at 5 again.
        const Counters before = r.counters;
        Nachweis* v = nullptr;
        if (!read_verification(r, &v, number, r.counters.verifications + 1)) {
            Free_Nachweis_Nwdata(v);
            return fail();
        }
        // The question comes only after the verification has been read in full, as the stream must
        // stand behind it before the next number is read.
        if (accept && !accept(Nachweis_Get_Kind(v), user)) {
            Free_Nachweis_Nwdata(v);
            r.counters = before;
            continue;
        }
        if (!Nachweisset_Add(set, v)) {
            Free_Nachweis_Nwdata(v);
            PrintMessage("Interner Fehler: Nachweis %d.", number);
            return fail();
        }
        // Counted only once the set holds the verification, so the running numbers have no gaps
        // from refused ones.
        r.counters.verifications++;
    }
}

// Passes the single type as a list of one, so only objects of exactly that type are marked from
// the object lists.
int Read_Nachweise_Block_Wrapper(const Read_Nachweise_Args* a) {
    if (!a) return 0;
    return Read_Nachweise_Block(a->stream, a->model, a->slot, a->kind, a->key, &a->type, 1,
                                a->flags, a->accept, a->user);
}

int Read_Nachweise_Block_Plain(FILE* stream, Lastmodell* model, Nachweisset** slot,
                               Nwdata_Kind_Callback kind, const char* key, const int* types,
                               int type_count, int flags) {
    return Read_Nachweise_Block(stream, model, slot, kind, key, types, type_count, flags,
                                nullptr, nullptr);
}

// The list points at the parameter itself, which lasts long enough because the reader uses it only
// during the call.
int Read_Nachweise_Block_Kind(FILE* stream, Lastmodell* model, Nachweisset** slot,
                              Nwdata_Kind_Callback kind, int type, int flags) {
    return Read_Nachweise_Block(stream, model, slot, kind, nullptr, &type, 1, flags, nullptr,
                                nullptr);
}

// Gives both or nothing. The model is read first because the verifications are resolved against
// it; after any failure, a null stream included, both holders are null and their earlier contents
// freed.
int Read_Loadcase_And_Nachweise(FILE* stream, Lastmodell** model, Nachweisset** set,
                                Nwdata_Kind_Callback kind) {
    if (!model || !set) return 0;
    if (Read_Loadcase_Keywords(stream, model) &&
        Read_Nachweise_Block(stream, *model, set, kind, nullptr, nullptr, 0, 0, nullptr, nullptr))
        return 1;
    Free_Nachweisset_Nwdata(set);
    Free_Lastmodell(*model);
    *model = nullptr;
    return 0;
}

// The binary search needs the numbers in ascending order. In 3, 7, 12 the number 7 gives index 1
// and 8 gives -1, as does a null or empty list.
int Find_Object_Index(int number, const int* numbers, int count) {
    if (!numbers || count < 1) return -1;
    const void* hit = std::bsearch(&number, numbers, size_t(count), sizeof(int), Compare_Int_Keys);
    return hit ? int(static_cast<const int*>(hit) - numbers) : -1;
}

// Sets only the lowest bit and leaves the other flags of each object as they are.
void Nwdata_Mark_All_Objects(Nwdata* d) {
    if (!d || !d->param || !d->object_flags) return;
    for (int i = 0; i < d->param->object_count; i++)
        d->object_flags[i] |= 1;
}

// Frees the descriptors but leaves the verifications in the set. Clearing the pointers makes a
// second pass find nothing left to free.
void Release_Nachweisset_Nwdata(Nachweisset* set) {
    for (int i = 0; i < Nachweisset_Get_Count(set); i++) {
        Nachweis* v = Nachweisset_Get_Nachweis(set, i);
        if (!v) continue;
        Free_Nwdata(Nachweis_Get_Nwdata(v));
        v->kind_data = nullptr;
    }
}

void Free_Nachweisset_Nwdata(Nachweisset** slot) {
    if (!slot || !*slot) return;
    Release_Nachweisset_Nwdata(*slot);
    Free_Nachweisset(*slot);
    *slot = nullptr;
}

// The entries count from 1: a map of three holds 1, 2, 3. A null map is left alone.
void Init_Index_Map(int count, int* map) {
    for (int i = 0; map && i < count; i++)
        map[i] = i + 1;
}

// Makes a zeroed array of count entries and two maps of n entries: for n = 3 map1 holds 1, 2, 3
// and map0 holds 0, 1, 2. The holders are overwritten without freeing, so they must not own arrays
// on entry. Sizes are raised to at least one entry, as calloc may return null for none, which
// would look like a failure.
int Init_Index_Map_Pair(int count, int n, int** counts, int** map1, int** map0) {
    if (!counts || !map1 || !map0) return 0;
    *counts = static_cast<int*>(std::calloc(size_t(std::max(count, 1)), sizeof(int)));
    *map1 = static_cast<int*>(std::calloc(size_t(std::max(n, 1)), sizeof(int)));
    *map0 = static_cast<int*>(std::calloc(size_t(std::max(n, 1)), sizeof(int)));
    // All three or none: free accepts null, so whichever allocations succeeded are given back.
    if (!*counts || !*map1 || !*map0) {
        std::free(*counts);
        std::free(*map1);
        std::free(*map0);
        *counts = *map1 = *map0 = nullptr;
        return 0;
    }
    for (int i = 0; i < n; i++) {
        (*map1)[i] = i + 1;
        (*map0)[i] = i;
    }
    return 1;
}

void Free_Index_Map(int* count, int** map) {
    if (map) {
        std::free(*map);
        *map = nullptr;
    }
    if (count) *count = 0;
}

void Free_Index_Map_Pair(int* count, int* n, int** counts, int** map1, int** map0) {
    // The loop copies the addresses of the holders, not the arrays, so clearing through p reaches
    // the caller's pointers. Each holder may be null on its own.
    for (int** p : {counts, map1, map0})
        if (p) {
            std::free(*p);
            *p = nullptr;
        }
    if (count) *count = 0;
    if (n) *n = 0;
}
