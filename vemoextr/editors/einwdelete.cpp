// Deleting and renumbering in the actions editor.
#include "vemoextr/editors/einwdelete.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The values are given by position, as in Einw_Reset_Current, so a change in the order of the
// members of EinwCurrent has to be followed in both places. The ids start at -1, meaning none is
// protected.
EinwCurrent current{nullptr, nullptr, nullptr, nullptr, 0, 0, 0, {-1, -1, -1}};

struct Centre {
    int x = -1, y = -1;
};
// One centre for each sheet, so moving one does not shift the other.
Centre warning_centre, renumber_centre;

void place(Centre& c, int w, int h, int* left, int* top, int* right, int* bottom) {
    // A negative x stands for a sheet not opened yet, which starts in the middle of the screen.
    if (c.x < 0) {
        c.x = NPIXEL_X / 2;
        c.y = NPIXEL_Y / 2;
    }
    *left = c.x - w / 2;
    *top = c.y - h / 2;
    *right = *left + w - 1;
    *bottom = *top + h - 1;
    Check_Prop_Sheet_Frames(left, top, right, bottom);
}

// Has to be called before Undefine_Prop_Sheet, as both sheets here do, because it asks how far the
// user moved the sheet that is still open.
void keep_displacement(Centre& c) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    c.x += dx;
    c.y += dy;
}

std::string trimmed(const char* name) {
    std::string s(name);
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    // For "  Wind " the first and last non-blanks are at 2 and 5, which gives 4 characters. A name
    // of blanks only has no such place, and substr would throw on npos.
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Builds a yes/no question line by line and returns the answer, nonzero for yes. The warning
// symbol is set only when warning is nonzero.
int ask(const char* title, int warning, const std::vector<std::string>& lines) {
    Init_Message();
    Set_Message_Title(title);
    if (warning) Set_Message_Symbol(1, 0, 0, 0);
    for (const std::string& l : lines)
        Fill_Message(l.c_str());
    return Answer_is_Yes(0);
}

// Refuses a deletion that would take load cases with it while load cases are fixed or one of
// them is protected; 1 when refused (the user is told).
bool refuse_for_load_cases(const std::vector<EditorLastfall*>& doomed) {
    // With no load cases affected there is nothing to refuse, even when load cases are fixed.
    if (doomed.empty()) return false;
    std::string line;
    // Fixed load cases refuse the deletion as a whole, so the protected id needs no look in that
    // case.
    if (current.flags & 0x4) {
        line = "Die Lastf\x84lle sind fest vorgegeben und k\x94nnen nicht gel\x94scht werden."; // Lastfälle, können, gelöscht
    } else {
        for (const EditorLastfall* l : doomed)
            if (l->id == current.protected_ids[1]) {
                char text[120];
                std::snprintf(text, sizeof text, "Der Lastfall %d: \"%s\" ist gesch\x81tzt", l->number,
                              trimmed(l->name).c_str()); // geschützt
                line = text;
            }
        // No line was built, so none of the load cases is the protected one and the deletion may
        // go on.
        if (line.empty()) return false;
        line += " und kann nicht gel\x94scht werden.";
    }
    // The refusal is shown before anything has been changed. The callers return 0 at once and
    // leave the lists as they were.
    Init_Message();
    Set_Message_Title("Hinweis");
    Fill_Message(line.c_str());
    Fill_Message("Das Objekt bleibt erhalten.");
    Draw_Message();
    return true;
}

std::vector<EditorLastfall*> lastfaelle_of_folder_tree(EditorLastfallordner* folder) {
    std::vector<EditorLastfall*> out;
    Einw_Collect_Folder_Lastfaelle(folder, out);
    return out;
}

// The load cases in the folders of an action (they go with their folders).
std::vector<EditorLastfall*> lastfaelle_in_folders_of(const EditorEinwirkung* a) {
    std::vector<EditorLastfall*> out;
    // Starts only at folders without a parent and leaves nested ones to
    // Einw_Collect_Folder_Lastfaelle; starting at those too could list a load case twice.
    for (EditorLastfallordner* f = Einw_Folders().head; f; f = f->next)
        if (!f->parent && f->action == a) Einw_Collect_Folder_Lastfaelle(f, out);
    return out;
}

// Keeps the question short: 12 load cases give 10 lines and then the dots, exactly 10 give no
// dots.
void name_lines(std::vector<std::string>& lines, const std::vector<EditorLastfall*>& doomed) {
    constexpr size_t kShown = 10;
    for (size_t k = 0; k < doomed.size() && k < kShown; k++)
        lines.push_back("   " + std::to_string(doomed[k]->number) + ": " + trimmed(doomed[k]->name));
    if (doomed.size() > kShown) lines.push_back("   ...");
}

// Slot 0 holds the selected action, 1 the load case and 2 the imperfection. Setting it to -1 keeps
// the settings from naming an object that has been deleted.
void clear_selected(int slot, int id) {
    if (Einw_Settings().selected[slot] == id) Einw_Settings().selected[slot] = -1;
}

// The selection is cleared first, while l->id can still be read.
void drop_lastfall(EditorLastfall* l) {
    clear_selected(1, l->id);
    Einw_Remove_Lastfall(l);
}

// Load cases in the action's folders are deleted with them, while those directly under the action
// stay and only lose their assignment. That is why only the former are tested for refusal and
// named in the question.
int delete_action(EinwShow* show) {
    EditorEinwirkung* a = current.action;
    const std::vector<EditorLastfall*> doomed = lastfaelle_in_folders_of(a);
    if (refuse_for_load_cases(doomed)) return 0;
    std::vector<std::string> lines{"aktuelle Einwirkung l\x94schen?"}; // löschen
    if (!doomed.empty()) {
        char text[120];
        std::snprintf(text, sizeof text, "Mit ihren Lastfallordnern werden %zu Lastf\x84lle gel\x94scht:",
                      doomed.size());
        lines.push_back(" ");
        lines.push_back(text);
        name_lines(lines, doomed);
    }
    // The title and the symbol turn into a warning only when load cases are lost too. Up to this
    // point nothing has been changed, so a no leaves everything in place.
    if (!ask(doomed.empty() ? "Nachfrage" : "Warnung", !doomed.empty(), lines)) return 0;
    auto& actions = Einw_Actions();
    // The neighbour is taken while a is still linked; the last action falls back on the one before
    // it.
    EditorEinwirkung* next = a->next ? a->next : a->prev;
    // Load cases that stay must let go of the action before it is freed, or they would point to
    // released memory.
    for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
        if (l->action == a && !l->folder) l->action = nullptr;
    // The root folders are gathered first, because removing a folder while walking the list would
    // pull away the element whose next pointer is needed.
    std::vector<EditorLastfallordner*> roots;
    for (EditorLastfallordner* f = Einw_Folders().head; f; f = f->next)
        if (!f->parent && f->action == a) roots.push_back(f);
    for (EditorLastfallordner* f : roots) {
        // The contents go before the folder, since they are found through it.
        Einw_Delete_Folder_Contents(f);
        Einw_Remove_Lastfallordner(f);
    }
    // Unlinking touches only the chain, so the count is lowered by hand. The id and the text are
    // used before the record itself is freed.
    Einw_Unlink(actions.head, actions.tail, a);
    actions.count--;
    clear_selected(0, a->id);
    Einw_Free_If_Set(a->text);
    std::free(a);
    // Replaces the pointer to the freed action. It becomes null when that was the last one.
    current.action = next;
    *show = next ? EinwShow{0, next} : EinwShow{-1, nullptr};
    return 1;
}

int delete_folder(EinwShow* show) {
    EditorLastfallordner* f = current.folder;
    if (refuse_for_load_cases(lastfaelle_of_folder_tree(f))) return 0;
    if (!ask("Warnung", 1,
             {"aktuellen Lastfallordner inklusive", "aller hierzu geh\x94renden Unterordner", // gehörenden
              "und Lastf\x84lle l\x94schen?"}))
        return 0;
    // Remembered before the folder is removed, as the place to show when no other folder is left.
    EditorEinwirkung* action = f->action;
    Einw_Delete_Folder_Contents(f);
    // The next folder that survives (the contents are gone already).
    EditorLastfallordner* next = f->next ? f->next : f->prev;
    Einw_Remove_Lastfallordner(f);
    current.folder = next;
    // The first value of EinwShow gives the kind of object: 0 for an action, 1 a folder, 2 a load
    // case, 3 an imperfection, -1 for nothing. A neighbour of the same kind comes first, then the
    // action the deleted object belonged to.
    if (next)
        *show = {1, next};
    else if (action)
        *show = {0, action};
    else
        *show = {-1, nullptr};
    return 1;
}

int delete_lastfall(EinwShow* show) {
    EditorLastfall* l = current.load_case;
    if (!Einw_Confirm_Delete_Lastfall()) return 0;
    // The action and the neighbour are read before drop_lastfall, after which l must not be used.
    EditorEinwirkung* action = l->action;
    EditorLastfall* next = l->next ? l->next : l->prev;
    drop_lastfall(l);
    current.load_case = next;
    if (next)
        *show = {2, next};
    else if (action)
        *show = {0, action};
    else
        *show = {-1, nullptr};
    return 1;
}

int delete_imperfection(EinwShow* show) {
    EditorImperfektion* im = current.imperfection;
    if (!ask("Nachfrage", 0, {"aktuelle Imperfektion l\x94schen?"})) return 0;
    // The following imperfection becomes current, or the previous one when the last in the list is
    // deleted.
    EditorImperfektion* next = im->next ? im->next : im->prev;
    clear_selected(2, im->id);
    Einw_Remove_Imperfektion(im);
    current.imperfection = next;
    *show = next ? EinwShow{3, next} : EinwShow{-1, nullptr};
    return 1;
}

// Gathers the load cases before removing any. This lets one protected load case stop the whole
// deletion, and it keeps the walk off elements that are being removed.
int delete_without_action(EinwShow* show) {
    std::vector<EditorLastfall*> doomed;
    for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
        if (!l->action) doomed.push_back(l);
    if (refuse_for_load_cases(doomed)) return 0;
    for (EditorLastfall* l : doomed)
        drop_lastfall(l);
    // The group of unassigned load cases is empty now, so it is no longer the current object and
    // nothing is left to show.
    current.without_action = 0;
    *show = {-1, nullptr};
    return 1;
}

// The sheet that warns of n load images; 1 to delete, 0 to keep (also when it is closed by
// its frame or the script ends).
int load_image_warning(int n) {
    int left, top, right, bottom;
    place(warning_centre, 239, 278, &left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Warnung", 2, 1)) return 0;
    int area = Init_View_Area(left + 8, top + 40, right - 8, top + 230, 0, 0);
    // Without a view area the sheet still opens with its two buttons, and the answer is taken in
    // the same way.
    if (area >= 0) {
        Set_View_Area_Frameflag(area, 0);
        const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
        // The picture: a load image struck out.
        Add_Rectangle_to_View_Area(area, 60, 10, 160, 80, Nearest_RGB_Color(200, 200, 200));
        Add_Line_to_View_Area(area, 60, 10, 160, 80, red);
        Add_Line_to_View_Area(area, 60, 80, 160, 10, red);
        char line[60];
        // The wording follows the number: one load image gets the singular, more get their count.
        if (n == 1)
            std::snprintf(line, sizeof line, "ist noch ein Lastbild");
        else
            std::snprintf(line, sizeof line, "sind %d Lastbilder", n);
        Add_Text_to_View_Area(area, 8, 93, "Dem Lastfall", 0x10000, black, 0);
        Add_Text_to_View_Area(area, 8, 110, line, 0x10000, black, 0);
        Add_Text_to_View_Area(area, 8, 126, "zugeordnet!", 0x10000, black, 0);
        Add_Text_to_View_Area(area, 8, 153, "Beim L\x94schen eines Lastfalles", 0, black, 0); // Löschen
        Add_Text_to_View_Area(area, 8, 169, "werden die Lastbilder auto-", 0, black, 0);
        Add_Text_to_View_Area(area, 8, 185, "matisch mit gel\x94scht!", 0, black, 0);
    }
    // The third arguments of the two buttons are the events: 1 keeps the load case and 2 deletes
    // it.
    Add_Single_Button_to_PS(left + 86, top + 236, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(left + 128, top + 236, 2, 1, 0, SYMBOLIC_REMOVE_RASTER, 0);
    if (area >= 0) Activate_View_Area(area);
    Activate_Prop_Sheet();
    msStCu(left + 96, top + 245);
    // One call is enough, unlike in Einw_Renumber_Sheet, because the view area only displays and
    // no escape area hands control to it.
    const int event = Edit_Prop_Sheet();
    keep_displacement(warning_centre);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    // Only the remove button deletes, and every other way out counts as a no.
    return event == 2 ? 1 : 0;
}

} // namespace

// Hands out the state itself and not a copy, so what a caller sets here is what
// Einw_Delete_Current acts on.
EinwCurrent& Einw_Current(void) { return current; }

void Einw_Reset_Current(void) { current = {nullptr, nullptr, nullptr, nullptr, 0, 0, 0, {-1, -1, -1}}; }

// Without the hook the number of load images is unknown, and the question warns of them in
// general. With it, a load case that has none gets a plain question and one that has some gets the
// sheet with their number.
int Einw_Confirm_Delete_Lastfall(void) {
    if (!Einw_Settings().load_image_hook)
        return ask("Warnung", 1,
                   {"aktuellen Lastfall l\x94schen?", " ", "Wenn diesem Lastfall bereits",
                    "Lastbilder zugeordnet sind,", "werden diese automatisch", "mitgel\x94scht!"});
    const EditorLastfall* l = current.load_case;
    // With no current load case the number is 0, so the hook is never called for a null pointer.
    const int n = l ? Einw_Settings().load_image_hook(l->id) : 0;
    if (n <= 0) return ask("Nachfrage", 0, {"aktuellen Lastfall l\x94schen?"});
    return load_image_warning(n);
}

// Returns 1 only when something was deleted. On 0 *show is left as it was, so the caller must not
// read it then. Passing null is allowed for callers that don't need the next object.
int Einw_Delete_Current(EinwShow* show) {
    EinwShow ignored{-1, nullptr};
    if (!show) show = &ignored;
    // The Del key does what the greyed button would not: nothing while deleting is blocked.
    if (current.delete_block) return 0;
    // The first pointer that is set decides, so an action goes before a folder and a load case. A
    // caller that selects a new object must clear the others, or the deletion would hit the wrong
    // one.
    if (current.action) return delete_action(show);
    if (current.folder) return delete_folder(show);
    if (current.load_case) return delete_lastfall(show);
    if (current.imperfection) return delete_imperfection(show);
    if (current.without_action) return delete_without_action(show);
    return 0;
}

// Numbers the load cases action by action, first those in its folders, then those directly under
// it, and at the end those without an action. If the first action has one in a folder and one
// outside, the second has one, and one is unassigned, they get 1, 2, 3 and 4 in that order.
void Einw_Renumber(int actions, int load_cases, int imperfections) {
    int na = 1, nl = 1, ni = 1;
    for (EditorEinwirkung* a = Einw_Actions().head; a; a = a->next) {
        if (actions) a->number = na++;
        // The action numbers don't depend on the load cases, so the rest of the pass is needed
        // only when these are renumbered.
        if (!load_cases) continue;
        for (EditorLastfallordner* f = Einw_Folders().head; f; f = f->next) {
            // Only root folders are visited, and their load cases are collected from there, so
            // that one in a nested folder doesn't use up two numbers.
            if (f->parent || f->action != a) continue;
            std::vector<EditorLastfall*> in_tree;
            Einw_Collect_Folder_Lastfaelle(f, in_tree);
            for (EditorLastfall* l : in_tree)
                l->number = nl++;
        }
        for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
            if (l->action == a && !l->folder) l->number = nl++;
    }
    // Comes after all actions, so that nl continues behind the assigned load cases.
    if (load_cases)
        for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
            if (!l->action) l->number = nl++;
    if (imperfections)
        for (EditorImperfektion* im = Einw_Imperfektionen().head; im; im = im->next)
            im->number = ni++;
    // Runs last, when the walks over the list are done and all new numbers are set, whichever
    // kinds were chosen.
    Einw_Sort_Lastfaelle();
}

int Einw_Renumber_Sheet(void) {
    int left, top, right, bottom;
    place(renumber_centre, 314, 233, &left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Objekte neu durchnumerieren", 2, 1)) return 0;
    int area = Init_View_Area(left + 8, top + 40, right - 8, bottom - 40, 0, 0);
    // The view area is given pointers to these values. Being static, they are set afresh below at
    // each opening, so earlier choices don't carry over.
    static int ticked[3], active[3];
    const int counts[3] = {Einw_Actions().count, Einw_Lastfaelle().count, Einw_Imperfektionen().count};
    // A kind without objects starts unticked and inactive; all others are offered ticked.
    for (int k = 0; k < 3; k++)
        ticked[k] = active[k] = counts[k] > 0;
    if (area >= 0) {
        Set_View_Area_Frameflag(area, 0);
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Text_to_View_Area(area, 5, 15, "Bei Best\x84tigung des Eigenschaftsblattes werden", 0, black, 0); // Bestätigung
        Add_Text_to_View_Area(area, 5, 30, "die unten ausgew\x84hlten Objekttypen in der", 0, black, 0); // ausgewählten
        Add_Text_to_View_Area(area, 5, 45, "Reihenfolge ihres Auftretens im Baumfenster", 0, black, 0);
        Add_Text_to_View_Area(area, 5, 60, "mit '1' beginnend neu durchnumeriert.", 0, black, 0);
        static const char* const kinds[3] = {"Einwirkungen", "Lastf\x84lle", "Imperfektionen"};
        for (int k = 0; k < 3; k++) {
            Add_Logical_Text_to_View_Area(area, 60, 90 + 20 * k, kinds[k], 0, black, &ticked[k], &active[k]);
        }
    }
    // Event 3 stands for the view area here, since 1 and 2 are taken by the OK and break buttons.
    Add_Escape_Area_to_PS(left + 8, top + 40, right - 8, bottom - 40, 1, 3);
    Add_Single_Button_to_PS(left + 20, bottom - 32, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 32, "XEINW_RENUMBER");
    Add_Single_Button_to_PS(right - 45, bottom - 32, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    if (area >= 0) Activate_View_Area(area);
    Activate_Prop_Sheet();
    msStCu(right - 35, bottom - 23);
    int event;
    for (;;) {
        event = Edit_Prop_Sheet();
        // Each event 3 lets the user work on the ticks and then returns to the sheet. Without a
        // view area the event ends the loop and counts as a cancel below.
        if (event == 3 && area >= 0) {
            Run_View_Area(area);
            if (plat::Input_Exhausted()) {
                // The end of the input is treated like the break button, so a script that stops
                // here renumbers nothing.
                event = 2;
                break;
            }
            continue;
        }
        break;
    }
    keep_displacement(renumber_centre);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    // The numbers change only after OK. Until then only the ticks were altered, so leaving the
    // sheet in another way needs nothing undone.
    if (event != 1) return 0;
    Einw_Renumber(ticked[0] && active[0], ticked[1] && active[1], ticked[2] && active[2]);
    return 1;
}
