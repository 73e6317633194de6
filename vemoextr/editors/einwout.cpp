// The actions editor's output list: group-name table and the stripe graphic of the load
// structure.
#include "vemoextr/editors/einwout.h"

#include "vemoextr/editors/einwedit.h"

#include <cstring>

namespace {

constexpr int kStackMax = 29;

// The x positions of the vertical lines still open; a level deeper than the stack pushes and
// pops nothing.
struct LineStack {
    // Only the first size entries are ever set and read; the rest stays uninitialised. A 0 among
    // them marks a level whose line has ended but whose place is still held.
    int h[kStackMax];
    int size = 0;
    // As long as every push has its pop, depth equals size until the array is full, then runs
    // ahead of it. With 29 entries stored, two more pushes give depth 31 and size 29; the next two
    // pops only lower depth, and the third removes a real entry.
    int depth = 0; // pushes asked for, including those that did not fit
    void push(int x) {
        if (size < kStackMax && depth == size) h[size++] = x;
        depth++;
    }
    void pop() {
        if (depth == size && size > 0) size--;
        depth--;
    }
    // The entry of the innermost open level, when that level is on the stack.
    void clear_top() {
        // Zeroes the entry instead of removing it, so the pop that belongs to the level's push
        // still finds its own entry.
        if (depth == size && size > 0) h[size - 1] = 0;
    }
    void write(FILE* f) const {
        for (int i = 0; i < size; i++)
            if (h[i]) std::fprintf(f, " 1 %d 0 %d 58\n", h[i], h[i]);
    }
};

// Draws the vertical piece that joins a row to its parent's line. An inner child gets the full 0
// to 58, so the line runs on to the next sibling; the last child gets only the part from 30, the
// height at which the callers draw the horizontal stroke.
void connector(FILE* f, int x, int last) {
    if (last)
        std::fprintf(f, " 1 %d 30 %d 58\n", x, x);
    else
        std::fprintf(f, " 1 %d  0 %d 58\n", x, x);
}

// Looks only at load cases behind l in the list. Subfolders need no check because write_folder has
// written them before the first load case.
bool has_children_after(const EditorLastfallordner* folder, const EditorLastfall* l) {
    for (l = l->next; l; l = l->next)
        if (l->folder == folder) return true;
    return false;
}

// Top-level folders of all actions share the null parent, so for them the action must match too;
// otherwise a folder of another action would keep the line open.
const EditorLastfallordner* next_sibling(const EditorLastfallordner* f) {
    for (const EditorLastfallordner* g = f->next; g; g = g->next)
        if (g->parent == f->parent && (f->parent || g->action == f->action)) return g;
    return nullptr;
}

bool folder_has_lastfall(const EditorLastfallordner* folder) {
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
        if (l->folder == folder) return true;
    return false;
}

bool action_has_loose_lastfall(const EditorEinwirkung* a) {
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
        if (l->action == a && !l->folder) return true;
    return false;
}

// One folder at depth d with its subtree; last: the folder is its parent's last child.
void write_folder(FILE* f, const EditorLastfallordner* folder, int d, bool last, LineStack& stack) {
    const int x = 45 * d;
    // The top entry is the parent's line at x - 20. It must be cleared before stack.write, or the
    // full line would be drawn over the shortened connector and continue through the whole subtree
    // below.
    if (last) stack.clear_top();
    std::fprintf(f, "58 58\n27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n7 4\n", x);
    std::fprintf(f, " 2 %d 16 \xAE%s\xAF\n", x + 90, folder->name);
    std::fprintf(f, " 2 %d 16 \xAE%s\xAF\n", x + 91, folder->name);
    // How a folder is superposed is decided by the folder that contains it, so the text comes from
    // the parent; a top-level folder is always "additiv".
    const char* label = folder->parent ? Einw_Folder_Type_Text(folder->parent) : "additiv";
    std::fprintf(f, " 2 900 16 \xAE%s\xAF\n", label);
    std::fprintf(f, " 2 901 16 \xAE%s\xAF\n", label);
    stack.write(f);
    connector(f, x - 20, last);
    std::fprintf(f, " 1 %d 30 %d 30\n0\n", x - 20, x);

    const bool has_lastfall = folder_has_lastfall(folder);
    // Children hang from a line at x + 25. At depth 1, x is 45 and the line is at 70; a subfolder
    // at depth 2 has x = 90 and draws its connector at 90 - 20 = 70.
    stack.push(x + 25);
    for (const EditorLastfallordner* s = Einw_Folders().head; s; s = s->next) {
        if (s->parent != folder) continue;
        // The last subfolder closes the line only if no load cases follow it in this folder.
        write_folder(f, s, d + 1, !next_sibling(s) && !has_lastfall, stack);
    }
    // Popped before the load cases, since each draws this level's line itself through connector;
    // the stack then supplies only the outer levels.
    stack.pop();
    const int lx = x + 45;
    const char* own = Einw_Folder_Type_Text(folder);
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        if (l->folder != folder) continue;
        std::fprintf(f, "58 58\n27 %d 53 %%FONT%%\\LOADCASE.OCM\n7 4\n", lx);
        std::fprintf(f, " 2 %d 16 \xAE%d: %s\xAF\n", lx + 90, l->number, l->name);
        std::fprintf(f, " 2 900 16 \xAE%s\xAF\n", own);
        stack.write(f);
        connector(f, lx - 20, !has_children_after(folder, l));
        std::fprintf(f, " 1 %d 30 %d 30\n0\n", lx - 20, lx);
    }
}

void write_group_names(FILE* f) {
    bool any = false;
    for (int g = 0; g < 10; g++) {
        const char* stored = Einw_Group_Name(g);
        // The first three characters of a stored name are skipped. The length test keeps the
        // pointer inside the string, and a name of three characters or fewer counts as empty.
        const char* name = std::strlen(stored) > 3 ? stored + 3 : "";
        if (!*name) continue;
        // The table head waits for the first non-empty name, so without names neither head nor end
        // mark is written.
        if (!any)
            std::fprintf(f, "#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n"
                            " 1 0 -1 -1 1\n 7\n Gruppe  Bezeichnung\n");
        any = true;
        std::fprintf(f, "    %c    %s\n", 'A' + g, name);
    }
    if (any) std::fprintf(f, "#END_OF_TEXT\n\n");
}

void write_head(FILE* f) {
    // Some literals are split after a hex escape because C++ takes every following hex digit into
    // it: "\x81" directly before "berlagerung" would swallow the b and the e.
    std::fprintf(f,
                 "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n"
                 " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und "
                 "Lastf\x84lle zueinander in einer Baumstruktur dargestellt. Auf der\n"
                 " rechten Seite sind die \x81" "berlagerungsspezifischen Eigenschaften den links "
                 "stehenden Objekten zugeordnet angegeben. Ein Lastfallordner entspricht\n"
                 " \x81" "berlagerungstechnisch einer Extremierung der in ihm definierten Objekte "
                 "und kann seinerseits wiederum additiv oder alternativ \x81" "berlagert werden.\n"
                 "0 0 0\n-2\n0 2200 0 85\n7 4\n 2 0 46 \xAEverwendete Symbole:\xAF\n"
                 "27 500 89 %%FONT%%\\EINWIRKUNG.OCM\n 2 590 46 \xAE" "Einwirkung\xAF\n"
                 "27 860 87 %%FONT%%\\LCSEFOLDER.OCM\n 2 950 46 \xAELastfallordner\xAF\n"
                 "27 1285 87 %%FONT%%\\LOADCASE.OCM\n 2 1360 46 \xAELastfall\xAF\n"
                 "27 1550 89 %%FONT%%\\IMPRFOLDER.OCM\n 2 1640 46 \xAEImperfektionsf\x84lle\xAF\n"
                 " 1 0 15 2200 15\n0\n");
}

// "additiv", "alternativ in Gruppe C", ...: the superposition of a load case directly in an
// action.
void write_type_text(FILE* f, const EditorLastfall* l) {
    switch (l->type) {
    case 1: std::fprintf(f, "additiv"); break;
    case 2:
        // Groups count from 1 here, unlike the index from 0 in write_group_names: group 3 gives
        // 'C', and anything outside 1 to 10 prints '?'.
        std::fprintf(f, "alternativ in Gruppe %c",
                     l->group >= 1 && l->group <= 10 ? char('A' + l->group - 1) : '?');
        break;
    case 999: std::fprintf(f, "additiv (abschnittsweise aufzuteilen)"); break;
    default: std::fprintf(f, "?????"); break;
    }
}

void write_action(FILE* f, const EditorEinwirkung* a) {
    std::fprintf(f, "65 260\n27 0 59 %%FONT%%\\EINWIRKUNG.OCM\n7 4\n");
    std::fprintf(f, " 2 90 16 \xAE%d: %s\xAF\n", a->number, a->name);
    std::fprintf(f, " 2 92 16 \xAE%d: %s\xAF\n", a->number, a->name);
    const char* kind = Einw_Kind_Name(a->kind, a->subkind);
    std::fprintf(f, " 2 900 16 \xAE%s\xAF\n", kind);
    std::fprintf(f, " 2 902 16 \xAE%s\xAF\n0\n", kind);

    LineStack stack;
    // Matches the connector of depth 1 folders, 45 - 20 = 25.
    stack.push(25);
    const bool loose = action_has_loose_lastfall(a);
    for (const EditorLastfallordner* r = Einw_Folders().head; r; r = r->next) {
        if (r->parent || r->action != a) continue;
        // Loose load cases are written after the folders on the same line, so the last folder ends
        // it only when there are none.
        write_folder(f, r, 1, !next_sibling(r) && !loose, stack);
    }
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        if (l->action != a || l->folder) continue;
        bool last = true;
        for (const EditorLastfall* m = l->next; m; m = m->next)
            if (m->action == a && !m->folder) last = false;
        std::fprintf(f, "58 58\n27 45 53 %%FONT%%\\LOADCASE.OCM\n7 4\n");
        std::fprintf(f, " 2 135 16 \xAE%d: %s\xAF\n2 900 16 \xAE", l->number, l->name);
        write_type_text(f, l);
        std::fprintf(f, "\xAF\n");
        connector(f, 25, last);
        std::fprintf(f, " 1 25 30 45 30\n0\n");
    }
}

} // namespace

void Einw_Output_List(FILE* f) {
    if (!f) return;
    Einw_Update_Kled();
    write_group_names(f);
    write_head(f);
    for (const EditorEinwirkung* a = Einw_Actions().head; a; a = a->next)
        write_action(f, a);
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        // Load cases without an action were not reached as loose ones by write_action; they are
        // listed here with the note that the verifications ignore them.
        if (l->action) continue;
        std::fprintf(f, "58 58\n27 0 53 %%FONT%%\\LOADCASE.OCM\n7 4\n");
        std::fprintf(f, " 2 90 16 \xAE%d: %s\xAF\n", l->number, l->name);
        std::fprintf(f, "2 900 16 \xAE" "bleibt bei den Nachweisen unber\x81" "cksichtigt\xAF\n0\n");
    }
    // Leaves the function, so any section added below would be missing whenever there are no
    // imperfections.
    if (!Einw_Imperfektionen().head) return;
    std::fprintf(f, "58 58\n27 0 53 %%FONT%%\\IMPRFOLDER.OCM\n7 4\n"
                    " 2 90 16 \xAEImperfektionsf\x84lle\xAF\n 2 92 16 \xAEImperfektionsf\x84lle\xAF\n0\n");
    for (const EditorImperfektion* i = Einw_Imperfektionen().head; i; i = i->next) {
        std::fprintf(f, "58 58\n27 45 53 %%FONT%%\\IMPERFEKTION.OCM\n7 4\n");
        std::fprintf(f, " 2 135 16 \xAE%d: %s\xAF\n", i->number, i->name);
        connector(f, 25, !i->next);
        std::fprintf(f, " 1 25 30 45 30\n0\n");
    }
}
