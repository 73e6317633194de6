#include "vemonchw.h"

#include "darize_header.h"
#include "einwblock.h"
#include "einwedit.h"
#include "einwout.h"
#include "qrnalloc.h"
#include "qrnstream.h"
#include "textinput.h"
#include "txb.h"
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
int code_family = 0;
int option_word = 0;

constexpr int UNCONFIRMED = 0x10000000; // bit 28 of the type word while a block is merged
constexpr int IMPERFECTION_KEY = 9999999;

int read_int(FILE* f, int* v) { return std::fscanf(f, " %d", v) == 1; }
int read_double(FILE* f, double* v) { return std::fscanf(f, " %lf", v) == 1; }

// A name between « and », at most 99 characters kept, cut of trailing blanks; false when
// none opens or it is not closed.
bool read_name(FILE* f, std::string& out) {
    char buffer[256];
    int n = Einw_Read_Closed_Name(f, buffer);
    if (n < 0) return false;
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

int Imperfection_Values_Resize(QRNValueBlock* block, int points) {
    if (!block) return 0;
    return fill_imperfection_values(block, points < 0 ? 0 : points);
}

int Imperfection_Values_Free(QRNValueBlock* block) { return QRNValues_Free(block); }

int Lastfall_Set_Imperfection_Values(Lastfall* load_case, const QRNValueBlock* block) {
    return Lastfall_Set_Values(load_case, 2, block);
}

// ==== EINWIRK-2003: reading ====

namespace {

struct ActionLine {
    int key, number, category, subcategory, vibration, duration_class, automatic;
    std::string name;
};
struct FolderLine {
    int code, attribute, parent, action;
    std::string name;
};
struct LoadCaseLine {
    int key, number, code, subkind, action, folder;
    std::string name;
};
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
    int counts[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<ActionLine> actions;
    std::vector<FolderLine> folders;
    std::vector<LoadCaseLine> load_cases;
    std::vector<ImperfectionLine> imperfections;
    std::vector<TextLine> texts;
    ~EinwirkBlock() {
        for (TextLine& t : texts)
            Free_If_Set(t.text);
    }
};

bool report(const char* what, int index) {
    std::printf("Lesefehler: EINWIRK-2003: %s %d; das Lastmodell bleibt unver\x84ndert.\n", what,
                index); // unverändert
    return false;
}

bool end_line(FILE* f, const char* what) {
    int v;
    if (!read_int(f, &v) || v != -1) return report(what, 0);
    return true;
}

// Reads the block after its keyword line; false (reported) when it breaks off anywhere.
bool read_block(FILE* f, EinwirkBlock& b) {
    for (int& c : b.counts)
        if (!read_int(f, &c)) return report("Kopfzeile", 1);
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
        if (!read_int(f, &o.code) || !read_int(f, &o.attribute) || !read_int(f, &ignored) ||
            !read_int(f, &ignored) || !read_int(f, &o.parent) || !read_int(f, &o.action) ||
            !read_int(f, &ignored) || !read_name(f, o.name))
            return report("Lastfallordner", j + 1);
        // A folder belongs to an action of the block.
        if (o.action < 0 || o.action >= b.counts[0]) return report("Lastfallordner", j + 1);
        b.folders.push_back(std::move(o));
    }
    if (!end_line(f, "Ende der Lastfallordner")) return false;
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
    if (v <= 6) return true;
    // Group names: pairs until -1; an empty name is a name (the writer writes ten of them).
    for (int n = 1;; n++) {
        int g;
        std::string name;
        if (!read_int(f, &g)) return report("Gruppenname", n);
        if (g == -1) break;
        if (!read_name(f, name)) return report("Gruppenname", n);
    }
    for (int n = 1;; n++) {
        int object_class, index;
        if (!read_int(f, &object_class)) return report("Text", n);
        if (object_class < 0) break;
        if (!read_int(f, &index)) return report("Text", n);
        bool whole = false;
        char* text = qrn::Read_Text_Block_Checked(f, &whole);
        if (!whole) {
            Free_If_Set(text);
            return report("Text", n);
        }
        b.texts.push_back({object_class, index, text});
    }
    return true;
}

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

struct Merger {
    Lastmodell* model;
    const EinwirkBlock& b;
    std::unordered_map<int, Einwirkung*> action_by_key;
    std::unordered_map<int, Lastfall*> load_case_by_key;
    bool failed = false;

    Merger(Lastmodell* m, const EinwirkBlock& block) : model(m), b(block) {
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (!action) continue;
            mark(action->header);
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

    void actions() {
        for (size_t i = 0; i < b.actions.size(); i++) {
            const ActionLine& line = b.actions[i];
            const int pos = static_cast<int>(i);
            const int type = line.category == 1 ? 0 : 1;
            Einwirkung* a = nullptr;
            auto it = action_by_key.find(line.key);
            if (it != action_by_key.end() &&
                Lastmodell_Index_Of_Einwirkung(model, it->second) >= 0) {
                a = it->second;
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
                    Free_Einwirkung(a);
                    continue;
                }
                action_by_key.emplace(line.key, a);
            }
            a->flags &= ~(EINW_IMPERFECTIONS | EINW_VIBRATION);
            if (line.vibration) a->flags |= EINW_VIBRATION;
            a->duration = (line.duration_class & 0xF) | (line.automatic ? 0x1000000 : 0);
        }
    }

    Einwirkung* action_at(int pos) {
        if (pos < 0 || pos >= static_cast<int>(b.actions.size())) return nullptr;
        Einwirkung* a = Lastmodell_Get_Einwirkung(model, pos);
        return a && !marked(a->header) ? a : nullptr;
    }

    void folders() {
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            while (action && Einwirkung_Get_Lastfallgruppe_Count(action) > 0)
                Free_Lastfallgruppe(Einwirkung_Remove_Lastfallgruppe(
                    action, Einwirkung_Get_Lastfallgruppe_Count(action) - 1));
            // Load cases lose their folder with it; the load-case lines give it anew.
            for (int k = 0; action && k < Einwirkung_Get_Lastfall_Count(action); k++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(action, k)) l->folder = nullptr;
        }
        std::vector<Lastfallgruppe*> made;
        for (size_t j = 0; j < b.folders.size(); j++) {
            const FolderLine& line = b.folders[j];
            Einwirkung* action = action_at(line.action);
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
        for (size_t j = 0; j < made.size(); j++)
            if (made[j] && b.folders[j].parent > 0)
                made[j]->parent =
                    Einwirkung_Find_Lastfallgruppe(made[j]->action, b.folders[j].parent);
    }

    // Places a load case at position pos of action a; false when it cannot be placed.
    bool place(Lastfall* l, Einwirkung* a, int pos) {
        if (l->action == a) {
            int at = Einwirkung_Index_Of_Lastfall(a, l);
            if (at >= 0) {
                if (at != pos) Einwirkung_Move_Lastfall(a, at, pos);
                return true;
            }
        }
        if (l->action) {
            int at = Einwirkung_Index_Of_Lastfall(l->action, l);
            if (at < 0) return false;
            Einwirkung_Remove_Lastfall(l->action, at);
            l->action = nullptr;
        }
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

    void drop_unplaced(Lastfall* l, bool made) {
        if (made) Free_Lastfall(l);
    }

    void load_cases() {
        Einwirkung* owner = nullptr;
        int owner_pos = -2, counter = 0;
        for (const LoadCaseLine& line : b.load_cases) {
            const int type = load_case_type_of(line.code, line.subkind);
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
            if (made) load_case_by_key.emplace(line.key, l);
            counter++;
            if (line.folder > 0) l->folder = Einwirkung_Find_Lastfallgruppe(owner, line.folder);
            unmark(l->header);
        }
    }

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
        if (!Lastmodell_Insert_Einwirkung(model, Lastmodell_Get_Einwirkung_Count(model),
                                          action)) {
            Free_Einwirkung(action);
            return nullptr;
        }
        return action;
    }

    void imperfections() {
        if (b.imperfections.empty()) return;
        Einwirkung* holder = imperfection_action();
        if (!holder) return;
        holder->flags |= EINW_IMPERFECTIONS;
        int counter = 0;
        for (const ImperfectionLine& line : b.imperfections) {
            const int key = Make_Internal_Index(line.index);
            const int number = Make_Internal_Number(line.number);
            bool made = false;
            Lastfall* l = take(key, 1, number, line.name, made);
            if (!l) continue;
            bool ok = true;
            if (line.code == 2) {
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
                ok = Lastfall_Set_Values(l, 0, nullptr) != 0;
            }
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
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (!action) continue;
            for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action);) {
                Lastfall* l = Einwirkung_Get_Lastfall(action, k);
                if (l && marked(l->header)) {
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
        for (TextLine& t : block.texts) {
            QRNParamHeader* h = text_object(t.object_class, t.index);
            if (!h) continue;
            QRNParam_Set_Text(t.text, h);
            t.text = nullptr;
        }
    }
};

} // namespace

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

    if (!current_model) current_model = Lastmodell_New();
    if (!current_model) return 0;
    code_family = block.counts[7];
    Merger m(current_model, block);
    m.actions();
    m.folders();
    m.load_cases();
    m.imperfections();
    m.clean_up();
    if (!m.failed && version > 6) m.texts(block);
    Lastmodell_Purge(current_model, 0);
    return m.failed ? 0 : 1;
}

// ==== EINWIRK-2003: writing ====

namespace {

int folder_code_of(int type) { return type == 30 ? 1 : type == 1000 ? 2 : 0; }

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

void write_imperfection(FILE* f, Lastfall* l) {
    const int index = l->header.flags - Make_Internal_Index(0);
    const int number = Internal_Number_Index(&l->header);
    QRNValueBlock* b = l->values;
    if (l->value_mode != 2) {
        std::fprintf(f, " %d %d 1 0 0 0 0.0 0.0 ", index, number);
    } else if (!b || b->n_int < 5 || b->n_real < 2 || !b->ints || !b->reals) {
        std::fprintf(f, " %d %d 2 0 1 1 %f %f ", index, number, 0.1, 2.5);
        b = nullptr;
    } else {
        b->ints[3] = 5;
        b->ints[4] = 2;
        int n = b->ints[0];
        if (n > b->n_int - 5) n = b->n_int - 5;
        if (n > b->n_real - 2) n = b->n_real - 2;
        if (n < 0) n = 0;
        std::fprintf(f, " %d %d 2 %d %d %d %f %f ", index, number, n, b->ints[1], b->ints[2],
                     b->reals[0], b->reals[1]);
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
    if (!h.text) return;
    std::fprintf(f, " %d %d ", object_class, index);
    Write_Text_Block(f, h.text);
}

} // namespace

int Write_Einwirk_2003(FILE* f) {
    if (!f) return 0;
    Lastmodell* m = current_model;
    std::vector<Einwirkung*> ordinary, holders;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(m); a++)
        if (Einwirkung* action = Lastmodell_Get_Einwirkung(m, a))
            (is_imperfection_action(action) ? holders : ordinary).push_back(action);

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
    counts[1] = max_action + unkeyed_actions;
    counts[3] = max_case + unkeyed_cases;
    counts[5] = max_index + unkeyed_imperfections;

    std::fprintf(f, "\nEINWIRK-2003 %d\n", EINWIRK_2003_VERSION);
    std::fprintf(f, " %d %d %d %d %d %d %d %d\n", counts[0], counts[1], counts[2], counts[3],
                 counts[4], counts[5], counts[6], counts[7]);
    for (Einwirkung* a : ordinary) {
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
    auto position_of = [&position](const Lastfallgruppe* g) {
        auto it = g ? position.find(g) : position.end();
        return it == position.end() ? 0 : it->second;
    };
    for (size_t i = 0; i < ordinary.size(); i++) {
        Einwirkung* a = ordinary[i];
        for (int k = 0; k < Einwirkung_Get_Lastfallgruppe_Count(a); k++) {
            Lastfallgruppe* g = Einwirkung_Get_Lastfallgruppe(a, k);
            if (!g) continue;
            std::fprintf(f, " %d %d 0 0 %d %d 2 ", folder_code_of(g->header.type), g->attribute,
                         position_of(g->parent), static_cast<int>(i));
            write_name(f, name_of(g->header));
            std::fputc('\n', f);
        }
    }
    std::fprintf(f, " -1\n");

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
            if (l->header.flags < 1) l->header.flags = Make_Internal_Index(++max_index);
            write_imperfection(f, l);
        }
    std::fprintf(f, " -1\n");
    for (int g = 0; g < 10; g++)
        std::fprintf(f, " %d \xae\xaf\n", g);
    std::fprintf(f, " -1\n");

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
    return std::ferror(f) ? 0 : 1;
}

int Einwirkungen_Output_List(FILE* list) {
    if (!list) return 0;
    char path[300];
    if (!Make_Work_Path(path, "KWNT.TMP", sizeof path)) return 0;
    FILE* f = std::fopen(path, "w+");
    int ok = 0;
    if (f) {
        ok = Write_Einwirk_2003(f) && std::fflush(f) == 0;
        if (ok) {
            std::rewind(f);
            Read_Einwirkungen_from_Input_File(f);
            Einw_Output_List(list);
        }
        std::fclose(f);
    }
    std::remove(path);
    Einw_Free_Lists();
    return ok;
}
