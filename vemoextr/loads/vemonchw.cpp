/*
 * Moves two text blocks between a stream and the program's current objects: EINWIRK-2003 with
 * actions, folders, load cases and imperfections, and NACHWEISE-2003 with the verifications that
 * refer to them. An EINWIRK block is parsed whole into plain lines first and then merged: actions
 * and load cases are matched by key and changed in place, folders are made anew, and whatever the
 * block did not confirm is removed. A NACHWEISE block is built in a fresh set that replaces the
 * current one only after its last verification was read. Its rows name load cases and actions by
 * number, so the load model has to be in place before it is read. The model, the set, the code
 * family and the option word are file-level state shared by readers and writers, and the EINWIRK
 * writer fills missing keys in the model as it goes.
 */
#include "vemoextr/loads/vemonchw.h"

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwout.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/results/nwfckind.h"
#include "vemoextr/results/nwgnvemo.h"
#include "qrnalloc.h"
#include "qrnstream.h"
#include "vemoextr/dialog/textinput.h"
#include "txb.h"
#include "vemoextr/results/vemogpfc.h"
#include "workfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

Lastmodell* current_model = nullptr;
Nachweisset* current_set = nullptr;
// Eighth number of the EINWIRK-2003 header line: the reader stores it here and the writer puts it
// back unchanged.
int code_family = 0;
// Read_Nachweise_2003 sets or clears the snow bit here when the stream has a "Snow:" line; the
// writer falls back on that bit when the set has no parameter block.
int option_word = 0;

// The mark shares the word with the type, so initialising a header with a plain type takes the
// mark away as well. actions() relies on that to confirm an action, and take() has to work around
// it.
constexpr int UNCONFIRMED = 0x10000000; // bit 28 of the type word while a block is merged
// Used as number and as key of the action that holds the imperfections.
constexpr int IMPERFECTION_KEY = 9999999;

// Gives 1 only for a converted number; a wrong character and the end of the stream both give 0.
// The leading blank in the format skips line breaks too, so the layout of lines does not matter to
// the readers.
int read_int(FILE* f, int* v) { return std::fscanf(f, " %d", v) == 1; }
int read_double(FILE* f, double* v) { return std::fscanf(f, " %lf", v) == 1; }

// A name between « and », at most 99 characters kept, cut of trailing blanks; false when
// none opens or it is not closed.
bool read_name(FILE* f, std::string& out) {
    char buffer[256];
    int n = Einw_Read_Closed_Name(f, buffer);
    if (n < 0) return false;
    // Cutting comes before trimming, so blanks that end up last because of the cut are removed
    // too. Characters 0 to 98 stay.
    if (n > 99) buffer[99] = 0;
    Trim_String(buffer, 2);
    out = buffer;
    return true;
}

// An empty name is written as one blank.
void write_name(FILE* f, const char* name) {
    Write_Quoted_Name(f, name && *name ? name : " ");
}

const char* name_of(const QRNParamHeader& h) { return h.name ? h.name : ""; }

} // namespace

Lastmodell* Lastmodell_Get_Current(void) { return current_model; }
// Both setters only swap the pointer and return the former one. Nothing is freed here; the caller
// decides what happens to the object it gets back.
Lastmodell* Lastmodell_Set_Current(Lastmodell* model) {
    Lastmodell* previous = current_model;
    current_model = model;
    return previous;
}
Nachweisset* Nachweisset_Get_Current(void) { return current_set; }
Nachweisset* Nachweisset_Set_Current(Nachweisset* set) {
    Nachweisset* previous = current_set;
    current_set = set;
    return previous;
}
int Einwirkung_Code_Family(void) { return code_family; }
void Set_Einwirkung_Code_Family(int family) { code_family = family; }
int Nchw_Option_Word(void) { return option_word; }
void Nchw_Set_Option_Word(int word) { option_word = word; }

// ==== imperfection values ====

namespace {
// Lays out a values block: five head integers followed by one integer per point, and two head
// reals followed by one real per point. With 3 points that is 8 integers and 5 reals. The first
// head integer repeats the point count, and the last two, 5 and 2, equal the places where the
// point values begin. The head is written last, after the resize and the reset.
int fill_imperfection_values(QRNValueBlock* b, int points) {
    if (!QRNValues_Resize(b, points + 5, points + 2, 0)) return 0;
    QRNValues_Reset(b);
    const int ints[5] = {points, 1, 1, 5, 2};
    for (int i = 0; i < 5; i++)
        b->ints[i] = ints[i];
    b->reals[0] = 0.1;
    b->reals[1] = 2.5;
    return 1;
}
} // namespace

int Imperfection_Values_Init(QRNValueBlock* block) {
    if (!block) return 0;
    QRNValues_Init(block);
    return fill_imperfection_values(block, 0);
}

// Expects a block that has been initialised, since only the Init function above does that. The
// head goes back to its default values on every resize, so values set in it before have to be set
// again. A negative count is taken as 0.
int Imperfection_Values_Resize(QRNValueBlock* block, int points) {
    if (!block) return 0;
    return fill_imperfection_values(block, points < 0 ? 0 : points);
}

int Imperfection_Values_Free(QRNValueBlock* block) { return QRNValues_Free(block); }

// Passes the same mode 2 that the merge uses for imperfection lines of code 2, and that the writer
// looks for before it writes values.
int Lastfall_Set_Imperfection_Values(Lastfall* load_case, const QRNValueBlock* block) {
    return Lastfall_Set_Values(load_case, 2, block);
}

// ==== EINWIRK-2003: reading ====

namespace {

// One action line in file order. Older versions lack the last fields; those stay 0 because each
// line starts out zeroed.
struct ActionLine {
    int key, number, category, subcategory, vibration, duration_class, automatic;
    std::string name;
};
// Parent is a folder position counted from 1, with 0 for none, while action is a position in the
// action section counted from 0.
struct FolderLine {
    int code, attribute, parent, action;
    std::string name;
};
// As with folders, action counts from 0 and folder from 1, with 0 for a load case outside any
// folder.
struct LoadCaseLine {
    int key, number, code, subkind, action, folder;
    std::string name;
};
// The two point vectors run in parallel and are filled only for code 2, with as many entries as
// points says. Index and number are the plain values of the file; the merge turns them into
// internal ones.
struct ImperfectionLine {
    int index, number, code, points, p1, p2;
    double r1, r2;
    std::string name;
    std::vector<int> point_ints;
    std::vector<double> point_reals;
};
struct TextLine {
    int object_class, index;
    char* text; // owned until handed over
};

// The whole block as read, before it touches the model.
struct EinwirkBlock {
    int version = EINWIRK_2003_VERSION;
    // Places 0, 2, 4 and 6 are the numbers of actions, load cases, imperfections and folders.
    // Places 1, 3 and 5 are the highest keys as the writer works them out; the reader passes over
    // them. Place 7 is the code family.
    int counts[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<ActionLine> actions;
    std::vector<FolderLine> folders;
    std::vector<LoadCaseLine> load_cases;
    std::vector<ImperfectionLine> imperfections;
    std::vector<TextLine> texts;
    // Frees the texts that found no object, which covers every early return of the reader. Texts
    // handed over are null by then. The pointers are plain, so a copy of a block would free them a
    // second time.
    ~EinwirkBlock() {
        for (TextLine& t : texts)
            Free_If_Set(t.text);
    }
};

// Returns false so that a reader can print and give up in one statement. The index counts lines
// from 1; the section ends pass 0.
bool report(const char* what, int index) {
    // A hex escape takes in every hex digit that follows it. Here it ends at the n; a word going
    // on with a to f or a digit would need a split literal.
    std::printf("Lesefehler: EINWIRK-2003: %s %d; das Lastmodell bleibt unver\x84ndert.\n", what,
                index); // unverändert
    return false;
}

// Each section closes with -1. Any other number here means that the count in the header and the
// lines present do not agree, so a wrong count is caught at the end of its section.
bool end_line(FILE* f, const char* what) {
    int v;
    if (!read_int(f, &v) || v != -1) return report(what, 0);
    return true;
}

// Reads the block after its keyword line; false (reported) when it breaks off anywhere.
bool read_block(FILE* f, EinwirkBlock& b) {
    for (int& c : b.counts)
        if (!read_int(f, &c)) return report("Kopfzeile", 1);
    // Only the even places are section sizes, so only they are refused when negative. The report
    // names the place counted from 1.
    for (int i = 0; i < 8; i += 2)
        if (b.counts[i] < 0 || (i == 6 && b.counts[6] < 0)) return report("Kopfzeile", i + 1);
    if (b.counts[4] < 0) return report("Kopfzeile", 5);
    const int v = b.version;
    // Integers behind the key: version 3 three and one ignored, 4 four and one, 5 five and
    // one, 6 and 7 six and the constant.
    const int behind_key = v >= 6 ? 7 : v == 5 ? 6 : v == 4 ? 5 : 4;
    for (int i = 0; i < b.counts[0]; i++) {
        ActionLine a{};
        int x[7] = {0, 0, 0, 0, 0, 0, 0};
        if (!read_int(f, &a.key)) return report("Einwirkung", i + 1);
        // The last integer read in each version is not taken over. Version 3, for example, reads
        // x[0] to x[3], and x[3] is left alone because vibration is taken from version 4 on.
        for (int k = 0; k < behind_key; k++)
            if (!read_int(f, &x[k])) return report("Einwirkung", i + 1);
        if (!read_name(f, a.name)) return report("Einwirkung", i + 1);
        a.number = x[0];
        a.category = x[1];
        a.subcategory = x[2];
        if (v >= 4) a.vibration = x[3] != 0;
        if (v >= 5) a.duration_class = x[4];
        if (v >= 6) a.automatic = x[5] != 0;
        b.actions.push_back(std::move(a));
    }
    if (!end_line(f, "Ende der Einwirkungen")) return false;
    for (int j = 0; j < b.counts[6]; j++) {
        FolderLine o{};
        int ignored;
        // The third, fourth and seventh integers carry nothing for the model, but they must be
        // read to reach the fields behind them.
        if (!read_int(f, &o.code) || !read_int(f, &o.attribute) || !read_int(f, &ignored) ||
            !read_int(f, &ignored) || !read_int(f, &o.parent) || !read_int(f, &o.action) ||
            !read_int(f, &ignored) || !read_name(f, o.name))
            return report("Lastfallordner", j + 1);
        // A folder belongs to an action of the block.
        if (o.action < 0 || o.action >= b.counts[0]) return report("Lastfallordner", j + 1);
        b.folders.push_back(std::move(o));
    }
    if (!end_line(f, "Ende der Lastfallordner")) return false;
    // The action and folder positions are not checked here. The merge passes over a load case
    // whose action position leads nowhere, and a folder that is not found leaves it without one.
    for (int i = 0; i < b.counts[2]; i++) {
        LoadCaseLine l{};
        if (!read_int(f, &l.key) || !read_int(f, &l.number) || !read_int(f, &l.code) ||
            !read_int(f, &l.subkind) || !read_int(f, &l.action) || !read_int(f, &l.folder) ||
            !read_name(f, l.name))
            return report("Lastfall", i + 1);
        b.load_cases.push_back(std::move(l));
    }
    if (!end_line(f, "Ende der Lastf\x84lle")) return false; // Lastfälle
    for (int i = 0; i < b.counts[4]; i++) {
        ImperfectionLine m{};
        if (!read_int(f, &m.index) || !read_int(f, &m.number) || !read_int(f, &m.code) ||
            !read_int(f, &m.points) || !read_int(f, &m.p1) || !read_int(f, &m.p2) ||
            !read_double(f, &m.r1) || !read_double(f, &m.r2) || !read_name(f, m.name))
            return report("Imperfektion", i + 1);
        // Point lines follow only behind code 2. For another code the next line is already the
        // next imperfection, so no points may be read.
        if (m.code == 2) {
            if (m.points < 0) return report("Imperfektion", i + 1);
            // The points grow with what is read: a damaged count claims no memory.
            for (int p = 0; p < m.points; p++) {
                int n;
                double r;
                if (!read_int(f, &n) || !read_double(f, &r)) return report("Imperfektion", i + 1);
                m.point_ints.push_back(n);
                m.point_reals.push_back(r);
            }
        }
        b.imperfections.push_back(std::move(m));
    }
    if (!end_line(f, "Ende der Imperfektionen")) return false;
    // Group names and texts exist from version 7 on; an older block ends with the imperfections.
    if (v <= 6) return true;
    // Group names: pairs until -1; an empty name is a name (the writer writes ten of them).
    for (int n = 1;; n++) {
        // The pairs are parsed and dropped. They are read only because the texts stand behind
        // them.
        int g;
        std::string name;
        if (!read_int(f, &g)) return report("Gruppenname", n);
        if (g == -1) break;
        if (!read_name(f, name)) return report("Gruppenname", n);
    }
    for (int n = 1;; n++) {
        int object_class, index;
        if (!read_int(f, &object_class)) return report("Text", n);
        // Any negative class ends the list, not just the -1 that the writer puts there.
        if (object_class < 0) break;
        if (!read_int(f, &index)) return report("Text", n);
        bool whole = false;
        char* text = qrn::Read_Text_Block_Checked(f, &whole);
        if (!whole) {
            // The text is not in the block's list yet, so the destructor would not reach it.
            Free_If_Set(text);
            return report("Text", n);
        }
        b.texts.push_back({object_class, index, text});
    }
    return true;
}

// A code not listed is not refused but becomes type 1, unlike an unknown load-case code, which
// drops its line.
int folder_type_of(int code) {
    switch (code) {
    case 1: return 30;
    case 2: return 1000;
    case 999: return 0;
    default: return 1;
    }
}

// Load-case type of a code and subkind; -1 for a code the block does not know.
int load_case_type_of(int code, int subkind) {
    // Subkind 1 gives type 30 and subkind 26 gives type 55, the range that load_case_code_of turns
    // back into code 2.
    switch (code) {
    case 2: return 29 + subkind;
    case 999: return 0;
    case 1: return 1;
    default: return -1;
    }
}

void mark(QRNParamHeader& h) { h.type |= UNCONFIRMED; }
bool marked(const QRNParamHeader& h) { return (h.type & UNCONFIRMED) != 0; }
void unmark(QRNParamHeader& h) { h.type &= ~UNCONFIRMED; }

// Carries one merge. The constructor marks all that the model holds and indexes it by key; the
// steps then have to run as actions, folders, load cases, imperfections and clean_up, because each
// finds its owners by the positions and keys the earlier ones set up. Whatever still bears the
// mark at the end was not in the block.
struct Merger {
    Lastmodell* model;
    // Only a reference, so the block has to outlive the merger.
    const EinwirkBlock& b;
    std::unordered_map<int, Einwirkung*> action_by_key;
    std::unordered_map<int, Lastfall*> load_case_by_key;
    // Set when a folder or the values of an imperfection could not be made. The merge still runs
    // to its end, but no texts are attached and the read returns 0.
    bool failed = false;

    Merger(Lastmodell* m, const EinwirkBlock& block) : model(m), b(block) {
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (!action) continue;
            mark(action->header);
            // The key sits in header.flags. When two actions share a key, emplace keeps the first;
            // the second finds no line, stays marked and is removed. Load cases below are treated
            // the same way.
            action_by_key.emplace(action->header.flags, action);
            for (int k = 0; k < Einwirkung_Get_Lastfallgruppe_Count(action); k++)
                if (Lastfallgruppe* g = Einwirkung_Get_Lastfallgruppe(action, k)) mark(g->header);
            for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action); k++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(action, k)) {
                    mark(l->header);
                    load_case_by_key.emplace(l->header.flags, l);
                }
        }
    }

    // Works from the front, bringing the action of line i to position i. Folder and load-case
    // lines name their action by this position, so the order in the model has to follow the block
    // before they are looked at.
    void actions() {
        for (size_t i = 0; i < b.actions.size(); i++) {
            const ActionLine& line = b.actions[i];
            const int pos = static_cast<int>(i);
            // Category 1 gives type 0 and all others type 1. The writer goes the other way when an
            // action has no category: type 0 becomes 1, the rest 2.
            const int type = line.category == 1 ? 0 : 1;
            Einwirkung* a = nullptr;
            auto it = action_by_key.find(line.key);
            if (it != action_by_key.end() &&
                Lastmodell_Index_Of_Einwirkung(model, it->second) >= 0) {
                // The action is changed in place instead of replaced, because rows of the
                // verifications hold its address.
                a = it->second;
                // The new type comes without the mark, which confirms the action for action_at and
                // clean_up.
                QRNParam_Init(type, line.number, line.key, line.name.c_str(), &a->header);
                a->category = line.category;
                a->subcategory = line.subcategory;
                int at = Lastmodell_Index_Of_Einwirkung(model, a);
                if (at != pos) Lastmodell_Move_Einwirkung(model, at, pos);
            } else {
                a = New_Einwirkung(type, line.category, line.subcategory, line.number, line.key,
                                   line.name.c_str(), 0, nullptr);
                if (!a) continue;
                if (!Lastmodell_Insert_Einwirkung(model, pos, a)) {
                    // An action that did not get into the model still belongs to this function.
                    Free_Einwirkung(a);
                    continue;
                }
                action_by_key.emplace(line.key, a);
            }
            // The block alone decides on both bits. An action listed among the ordinary ones is no
            // holder of imperfections any more; imperfections() sets that bit on its holder later.
            a->flags &= ~(EINW_IMPERFECTIONS | EINW_VIBRATION);
            if (line.vibration) a->flags |= EINW_VIBRATION;
            // The duration class takes the low four bits and the automatic switch bit 24: class 3
            // with the switch on gives 0x1000003. The writer takes the two apart again with the
            // same mask and shift.
            a->duration = (line.duration_class & 0xF) | (line.automatic ? 0x1000000 : 0);
        }
    }

    // Gives an action only for a position inside the action section and only when it is confirmed,
    // so no folder or load case is hung on an action that clean_up is about to remove.
    Einwirkung* action_at(int pos) {
        if (pos < 0 || pos >= static_cast<int>(b.actions.size())) return nullptr;
        Einwirkung* a = Lastmodell_Get_Einwirkung(model, pos);
        return a && !marked(a->header) ? a : nullptr;
    }

    void folders() {
        // Load cases lose their folders; the load-case lines give them anew.
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            for (int k = 0; action && k < Einwirkung_Get_Lastfall_Count(action); k++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(action, k)) l->folder = nullptr;
        }
        // The old folders go only after every load case has let go of them, otherwise load cases
        // would keep pointers to freed folders. Taking the last one each time leaves the places of
        // the others alone.
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            while (action && Einwirkung_Get_Lastfallgruppe_Count(action) > 0)
                Free_Lastfallgruppe(Einwirkung_Remove_Lastfallgruppe(
                    action, Einwirkung_Get_Lastfallgruppe_Count(action) - 1));
        }
        // A folder that could not be made still gets a null entry, so that place j here stays
        // folder line j.
        std::vector<Lastfallgruppe*> made;
        for (size_t j = 0; j < b.folders.size(); j++) {
            const FolderLine& line = b.folders[j];
            Einwirkung* action = action_at(line.action);
            // The running position over the whole section, from 1, becomes both key and number.
            // Parent and folder fields of the lines refer to exactly this value.
            const int key = static_cast<int>(j) + 1;
            Lastfallgruppe* g =
                action ? New_Lastfallgruppe(folder_type_of(line.code), line.attribute, key, key,
                                            line.name.c_str(), 0, nullptr, action, nullptr)
                       : nullptr;
            if (g && !Einwirkung_Add_Lastfallgruppe(action, g)) {
                Free_Lastfallgruppe(g);
                g = nullptr;
            }
            if (!g) failed = true;
            made.push_back(g);
        }
        // Parents are set in a second pass because a folder may name a parent that comes later in
        // the section. The search stays within the folder's own action.
        for (size_t j = 0; j < made.size(); j++)
            if (made[j] && b.folders[j].parent > 0)
                made[j]->parent =
                    Einwirkung_Find_Lastfallgruppe(made[j]->action, b.folders[j].parent);
    }

    // Places a load case at position pos of action a; false when it cannot be placed.
    bool place(Lastfall* l, Einwirkung* a, int pos) {
        // A load case already in the right action is only moved, and only when it is not at its
        // position yet.
        if (l->action == a) {
            int at = Einwirkung_Index_Of_Lastfall(a, l);
            if (at >= 0) {
                if (at != pos) Einwirkung_Move_Lastfall(a, at, pos);
                return true;
            }
        }
        // It leaves its former action before it enters the new one, so it is never listed in two
        // actions. If its action does not list it, nothing is changed and the placing fails.
        if (l->action) {
            int at = Einwirkung_Index_Of_Lastfall(l->action, l);
            if (at < 0) return false;
            Einwirkung_Remove_Lastfall(l->action, at);
            l->action = nullptr;
        }
        // An insertion goes to the end at most, so no gap can arise.
        if (pos > Einwirkung_Get_Lastfall_Count(a)) pos = Einwirkung_Get_Lastfall_Count(a);
        if (!Einwirkung_Insert_Lastfall(a, pos, l)) return false;
        l->action = a;
        return true;
    }

    // The load case of a key, set anew, or a new one; none when it cannot be made.
    Lastfall* take(int key, int type, int number, const std::string& name, bool& made) {
        made = false;
        auto it = load_case_by_key.find(key);
        if (it != load_case_by_key.end()) {
            Lastfall* l = it->second;
            l->folder = nullptr;
            // Initialising the header writes the type word anew and would lose the mark. Without
            // saving it, a load case that then fails to be placed would pass for confirmed and
            // survive clean_up.
            const bool was_marked = marked(l->header);
            QRNParam_Init(type, number, key, name.c_str(), &l->header);
            if (was_marked) mark(l->header); // confirmed only once it is placed
            return l;
        }
        Lastfall* l = New_Lastfall(type, number, key, name.c_str(), 0, nullptr, nullptr, nullptr);
        if (!l) return nullptr;
        made = true;
        return l;
    }

    // Frees only a load case made for this line. One taken from the model is left alone here, and
    // if its action still lists it, clean_up finds it by its mark.
    void drop_unplaced(Lastfall* l, bool made) {
        if (made) Free_Lastfall(l);
    }

    // Places the load cases of an action one behind the other. The counter starts again when the
    // action position changes: lines for actions 0, 0 and 1 get the positions 0, 1 and 0. Lines of
    // one action therefore belong together; a second run for the same action would start at
    // position 0 again and land in front of the first.
    void load_cases() {
        Einwirkung* owner = nullptr;
        // Starting at -2 makes the first line look up its owner even when its action position is
        // -1.
        int owner_pos = -2, counter = 0;
        for (const LoadCaseLine& line : b.load_cases) {
            const int type = load_case_type_of(line.code, line.subkind);
            // A load case of the model with this line's key is then not confirmed and goes in
            // clean_up.
            if (type < 0) continue;
            if (line.action != owner_pos) {
                owner_pos = line.action;
                owner = action_at(line.action);
                counter = 0;
            }
            if (!owner) continue;
            bool made = false;
            Lastfall* l = take(line.key, type, line.number, line.name, made);
            if (!l) continue;
            if (!place(l, owner, counter)) {
                drop_unplaced(l, made);
                continue;
            }
            // A new load case enters the map only once it is placed, so the map never holds one
            // that was freed. A later line with the same key finds it.
            if (made) load_case_by_key.emplace(line.key, l);
            counter++;
            if (line.folder > 0) l->folder = Einwirkung_Find_Lastfallgruppe(owner, line.folder);
            unmark(l->header);
        }
    }

    // Takes the first action that carries the imperfection bit, or makes one. Both ways give an
    // action without the mark.
    Einwirkung* imperfection_action() {
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (action && (action->flags & EINW_IMPERFECTIONS)) {
                QRNParam_Init(1, IMPERFECTION_KEY, IMPERFECTION_KEY, "Imperfektionen",
                              &action->header);
                action->category = action->subcategory = action->duration = 0;
                return action;
            }
        }
        Einwirkung* action = New_Einwirkung(1, 0, 0, IMPERFECTION_KEY, IMPERFECTION_KEY,
                                            "Imperfektionen", 0, nullptr);
        if (!action) return nullptr;
        // Goes in behind all others, so the positions of the ordinary actions stay as the block
        // set them.
        if (!Lastmodell_Insert_Einwirkung(model, Lastmodell_Get_Einwirkung_Count(model),
                                          action)) {
            Free_Einwirkung(action);
            return nullptr;
        }
        return action;
    }

    void imperfections() {
        // With no imperfection in the block the old holder is not confirmed, and clean_up removes
        // it together with its load cases.
        if (b.imperfections.empty()) return;
        Einwirkung* holder = imperfection_action();
        if (!holder) return;
        holder->flags |= EINW_IMPERFECTIONS;
        int counter = 0;
        for (const ImperfectionLine& line : b.imperfections) {
            // The file holds plain index and number. Both are moved into the internal ranges here,
            // and the writer takes the offset off again before it writes the index.
            const int key = Make_Internal_Index(line.index);
            const int number = Make_Internal_Number(line.number);
            bool made = false;
            Lastfall* l = take(key, 1, number, line.name, made);
            if (!l) continue;
            bool ok = true;
            if (line.code == 2) {
                // Only a carrier for the call below, with the same layout as
                // fill_imperfection_values. It is initialised first because the free at the end
                // runs even when the resize fails.
                QRNValueBlock block;
                QRNValues_Init(&block);
                const int n = line.points;
                ok = QRNValues_Resize(&block, n + 5, n + 2, 0) != 0;
                if (ok) {
                    const int head[5] = {n, line.p1, line.p2, 5, 2};
                    for (int i = 0; i < 5; i++)
                        block.ints[i] = head[i];
                    block.reals[0] = line.r1;
                    block.reals[1] = line.r2;
                    for (int p = 0; p < n; p++) {
                        block.ints[5 + p] = line.point_ints[static_cast<size_t>(p)];
                        block.reals[2 + p] = line.point_reals[static_cast<size_t>(p)];
                    }
                    ok = Lastfall_Set_Values(l, 2, &block) != 0;
                }
                QRNValues_Free(&block);
            } else {
                // Also needed for a load case taken over from the model, which may still carry
                // values from before.
                ok = Lastfall_Set_Values(l, 0, nullptr) != 0;
            }
            // The load case is placed even without its values; the failure shows only in the
            // result of the read.
            if (!ok) failed = true;
            if (!place(l, holder, counter)) {
                drop_unplaced(l, made);
                continue;
            }
            if (made) load_case_by_key.emplace(key, l);
            counter++;
            unmark(l->header);
        }
    }

    // Removes what the block did not confirm; the current verification set drops its
    // references first.
    void clean_up() {
        // Load cases and folders go in the first pass and whole actions in the second. By then a
        // marked action holds no confirmed load case, because the merge places load cases only in
        // unmarked actions, so removing an action takes nothing with it that the block had named.
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (!action) continue;
            // The place is advanced only when nothing was removed; after a removal the next entry
            // has moved into the same place.
            for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action);) {
                Lastfall* l = Einwirkung_Get_Lastfall(action, k);
                if (l && marked(l->header)) {
                    // Rows of the current set point at the load case, so they have to go while it
                    // still exists. The same holds for actions below.
                    if (current_set) Nachweisset_Remove_Object(current_set, l);
                    Free_Lastfall(Einwirkung_Remove_Lastfall(action, k));
                    continue;
                }
                k++;
            }
            for (int k = 0; k < Einwirkung_Get_Lastfallgruppe_Count(action);) {
                Lastfallgruppe* g = Einwirkung_Get_Lastfallgruppe(action, k);
                if (g && marked(g->header)) {
                    Free_Lastfallgruppe(Einwirkung_Remove_Lastfallgruppe(action, k));
                    continue;
                }
                k++;
            }
        }
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model);) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (action && marked(action->header)) {
                if (current_set) Nachweisset_Remove_Object(current_set, action);
                Free_Einwirkung(List_Remove_Ref(model, a));
                continue;
            }
            a++;
        }
    }

    // The object of a text, counted as the writer counts.
    QRNParamHeader* text_object(int object_class, int index) {
        // The count runs from 0 over all objects of the one class in model order, whether they
        // have a text or not. Actions count with the imperfection holder, folders and ordinary
        // load cases without it, and class 4 counts only what the holder has. With 2 and 3 load
        // cases in two actions, class 3 and index 3 mean the second load case of the second
        // action.
        int n = 0;
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (!action) continue;
            const bool imperfections = (action->flags & EINW_IMPERFECTIONS) != 0;
            if (object_class == 1 && n++ == index) return &action->header;
            if (object_class == 2 && !imperfections)
                for (int k = 0; k < Einwirkung_Get_Lastfallgruppe_Count(action); k++)
                    if (Lastfallgruppe* g = Einwirkung_Get_Lastfallgruppe(action, k))
                        if (n++ == index) return &g->header;
            if ((object_class == 3 && !imperfections) || (object_class == 4 && imperfections))
                for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action); k++)
                    if (Lastfall* l = Einwirkung_Get_Lastfall(action, k))
                        if (n++ == index) return &l->header;
        }
        return nullptr;
    }

    void texts(EinwirkBlock& block) {
        // The block comes in as an argument because the merger sees it as const, and handing over
        // a text changes it.
        for (TextLine& t : block.texts) {
            QRNParamHeader* h = text_object(t.object_class, t.index);
            if (!h) continue;
            QRNParam_Set_Text(t.text, h);
            // The object has the text now; the null keeps the block's destructor from freeing it.
            t.text = nullptr;
        }
    }
};

} // namespace

// Returns 1 when the merge went through in full. Nothing global is touched until the block has
// been read to its end, so a broken block leaves the model as it was.
int Read_Einwirk_2003(FILE* stream) {
    if (!stream) return 0;
    EinwirkBlock block;
    int version = EINWIRK_2003_VERSION;
    if (!Find_Key_Line("EINWIRK-2003", stream, &version)) {
        std::printf("Lesefehler: EINWIRK-2003: kein Block; das Lastmodell bleibt "
                    "unver\x84ndert.\n"); // unverändert
        return 0;
    }
    if (version < 3 || version > 7) {
        std::printf("Lesefehler: EINWIRK-2003: Version %d wird nicht gelesen; das Lastmodell "
                    "bleibt unver\x84ndert.\n", // unverändert
                    version);
        return 0;
    }
    block.version = version;
    if (!read_block(stream, block)) return 0;

    // A missing model is made only now, when there is a complete block to fill it.
    if (!current_model) current_model = Lastmodell_New();
    if (!current_model) return 0;
    code_family = block.counts[7];
    Merger m(current_model, block);
    m.actions();
    m.folders();
    m.load_cases();
    m.imperfections();
    m.clean_up();
    // The texts need the cleaned model, since objects left over from before would shift the count.
    // A folder that could not be made would shift it as well, so after a failure no text is
    // attached.
    if (!m.failed && version > 6) m.texts(block);
    Lastmodell_Purge(current_model, 0);
    // A 0 from here differs from the earlier ones: the model has been merged, but some folder or
    // some values are lacking.
    return m.failed ? 0 : 1;
}

// ==== EINWIRK-2003: writing ====

namespace {

// Turns folder_type_of round for codes 1 and 2. Every other type is written as 0, which reads back
// as type 1.
int folder_code_of(int type) { return type == 30 ? 1 : type == 1000 ? 2 : 0; }

// Types 30 to 55 become code 2 with the subkinds 1 to 26. Type 0 becomes 999 and all remaining
// types code 1, both with a subkind of 1 that the reader does not use.
void load_case_code_of(int type, int* code, int* subkind) {
    if (type >= 30 && type <= 55) {
        *code = 2;
        *subkind = type - 29;
    } else {
        *code = type == 0 ? 999 : 1;
        *subkind = 1;
    }
}

bool is_imperfection_action(const Einwirkung* a) { return (a->flags & EINW_IMPERFECTIONS) != 0; }

// Writes one of three forms: no values, default values without points, or the block's own values
// followed by its point lines. The key must be set before, as the index is worked out from it.
void write_imperfection(FILE* f, Lastfall* l) {
    const int index = l->header.flags - Make_Internal_Index(0);
    const int number = Internal_Number_Index(&l->header);
    QRNValueBlock* b = l->values;
    if (l->value_mode != 2) {
        std::fprintf(f, " %d %d 1 0 0 0 0.0 0.0 ", index, number);
    } else if (!b || b->n_int < 5 || b->n_real < 2 || !b->ints || !b->reals) {
        // Mode 2 without a usable block is written with the values that an empty block would have,
        // so the line still reads as code 2.
        std::fprintf(f, " %d %d 2 0 1 1 %f %f ", index, number, 0.1, 2.5);
        b = nullptr;
    } else {
        b->ints[3] = 5;
        b->ints[4] = 2;
        // The stored count is held to what both arrays can supply behind their heads. With a count
        // of 10, 12 integers and 8 reals the limits are 7 and 6, so 6 points are written and
        // announced.
        int n = b->ints[0];
        if (n > b->n_int - 5) n = b->n_int - 5;
        if (n > b->n_real - 2) n = b->n_real - 2;
        if (n < 0) n = 0;
        std::fprintf(f, " %d %d 2 %d %d %d %f %f ", index, number, n, b->ints[1], b->ints[2],
                     b->reals[0], b->reals[1]);
        // The name belongs on the head line, before the points, so this form writes it itself and
        // leaves early instead of sharing the end below.
        write_name(f, name_of(l->header));
        std::fputc('\n', f);
        for (int p = 0; p < n; p++)
            std::fprintf(f, " %d %f\n", b->ints[5 + p], b->reals[2 + p]);
        return;
    }
    write_name(f, name_of(l->header));
    std::fputc('\n', f);
}

void write_text(FILE* f, int object_class, int index, const QRNParamHeader& h) {
    // Nothing is written, but the caller has already counted the object. The indices in the file
    // can therefore have gaps, and text_object counts objects without text too.
    if (!h.text) return;
    std::fprintf(f, " %d %d ", object_class, index);
    Write_Text_Block(f, h.text);
}

} // namespace

int Write_Einwirk_2003(FILE* f) {
    if (!f) return 0;
    Lastmodell* m = current_model;
    // Imperfections have their own section, so their holders are set apart first. Positions in the
    // file are positions in the ordinary list, not in the model.
    std::vector<Einwirkung*> ordinary, holders;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(m); a++)
        if (Einwirkung* action = Lastmodell_Get_Einwirkung(m, a))
            (is_imperfection_action(action) ? holders : ordinary).push_back(action);

    // The header line comes first in the block, so everything is counted before anything is
    // written. A key below 1 means the object has none yet.
    int counts[8] = {0, 0, 0, 0, 0, 0, 0, code_family};
    int max_action = 0, unkeyed_actions = 0, max_case = 0, unkeyed_cases = 0;
    int max_index = 0, unkeyed_imperfections = 0;
    for (Einwirkung* a : ordinary) {
        counts[0]++;
        if (a->header.flags >= 1)
            max_action = std::max(max_action, a->header.flags);
        else
            unkeyed_actions++;
        for (int k = 0; k < Einwirkung_Get_Lastfallgruppe_Count(a); k++)
            if (Einwirkung_Get_Lastfallgruppe(a, k)) counts[6]++;
        for (int k = 0; k < Einwirkung_Get_Lastfall_Count(a); k++)
            if (Lastfall* l = Einwirkung_Get_Lastfall(a, k)) {
                counts[2]++;
                if (l->header.flags >= 1)
                    max_case = std::max(max_case, l->header.flags);
                else
                    unkeyed_cases++;
            }
    }
    for (Einwirkung* a : holders)
        for (int k = 0; k < Einwirkung_Get_Lastfall_Count(a); k++)
            if (Lastfall* l = Einwirkung_Get_Lastfall(a, k)) {
                counts[4]++;
                if (l->header.flags < 1)
                    unkeyed_imperfections++;
                else
                    max_index = std::max(max_index, Internal_Index(&l->header));
            }
    // Objects without a key get the next ones after the highest while they are written. With keys
    // 3 and 7 and two objects without, they receive 8 and 9, and the header has to announce 9
    // beforehand.
    counts[1] = max_action + unkeyed_actions;
    counts[3] = max_case + unkeyed_cases;
    counts[5] = max_index + unkeyed_imperfections;

    std::fprintf(f, "\nEINWIRK-2003 %d\n", EINWIRK_2003_VERSION);
    std::fprintf(f, " %d %d %d %d %d %d %d %d\n", counts[0], counts[1], counts[2], counts[3],
                 counts[4], counts[5], counts[6], counts[7]);
    for (Einwirkung* a : ordinary) {
        // Writing changes the model here: keys, categories and subcategories that are missing are
        // filled in and stay.
        if (a->header.flags < 1) a->header.flags = ++max_action;
        if (a->category < 1) a->category = a->header.type == 0 ? 1 : 2;
        if (a->subcategory < 1) a->subcategory = 1;
        std::fprintf(f, " %d %d %d %d %d %d %d 2 ", a->header.flags, a->header.id, a->category,
                     a->subcategory, (a->flags & EINW_VIBRATION) ? 1 : 0, a->duration & 0xF,
                     (a->duration >> 24) & 1);
        write_name(f, name_of(a->header));
        std::fputc('\n', f);
    }
    std::fprintf(f, " -1\n");

    // Folders are named by their running position in the folder section, which is also the
    // key the reader gives them.
    std::unordered_map<const Lastfallgruppe*, int> position;
    int running = 0;
    for (Einwirkung* a : ordinary)
        for (int k = 0; k < Einwirkung_Get_Lastfallgruppe_Count(a); k++)
            if (Lastfallgruppe* g = Einwirkung_Get_Lastfallgruppe(a, k)) position[g] = ++running;
    // Gives 0, the sign for no folder, for a null pointer and for a folder that is not in the
    // section.
    auto position_of = [&position](const Lastfallgruppe* g) {
        auto it = g ? position.find(g) : position.end();
        return it == position.end() ? 0 : it->second;
    };
    for (size_t i = 0; i < ordinary.size(); i++) {
        Einwirkung* a = ordinary[i];
        for (int k = 0; k < Einwirkung_Get_Lastfallgruppe_Count(a); k++) {
            Lastfallgruppe* g = Einwirkung_Get_Lastfallgruppe(a, k);
            if (!g) continue;
            // The two zeros and the closing 2 fill the places that the reader passes over. The
            // parent counts from 1, the action from 0.
            std::fprintf(f, " %d %d 0 0 %d %d 2 ", folder_code_of(g->header.type), g->attribute,
                         position_of(g->parent), static_cast<int>(i));
            write_name(f, name_of(g->header));
            std::fputc('\n', f);
        }
    }
    std::fprintf(f, " -1\n");

    // Going action by action keeps the lines of one action together, as the reader's position
    // counter needs them.
    for (size_t i = 0; i < ordinary.size(); i++) {
        Einwirkung* a = ordinary[i];
        for (int k = 0; k < Einwirkung_Get_Lastfall_Count(a); k++) {
            Lastfall* l = Einwirkung_Get_Lastfall(a, k);
            if (!l) continue;
            if (l->header.flags < 1) l->header.flags = ++max_case;
            int code, subkind;
            load_case_code_of(l->header.type, &code, &subkind);
            std::fprintf(f, " %d %d %d %d %d %d ", l->header.flags, l->header.id, code, subkind,
                         static_cast<int>(i), position_of(l->folder));
            write_name(f, name_of(l->header));
            std::fputc('\n', f);
        }
    }
    std::fprintf(f, " -1\n");

    for (Einwirkung* a : holders)
        for (int k = 0; k < Einwirkung_Get_Lastfall_Count(a); k++) {
            Lastfall* l = Einwirkung_Get_Lastfall(a, k);
            if (!l) continue;
            // The highest index was collected in plain form, so the new one has to be moved into
            // the internal range. It must be set before the line is written.
            if (l->header.flags < 1) l->header.flags = Make_Internal_Index(++max_index);
            write_imperfection(f, l);
        }
    std::fprintf(f, " -1\n");
    // Writes ten empty names numbered 0 to 9; the two bytes are the opening and closing marks of a
    // name.
    for (int g = 0; g < 10; g++)
        std::fprintf(f, " %d \xae\xaf\n", g);
    std::fprintf(f, " -1\n");

    // One running index per class. Each is raised for every object, also for one without text, in
    // the same order in which text_object counts.
    int n_action = 0, n_folder = 0, n_case = 0, n_imperfection = 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(m); a++) {
        Einwirkung* action = Lastmodell_Get_Einwirkung(m, a);
        if (!action) continue;
        write_text(f, 1, n_action++, action->header);
        if (is_imperfection_action(action)) {
            for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action); k++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(action, k))
                    write_text(f, 4, n_imperfection++, l->header);
            continue;
        }
        for (int k = 0; k < Einwirkung_Get_Lastfallgruppe_Count(action); k++)
            if (Lastfallgruppe* g = Einwirkung_Get_Lastfallgruppe(action, k))
                write_text(f, 2, n_folder++, g->header);
        for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action); k++)
            if (Lastfall* l = Einwirkung_Get_Lastfall(action, k))
                write_text(f, 3, n_case++, l->header);
    }
    std::fprintf(f, " -1\n");
    // The error state of a stream stays set once raised, so one look at the end covers all the
    // writes above.
    return std::ferror(f) ? 0 : 1;
}

// Prints the list by a detour: the model is written to a work file as a block, read back by the
// input reader, and listed from there. The result tells only whether the writing worked. As the
// writer runs, missing keys are filled in the model.
int Einwirkungen_Output_List(FILE* list) {
    if (!list) return 0;
    char path[300];
    if (!Make_Work_Path(path, "KWNT.TMP", sizeof path)) return 0;
    FILE* f = std::fopen(path, "w+");
    int ok = 0;
    if (f) {
        // A stream opened for update needs a flush or a repositioning between writing and reading.
        // The flush also brings out a write error that was still held back in the buffer.
        ok = Write_Einwirk_2003(f) && std::fflush(f) == 0;
        if (ok) {
            std::rewind(f);
            Read_Einwirkungen_from_Input_File(f);
            Einw_Output_List(list);
        }
        std::fclose(f);
    }
    std::remove(path);
    // Done on every way that got as far as the path, even when the file could not be opened or
    // written.
    Einw_Free_Lists();
    return ok;
}

// ==== NACHWEISE-2003: writing ====

namespace {

// The number a row writes: an imperfection (internal number) as its negative index.
int row_number(int kind, const void* object) {
    // An empty row gives 0. The cast from void needs the header to be the first member of every
    // object that rows can point to. Only load-case rows are looked at for internal numbers: the
    // imperfection with index 3 is written as -3, and ModelIndex turns that back.
    if (!object) return 0;
    const auto* h = static_cast<const QRNParamHeader*>(object);
    return kind == NCHW_ROW_LOAD_CASE && Is_Internal_Number(h) ? -Internal_Number_Index(h)
                                                               : h->id;
}

int row_count(const PtrArr* rows) { return List_Count(rows); }

// The kind alone is not enough; write_table follows the rule pointer without a look of its own, so
// every caller asks here first.
bool is_generated_table(const Lastkollektivgruppe* g) {
    return g && g->group_kind == GENERATED_GROUP_KIND && Get_Generation_Rule(g);
}

// A collective row of an action stands for the action's load cases with its factors.
struct CollectiveLine {
    const void* object;
    double f1, f2;
};
// The list is worked out before the header of the collective is written, because an action row
// turns into as many lines as it has load cases, none included. A row without an object stays as a
// line of its own.
std::vector<CollectiveLine> collective_lines(const Lastkollektiv* c) {
    std::vector<CollectiveLine> out;
    for (int i = 0; i < row_count(c->rows); i++) {
        auto* r = static_cast<const LastkollektivRow*>(List_Get(c->rows, i));
        if (!r) continue;
        if (r->kind == NCHW_ROW_ACTION && r->object) {
            auto* a = static_cast<const Einwirkung*>(r->object);
            for (int k = 0; k < Einwirkung_Get_Lastfall_Count(a); k++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(a, k)) out.push_back({l, r->f1, r->f2});
            continue;
        }
        out.push_back({r->object, r->f1, r->f2});
    }
    return out;
}

// The number, the two counts and the eight settings make eleven integers. The reader takes the
// last of them only from version 4 on.
void write_table(FILE* f, const Lastkollektivgruppe* g) {
    const GeneratedGroupRule* r = Get_Generation_Rule(g);
    const int* s = r->settings;
    std::fprintf(f, "%d %d %d %d %d %d %d %d %d %d %d ", g->header.id, r->generated_count,
                 r->selection_count, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    write_name(f, name_of(g->header));
    std::fputc('\n', f);
    Write_Generation_Rule_Rows(f, r);
}

// At most this many parameter values of a verification type travel in the section.
constexpr int NCHW_TYPE_VALUES = 20;

// The ten attributes of rule or collective i from its per-rule record when the record belongs
// to it (same number), else the defaults.
const int* rule_attributes(const NwFcTable* table, int i, int number, const int* defaults) {
    // Records are found by position alone. The number in front guards against a record left from
    // another rule that stood at this place; the attributes begin behind the number and the row
    // start.
    if (!table || i >= table->used) return defaults;
    const int* entry = Get_NwFc_Entry(table, i);
    return entry[0] == number ? entry + 2 : defaults;
}

void write_verification(FILE* f, const Nachweis* v) {
    // Only groups with a generation rule are written, so they have to be counted before the head
    // line announces them.
    int tables = 0;
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); i++)
        if (is_generated_table(Nachweis_Get_LkGruppe(v, i))) tables++;
    std::fprintf(f, " %d %d %d %d %d %d 0 0 0 ", v->header.id, v->verification_type,
                 (v->header.type & NCHW_INACTIVE) ? 0 : 1, Nachweis_Get_Extremierung_Count(v),
                 Nachweis_Get_Lastkollektiv_Count(v), tables);
    write_name(f, name_of(v->header));
    // Three object lists of length zero; the reader skips whatever they hold.
    std::fprintf(f, "\n 0 0 0\n");
    // The type's parameter values and the per-rule records come from the verification data.
    const Nwdata* data = Nachweis_NwFc_Data(v);
    const NwFcTable* table = Nachweis_NwFc_Table(v);
    int values[NCHW_TYPE_VALUES] = {};
    // Without verification data the type has no values to give, and the count is written as 0.
    const int t = data ? Nchw_Get_Type_Slots_Alt(v->verification_type, data->ints, data->int_count,
                                                 values, NCHW_TYPE_VALUES)
                       : 0;
    std::fprintf(f, "%d\n", t);
    for (int k = 0; k < t; k++)
        std::fprintf(f, "%d\n", values[k]);
    const int n_rules = Nachweis_Get_Extremierung_Count(v);
    for (int i = 0; i < n_rules; i++) {
        const Extremierung* e = Nachweis_Get_Extremierung(v, i);
        if (!e) continue;
        const int type = e->header.type;
        const int by_load_cases = (type & 3) == NCHW_ROW_LOAD_CASE ? 1 : 0;
        // Built so that reading gives the same type flags again: the first attribute is 4 for
        // leading only, and the third is 1 when the rows are load cases.
        const int defaults[10] = {(type & NCHW_LEADING_ONLY) ? 4 : -1, -1, by_load_cases, 0, -1,
                                  -1, -1, -1, 0, 0};
        const int* a = rule_attributes(table, i, e->header.id, defaults);
        std::fprintf(f, " %d %d %d %d %d %d %d %d %d %d %d %d %d ", e->header.id,
                     row_count(e->rows), (type & NCHW_BLOCK_FLAG) ? 1 : 2, a[0], a[1], a[2], a[3],
                     a[4], a[5], a[6], a[7], a[8], a[9]);
        write_name(f, name_of(e->header));
        std::fputc('\n', f);
        // Factors stand in the file from the fourth to the first, and the reader takes them in
        // that order. A row without an object is written as zeros so that the number of rows
        // matches the head line.
        for (int k = 0; k < row_count(e->rows); k++) {
            auto* r = static_cast<const ExtremierungRow*>(List_Get(e->rows, k));
            if (!r || !r->object)
                std::fprintf(f, " 0 0 0 0 0\n");
            else
                std::fprintf(f, " %d %f %f %f %f\n", row_number(r->kind, r->object), r->f4, r->f3, r->f2,
                             r->f1);
        }
    }
    for (int i = 0; i < Nachweis_Get_Lastkollektiv_Count(v); i++) {
        const Lastkollektiv* c = Nachweis_Get_Lastkollektiv(v, i);
        if (!c) continue;
        const std::vector<CollectiveLine> lines = collective_lines(c);
        // Static, and compared by address below: getting this very array back means that the
        // collective has no record of its own.
        static const int defaults[10] = {-1, -1, 0, 0, -1, -1, -1, -1, 0, 0};
        // Records of collectives follow those of the rules in one table, so the place is shifted
        // by the number of rules.
        const int* a = rule_attributes(table, n_rules + i, c->header.id, defaults);
        const bool own = a != defaults;
        const int* pairs = own ? Get_NwFc_Entry_Rows(table, n_rules + i) : nullptr;
        // This is the number of pairs from the collective's start to the end of all used rows, not
        // the number it owns. It only keeps the access inside the table; whether a pair belongs to
        // the row is settled by comparing numbers.
        const int n_pairs = pairs ? table->rows_used - Get_NwFc_Entry(table, n_rules + i)[1] : 0;
        std::fprintf(f, " %d %zu %d %d %d %d %d %d %d %d %d %d ", c->header.id, lines.size(), a[0],
                     a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
        write_name(f, name_of(c->header));
        std::fputc('\n', f);
        for (size_t k = 0; k < lines.size(); k++) {
            const CollectiveLine& l = lines[k];
            if (!l.object) {
                std::fprintf(f, " 0 0 0 0\n");
                continue;
            }
            const int number = row_number(NCHW_ROW_LOAD_CASE, l.object);
            // The row's value is the one paired with its number at its place, else 1.
            int value = 1;
            // With the pairs (12, 3) and (15, 2), row 1 with number 15 gets the value 2, while
            // number 14 at the same place gets 1.
            if (pairs && (int)k < n_pairs && pairs[2 * k] == number) value = pairs[2 * k + 1];
            std::fprintf(f, " %d %d %f %f\n", number, value, l.f2, l.f1);
        }
    }
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); i++) {
        const Lastkollektivgruppe* g = Nachweis_Get_LkGruppe(v, i);
        if (is_generated_table(g)) write_table(f, g);
    }
    // Written for each verification, with or without a text, since a reader from version 5 on
    // expects one behind every verification.
    Write_Text_Block(f, v->header.text);
}

} // namespace

// Here the keyword line carries the number of verifications and the version follows on the next
// line; in EINWIRK-2003 the version stands behind the keyword. Empty places in the set are left
// out of the count and of the output.
int Write_Nachweise_2003(FILE* f) {
    if (!f) return 0;
    int present = 0;
    for (int i = 0; i < Nachweisset_Get_Count(current_set); i++)
        if (Nachweisset_Get_Nachweis(current_set, i)) present++;
    std::fprintf(f, "\nNACHWEISE-2003 %d\n%d\n", present, NACHWEISE_2003_VERSION);
    for (int i = 0; i < Nachweisset_Get_Count(current_set); i++)
        if (const Nachweis* v = Nachweisset_Get_Nachweis(current_set, i)) write_verification(f, v);
    if (const NachweissetParams* p = Nachweisset_Params_Of(current_set)) {
        const double* g = p->general;
        const double* h = p->timber;
        const double* m = p->further;
        std::fprintf(f, "Snow: %d\n", p->snow);
        // The pair 6 and 7 goes before 4 and 5, and read_settings uses the same order. Both have
        // to be changed together. The values are rounded to two decimals here, and those of the
        // last line to whole numbers.
        std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n",
                     p->general_ints[0], p->general_ints[1], g[0], g[1], g[2], g[3], g[6], g[7],
                     g[4], g[5]);
        std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", p->timber_ints[0],
                     p->timber_ints[1], p->timber_ints[2], p->timber_ints[3], h[0], h[1], h[2],
                     h[3]);
        for (int i = 4; i < 9; i++)
            std::fprintf(f, " %.2f", h[i]);
        std::fprintf(f, "\nmore: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", p->further_int, m[0], m[1],
                     m[2], m[3], m[4], m[5]);
    } else {
        // No settings lines follow in this case, so a later read takes the defaults with this snow
        // value.
        std::fprintf(f, "Snow: %d\n", (option_word & NCHW_OPTION_SNOW) ? 1 : 0);
    }
    return std::ferror(f) ? 0 : 1;
}

// ==== NACHWEISE-2003: reading ====

namespace {

// Generated tables get their own kind for the duration of a read, whatever kinds the host
// installed for the rest.
const NchwOps* outer_ops = nullptr;
// Passes the question on to the host's table, which is known only during a read. Without one, or
// without the function in it, the answer is null.
NchwKind* forward_set_kind(int type) {
    return outer_ops && outer_ops->set_kind ? outer_ops->set_kind(type) : nullptr;
}
NchwKind* forward_verification_kind(int type) {
    return outer_ops && outer_ops->verification_kind ? outer_ops->verification_kind(type)
                                                     : nullptr;
}
// Only the generated kind is answered here; all other codes go to the host as before.
LkGruppeKind* table_or_forward_group_kind(int code) {
    if (code == GENERATED_GROUP_KIND) return Get_Generated_LkGruppe_Kind();
    return outer_ops && outer_ops->group_kind ? outer_ops->group_kind(code) : nullptr;
}
const NchwOps read_ops = {forward_set_kind, forward_verification_kind,
                          table_or_forward_group_kind};

// Numbers of the current load model, first in model order.
struct ModelIndex {
    std::unordered_map<int, Lastfall*> load_cases;
    std::unordered_map<int, Einwirkung*> actions;
    // Takes header.id, the visible number, and not the key in header.flags that the merge above
    // uses. Verification rows name objects by number.
    explicit ModelIndex(const Lastmodell* m) {
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(m); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(m, a);
            if (!action) continue;
            actions.emplace(action->header.id, action);
            for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action); k++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(action, k))
                    load_cases.emplace(l->header.id, l);
        }
    }
    // A negative number -n names the imperfection with the internal number 50000 + n.
    Lastfall* load_case(int number) const {
        if (number < 0) number = Make_Internal_Number(-number);
        auto it = load_cases.find(number);
        return it == load_cases.end() ? nullptr : it->second;
    }
    Einwirkung* action(int number) const {
        auto it = actions.find(number);
        return it == actions.end() ? nullptr : it->second;
    }
};

// The bits are gathered in the type of the rule or collective whose rows contain such an action or
// one of its load cases.
int category_bits(const Einwirkung* a) {
    if (!a) return 0;
    return a->category == 6 ? NCHW_OPTION_20 : a->category == 7 ? NCHW_OPTION_21 : 0;
}

// Reads verifications one after the other into the given set. A method returns false on the first
// failure and leaves the reason in why; nothing is undone here, since the caller throws the whole
// set away. Read_Nachweise_2003 fills the members by position, so their order matters.
struct NachweiseReader {
    FILE* f;
    int version;
    Nachweisset* set;
    const ModelIndex& index;
    // Keys run on through the whole block instead of starting again with each verification. Rules
    // count up from 1 and collectives from 1000001.
    int verification_key = 0, rule_key = 0, collective_key = 1000000;
    std::string why;
    NwFcTable* table = nullptr; // per-rule records of the verification being read, or none
    int rule_count = 0;

    // Keeps the first reason only, as that one is closest to the failure, and returns false so
    // that a caller can pass it on at once.
    bool fail(const std::string& text) {
        if (why.empty()) why = text;
        return false;
    }
    bool ints(int* v, int n) {
        for (int i = 0; i < n; i++)
            if (!read_int(f, &v[i])) return false;
        return true;
    }
    // A negative count would otherwise pass as nothing to skip.
    bool skip_numbers(int count) {
        if (count < 0) return false;
        for (int i = 0; i < count; i++) {
            int v;
            if (!read_int(f, &v)) return false;
        }
        return true;
    }

    bool rules(Nachweis* v, int count, int at) {
        for (int i = 1; i <= count; i++) {
            // Number, row count and block flag come first, then the ten attributes from place 3
            // on.
            int h[13];
            std::string name;
            const std::string where = at_text(at) + ": Extremierung " + std::to_string(i);
            if (!ints(h, 13) || !read_name(f, name) || h[1] < 0)
                return fail("Lesefehler: " + where);
            // There is no record when the verification has no table. The -1 says that the record
            // has no rows of its own, which is so for every rule.
            if (int* entry = NwFc_Entry(table, i - 1)) {
                entry[0] = h[0];
                entry[1] = -1;
                std::copy(h + 3, h + 13, entry + 2);
            }
            // The third attribute decides how all row numbers of this rule are looked up, as load
            // cases or as actions, so it must be known before the first row.
            const bool by_load_cases = h[5] == 1;
            int type = by_load_cases ? NCHW_ROW_LOAD_CASE : NCHW_ROW_ACTION;
            if (h[2] == 1) type |= NCHW_BLOCK_FLAG;
            if (h[3] == 4) type |= NCHW_LEADING_ONLY;
            Extremierung* e = Nachweis_New_Extremierung(v, type, h[0], ++rule_key, name.c_str());
            if (!e) return fail("Speicherfehler: " + where);
            for (int k = 0; k < h[1]; k++) {
                int number;
                double f4, f3, f2, f1;
                if (!read_int(f, &number) || !read_double(f, &f4) || !read_double(f, &f3) ||
                    !read_double(f, &f2) || !read_double(f, &f1))
                    return fail("Lesefehler: " + where + ", Zeile " + std::to_string(k + 1));
                void* object = nullptr;
                const Einwirkung* concerned = nullptr;
                if (by_load_cases) {
                    Lastfall* l = index.load_case(number);
                    object = l;
                    concerned = l ? l->action : nullptr;
                } else {
                    Einwirkung* a = index.action(number);
                    object = a;
                    concerned = a;
                }
                // One number that the model does not know ends the whole read. The set so far is
                // given up and the former one stays.
                if (!object)
                    return fail("Fehler: " + where + ": " +
                                (by_load_cases ? "Lastfall " : "Einwirkung ") +
                                std::to_string(number) + " existiert nicht");
                // The file gives the factors from the fourth to the first, the call takes them
                // from the first to the fourth.
                if (!Extremierung_Add_Row(e, by_load_cases ? NCHW_ROW_LOAD_CASE : NCHW_ROW_ACTION,
                                          object, f1, f2, f3, f4))
                    return fail("Speicherfehler: " + where);
                e->header.type |= category_bits(concerned);
            }
        }
        return true;
    }

    bool collectives(Nachweis* v, int count, int at) {
        for (int i = 1; i <= count; i++) {
            // There is no block flag here, so the ten attributes begin at place 2, one earlier
            // than in a rule.
            int h[12];
            std::string name;
            const std::string where = at_text(at) + ": Lastkollektiv " + std::to_string(i);
            if (!ints(h, 12) || !read_name(f, name) || h[1] < 0)
                return fail("Lesefehler: " + where);
            Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, NCHW_ROW_LOAD_CASE, h[0],
                                                          ++collective_key, name.c_str());
            if (!c) return fail("Speicherfehler: " + where);
            int* entry = NwFc_Entry(table, rule_count + i - 1);
            if (entry) {
                entry[0] = h[0];
                entry[1] = -1;
                std::copy(h + 2, h + 12, entry + 2);
            }
            // The row pairs grow with the rows read: a damaged count claims no memory.
            std::vector<int> pairs;
            for (int k = 0; k < h[1]; k++) {
                int number, value;
                double f2, f1;
                if (!read_int(f, &number) || !read_int(f, &value) || !read_double(f, &f2) ||
                    !read_double(f, &f1))
                    return fail("Lesefehler: " + where + ", Zeile " + std::to_string(k + 1));
                // Numbers and values are needed only for the record; without one the value is read
                // and dropped.
                if (entry) {
                    pairs.push_back(number);
                    pairs.push_back(value);
                }
                Lastfall* l = index.load_case(number);
                if (!l)
                    return fail("Fehler: " + where + ": Lastfall " + std::to_string(number) +
                                " existiert nicht");
                if (!Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, l, f1, f2))
                    return fail("Speicherfehler: " + where);
                c->header.type |= category_bits(l->action);
            }
            // The pairs enter the table in one go once their number is certain. A collective
            // without rows keeps the -1 set above.
            if (!pairs.empty()) {
                int* rows = NwFc_Entry_Rows(table, rule_count + i - 1, int(pairs.size() / 2));
                if (!rows) return fail("Speicherfehler: " + where);
                std::copy(pairs.begin(), pairs.end(), rows);
            }
        }
        return true;
    }

    bool tables(Nachweis* v, int count, int at) {
        for (int i = 1; i <= count; i++) {
            // Version 3 has no eleventh number; the setting it belongs to then stays 0.
            int h[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            std::string name;
            const std::string where = at_text(at) + ": Tabelle " + std::to_string(i);
            if (!ints(h, 10) || (version >= 4 && !read_int(f, &h[10])) || !read_name(f, name) ||
                h[2] < 0)
                return fail("Lesefehler: " + where);
            // Made empty at first, because the sizes are known only further down, behind the
            // selection rows.
            GeneratedGroupRule* r = New_Generation_Rule(0, 0, 0, 0);
            if (!r) return fail("Speicherfehler: " + where);
            Lastkollektivgruppe* g =
                New_LkGruppe(0, h[0], collective_key + 1, name.c_str(), GENERATED_GROUP_KIND, r);
            if (!g) {
                // The rule is still separate only in this case. Once the group exists the rule
                // goes with it, and from the moment the verification has taken the group, a
                // failure further down leaves both to the freeing of the set.
                Free_Generation_Rule(r);
                return fail("Speicherfehler: " + where);
            }
            if (!Nachweis_Add_LkGruppe(v, g)) {
                Free_LkGruppe(g);
                return fail("Speicherfehler: " + where);
            }
            g->owner = v;
            r->generated_count = h[1];
            for (int k = 0; k < 8; k++)
                r->settings[k] = h[3 + k];
            // Members grow with what is read: a damaged count claims no memory.
            std::vector<GenerationSelectionRow> members;
            for (int k = 0; k < h[2]; k++) {
                GenerationSelectionRow row;
                if (!ints(row.values, 4))
                    return fail("Lesefehler: " + where + ", Eintrag " + std::to_string(k + 1));
                members.push_back(row);
            }
            // Places 0, 1 and 4 are the sizes of the three factor lists; places 2 and 3 are
            // settings that stand between them in the file.
            int counts[5];
            if (!ints(counts, 5)) return fail("Lesefehler: " + where + ", Faktoren");
            // Makes room for the selection and the factor rows, so it has to come before the copy
            // and the loop that fill them.
            if (!Resize_Generation_Rule(r, h[2], counts[0], counts[1], counts[4]))
                return fail("Speicherfehler: " + where);
            // An empty vector may give a null pointer, which memcpy must not get even for a length
            // of zero.
            if (!members.empty())
                std::memcpy(r->selection, members.data(),
                            members.size() * sizeof(GenerationSelectionRow));
            r->settings_9_10[0] = counts[2];
            r->settings_9_10[1] = counts[3];
            // The three lists lie behind one another in one array: sizes of 2, 1 and 3 give six
            // rows read in a single run. The factors are of type float, hence the scan with %f and
            // not through read_double.
            for (int k = 0; k < r->count_a + r->count_b + r->count_c; k++) {
                GenerationFactorRow& row = r->factors[k];
                if (!ints(row.values, 2) ||
                    std::fscanf(f, " %f %f %f %f", &row.factors[0], &row.factors[1],
                                &row.factors[2], &row.factors[3]) != 4)
                    return fail("Lesefehler: " + where + ", Faktorzeile " + std::to_string(k + 1));
            }
            // A rule just read is not generated yet: its collectives come with the first
            // request, not with the reading (the set read is not the current one yet).
        }
        return true;
    }

    static std::string at_text(int at) { return "Nachweis " + std::to_string(at); }

    // Reads one verification in file order: head, three object lists, parameter values, rules,
    // collectives, tables and the text. Of the nine head numbers the last three are not used.
    bool verification(int at) {
        int h[9];
        std::string name;
        if (!ints(h, 9) || !read_name(f, name)) return fail("Lesefehler: " + at_text(at));
        const int n_rules = h[3], n_collectives = h[4], n_tables = h[5];
        if (n_rules < 0 || n_collectives < 0 || n_tables < 0)
            return fail("Lesefehler: " + at_text(at));
        // Each list that is not empty gives one bit: 2 rules, no collectives and 1 table make 1 |
        // 4 = 5.
        int type = (n_rules > 0 ? 1 : 0) | (n_collectives > 0 ? 2 : 0) | (n_tables > 0 ? 4 : 0);
        if (h[2] == 0) type |= NCHW_INACTIVE;
        Nachweis* v = New_Nachweis(type, h[0], ++verification_key, name.c_str(), h[1], nullptr);
        if (!v) return fail("Speicherfehler: " + at_text(at));
        if (!Nachweisset_Add(set, v)) {
            // The set did not take it, so it is freed here. Later failures free nothing, because
            // the verification then goes with the set.
            Free_Nachweis(v);
            return fail("Speicherfehler: " + at_text(at));
        }
        for (int list = 0; list < 3; list++) {
            int count;
            if (!read_int(f, &count) || !skip_numbers(count))
                return fail("Lesefehler: " + at_text(at) + ": Objektliste");
        }
        int count;
        if (!read_int(f, &count) || count < 0)
            return fail("Lesefehler: " + at_text(at) + ": Parameter");
        int values[NCHW_TYPE_VALUES] = {};
        for (int k = 0; k < count; k++) {
            int value;
            if (!read_int(f, &value)) return fail("Lesefehler: " + at_text(at) + ": Parameter");
            // Values beyond the twentieth are still read, since the rules stand behind them, but
            // they are not kept.
            if (k < NCHW_TYPE_VALUES) values[k] = value;
        }
        Nwdata* data = Nachweis_NwFc_Data(v);
        if (data && count > 0)
            Nchw_Get_Type_Slots(h[1], values, std::min(count, NCHW_TYPE_VALUES), data->ints,
                                data->int_count);
        table = Nachweis_NwFc_Table(v);
        rule_count = n_rules;
        // Room for all records is made before the first is filled: those of the rules first, then
        // those of the collectives from place rule_count on.
        if (table && !Reserve_NwFc_Entries(table, n_rules + n_collectives))
            return fail("Speicherfehler: " + at_text(at));
        if (!rules(v, n_rules, at) || !collectives(v, n_collectives, at) ||
            !tables(v, n_tables, at))
            return false;
        if (version >= 5) {
            bool whole = false;
            char* text = qrn::Read_Text_Block_Checked(f, &whole);
            if (!whole) {
                Free_If_Set(text);
                return fail("Lesefehler: " + at_text(at) + ": Text");
            }
            // An empty text is treated as none, so that the verification gets a null pointer
            // instead of an allocated empty string.
            if (text && !*text) {
                Free_If_Set(text);
                text = nullptr;
            }
            QRNParam_Set_Text(text, &v->header);
        }
        return true;
    }
};

// The settings lines behind "Snow"; an incomplete line sets the whole block to its defaults.
// The block's snow switch is the value read in every case.
void read_settings(FILE* f, int version, NachweissetParams* p, int snow) {
    // The scan writes straight into this local copy. If a line breaks off, the copy is a mixture
    // of read and default values, so it is dropped and fresh defaults are taken.
    NachweissetParams r = Nachweisset_Params_Defaults();
    double* g = r.general;
    double* h = r.timber;
    double* m = r.further;
    bool ok = std::fscanf(f, " Para:%d %d %lf %lf %lf %lf %lf %lf %lf %lf", &r.general_ints[0],
                          &r.general_ints[1], &g[0], &g[1], &g[2], &g[3], &g[6], &g[7], &g[4],
                          &g[5]) == 10;
    // Version 3 has only the first line; the timber and further values then keep their defaults.
    // The counts tested are 4 + 9 = 13 and 1 + 6 = 7.
    if (ok && version >= 4)
        ok = std::fscanf(f, " Holz:%d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf",
                         &r.timber_ints[0], &r.timber_ints[1], &r.timber_ints[2], &r.timber_ints[3],
                         &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7], &h[8]) == 13 &&
             std::fscanf(f, " more:%d %lf %lf %lf %lf %lf %lf", &r.further_int, &m[0], &m[1],
                         &m[2], &m[3], &m[4], &m[5]) == 7;
    *p = ok ? r : Nachweisset_Params_Defaults();
    p->snow = snow;
}

} // namespace

// Returns 1 when the new set has become the current one. On every refusal the reason is printed
// and the current set stays untouched.
int Read_Nachweise_2003(FILE* stream) {
    if (!stream) return 0;
    auto refuse = [](const std::string& why) {
        std::printf("%s; NACHWEISE-2003 nicht gelesen, die bisherigen Nachweise bleiben.\n",
                    why.c_str());
        return 0;
    };
    int count = 0, version = 0;
    if (!Find_Key_Line("NACHWEISE-2003", stream, &count))
        return refuse("Lesefehler: kein Block NACHWEISE-2003");
    if (!read_int(stream, &version) || version < 3 || version > 5)
        return refuse("Lesefehler: Version " + std::to_string(version) + " wird nicht gelesen");
    Nachweisset* fresh = New_Nachweisset();
    if (!fresh) return refuse("Speicherfehler");

    // From here to the line that puts the former table back there must be no return, or the
    // reading table would stay installed.
    outer_ops = Set_NchwOps(&read_ops);
    // Built once for the whole read and holding plain pointers, so the load model must not change
    // while the verifications are read.
    ModelIndex index(current_model);
    NachweiseReader r{stream, version, fresh, index, 0, 0, 1000000, {}};
    bool ok = true;
    // Stops at the first failure. A count of 0 leaves an empty set, which still replaces the
    // current one.
    for (int i = 1; i <= count && ok; i++)
        ok = r.verification(i);
    // If the reading table itself had been installed before, it is not put back, because its
    // functions would have nobody to forward to.
    Set_NchwOps(outer_ops == &read_ops ? nullptr : outer_ops);
    outer_ops = nullptr;
    if (!ok) {
        Free_Nachweisset(fresh);
        return refuse(r.why);
    }
    int snow = 0;
    // A missing line is no failure: the option word stays as it is and the settings get a snow
    // value of 0.
    const bool has_snow = std::fscanf(stream, " Snow:%d", &snow) == 1;
    if (has_snow)
        option_word = snow ? (option_word | NCHW_OPTION_SNOW) : (option_word & ~NCHW_OPTION_SNOW);
    if (NachweissetParams* p = Nachweisset_Params_Of(fresh)) read_settings(stream, version, p, snow);
    // The new set becomes current first, and only then is the former one freed, so the current
    // pointer never leads to a freed set.
    Free_Nachweisset(Nachweisset_Set_Current(fresh));
    return 1;
}

// Once the colours are done, that value itself is returned and the initialisation is not run
// again; otherwise the result is that of the initialisation.
int Ensure_Engine_Colours(void) { return Sheet_Colours_Done() ? Sheet_Colours_Done() : Init_Sheet_Colours(); }

int Ensure_Engine_Colours_Alt(void) {
    return Sheet_Colours_2_Done() ? Sheet_Colours_2_Done() : Init_Sheet_Colours_2();
}
