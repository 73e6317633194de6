// Consistency check of the verification editor.
#include "vemoextr/editors/nchwcheck.h"

#include "vemoextr/editors/einwcheck.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwout.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Linear search through the actions editor's table by number. The answer points into that table,
// so it holds only as long as the table is not changed; null means the number is unknown, and the
// callers use that as their existence test.
const LastfallEntry* load_case(int number) {
    for (const LastfallEntry& l : Einw_Tables().load_cases.entries)
        if (l.number == number) return &l;
    return nullptr;
}

bool action_exists(int number) {
    for (const EinwirkungEntry& a : Einw_Tables().actions.entries)
        if (a.number == number) return true;
    return false;
}

// The table is compared with the sign kept, so a row value such as -3 must be passed on unchanged
// and not made positive first.
bool imperfection_exists(int number) { // negative as in the rows
    for (const ImperfektionEntry& i : Einw_Tables().imperfections.entries)
        if (i.number == number) return true;
    return false;
}

// Asks the installed object tables through their two hooks. When either hook is missing no object
// is known, so every number passed in answers false.
bool object_exists(int kind, int number) {
    const NchwObjectTables& t = Nchw_Object_Tables();
    if (!t.count || !t.number_at) return false;
    int n = t.count(kind);
    for (int i = 0; i < n; i++)
        if (t.number_at(kind, i) == number) return true;
    return false;
}

// A missing list and an empty one are the same to the checks; testing the pointer first keeps the
// count from being read through null.
bool has_list(const EditorNachweis* n, int d) { return n->lists[d] && n->lists[d]->count > 0; }

// Closes a section: after findings only a gap of 5 is added to the position, and the status text
// is written only when the count is zero.
void end_of_check(int area, int* y, int count, const char* status) {
    if (count) *y += 5;
    else Check_Status(area, y, status);
}

} // namespace

// Deactivated verifications are counted only when drawing. With three deactivated ones and one
// other warning, area -1 answers 1 and a real area answers 4. Counting them while drawing also
// keeps end_of_check from adding the status text below their messages.
int Nchw_Check_Nachweise(int area, int* y) {
    int count = 0;
    char line[200];
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        if (n->flags == 0) {
            std::snprintf(line, sizeof line, "Der Nachweis %d ist deaktiviert.", n->number);
            Check_Message(area, y, line);
            count += area >= 0;
            continue;
        }
        // With extremisation rules present, missing collectives are a finding only in
        // extremisation mode 0; without such rules they are one in every mode. In both branches a
        // non-zero rule_count is enough to satisfy the check.
        if (n->extr_count > 0) {
            if (Nchw_Switches().extremisation_mode == 0 && n->lkom_count == 0 && n->rule_count == 0) {
                std::snprintf(line, sizeof line,
                              "Dem Nachweis %d sind keine Lastkollektive zugeordnet.", n->number);
                Check_Warning_With_Hint(area, y, line,
                                        "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an");
                count++;
            }
        } else if (n->lkom_count == 0 && n->rule_count == 0) {
            std::snprintf(line, sizeof line,
                          "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
                          n->number);
            Check_Warning(area, y, line);
            count++;
        }
        // A verification without a type has no dimensions, so both the loop and the check for 0
        // objects are passed over.
        int dims = n->type ? n->type->dimension_count : 0;
        bool any = false;
        for (int d = 0; d < dims; d++) {
            // Mode 0 supplies objects without a list, mode 2 only with a filled one, and other
            // modes supply none. Modes 2 (empty list) and 1 thus give two findings, the empty slot
            // and then the 0 objects; modes 0 and 2 (empty list) give only the first.
            if (n->modes[d] == 0 || (n->modes[d] == 2 && has_list(n, d))) any = true;
            // A listed slot whose list is missing or empty selects no object.
            if (n->modes[d] == 2 && !has_list(n, d)) {
                std::snprintf(line, sizeof line, "Dem Nachweis %d sind keine %s zugeordnet.",
                              n->number, n->type->dimensions[d].text);
                Check_Warning(area, y, line);
                count++;
            }
        }
        if (dims > 0 && !any) {
            // A hex escape runs on until the first character that is not a hex digit; here the h
            // ends it. If the text is changed so that a digit or a letter from a to f follows, the
            // literal must be split there.
            std::snprintf(line, sizeof line, "Der Nachweis %d wird mit 0 Objekten gef\x81hrt.",
                          n->number); // geführt
            Check_Warning(area, y, line);
            count++;
        }
    }
    end_of_check(area, y, count, "Nachweise");
    return count;
}

int Nchw_Check_Extremisations(int area, int* y) {
    int count = 0;
    char line[200];
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next)
        for (EditorExtremierung* e = n->extr_head; e; e = e->next) {
            if (!e->rows || e->row_count <= 0) {
                std::snprintf(line, sizeof line, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.",
                              n->number, e->number);
                Check_Warning(area, y, line);
                count++;
                // Without rows there is nothing to look up or to compare with the standard table,
                // so an empty table gives exactly one finding.
                continue;
            }
            if (e->mode != 2) continue;
            // Decides what the row numbers mean for the whole table: load cases when set, actions
            // otherwise. The lookup and the message text below must follow the same choice.
            bool by_cases = e->s.second != 0;
            for (int i = 0; i < e->row_count; i++) {
                int number = e->rows[i].number;
                if (by_cases ? load_case(number) != nullptr : action_exists(number)) continue;
                std::snprintf(line, sizeof line,
                              by_cases ? "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht."
                                       : "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.",
                              n->number, e->number, number);
                Check_Warning(area, y, line);
                count++;
            }
            // The standard table is built anew for this verification and belongs to this loop; it
            // is released after the comparison whether or not the tables differ.
            int std_count = 0;
            EditorExtremierungRow* std_rows =
                Nchw_Standard_Table(n, &std_count, nullptr, nullptr, nullptr, nullptr);
            if (Nchw_Tables_Differ(std_rows, std_count, e->rows, e->row_count)) {
                std::snprintf(line, sizeof line,
                              "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.",
                              n->number, e->number);
                Check_Message(area, y, line);
                // A deviation from the standard is only a message and does not raise the number
                // when nothing is drawn.
                count += area >= 0;
            }
            std::free(std_rows);
        }
    end_of_check(area, y, count, "Extremierungen");
    return count;
}

int Nchw_Check_Lkoms(int area, int* y) {
    int count = 0;
    char line[240];
    // Unlike the messages of the two checks above, each report counts here, also with area -1;
    // bold only chooses between warning and message.
    auto report = [&](bool bold, const char* text) {
        if (bold) Check_Warning(area, y, text);
        else Check_Message(area, y, text);
        count++;
    };
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next)
        for (EditorLastkollektiv* c = n->lkom_head; c; c = c->next) {
            std::map<int, int> occurs; // load case number -> rows
            int imperfections = 0;
            // There is no skip after this finding: the load case pass below still runs. An empty
            // table with two permanent load cases therefore gives three findings, unless the type
            // is 989.
            if (!c->rows || c->row_count <= 0) {
                std::snprintf(line, sizeof line, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.",
                              n->number, c->number);
                report(false, line);
            }
            for (int i = 0; c->rows && i < c->row_count; i++) {
                int number = c->rows[i].load_case;
                // The sign tells the kind of row: positive a load case, negative an imperfection,
                // zero an entry of its own that is always reported. Valid rows are tallied and
                // leave by continue, so only faulty ones reach the report at the end.
                if (number > 0) {
                    if (load_case(number)) {
                        occurs[number]++;
                        continue;
                    }
                    std::snprintf(line, sizeof line,
                                  "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.",
                                  n->number, c->number, number);
                } else if (number < 0) {
                    if (imperfection_exists(number)) {
                        imperfections++;
                        continue;
                    }
                    std::snprintf(line, sizeof line,
                                  "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.",
                                  n->number, c->number, number);
                } else {
                    std::snprintf(line, sizeof line,
                                  "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.",
                                  n->number, c->number);
                }
                report(true, line);
            }
            // Every alternative group is counted, the folder groups (from 11 on) by their folder.
            std::map<int, int> groups;
            std::map<int, const LastfallEntry*> first_of_group;
            // Runs over the load case table instead of the rows. That is how load cases absent
            // from the collective are found, and why one listed several times is reported once.
            for (const LastfallEntry& l : Einw_Tables().load_cases.entries) {
                int k = occurs.count(l.number) ? occurs[l.number] : 0;
                bool permanent = l.action && l.action->kind_code == 1;
                if (k == 0 && permanent && n->type_id != 989) {
                    std::snprintf(line, sizeof line,
                                  "Nachweis %d - Lastkollektiv %d:  LF:%d (st\x84ndige Last) ist nicht aufgef\x81hrt.",
                                  n->number, c->number, l.number); // ständige, aufgeführt
                    report(false, line);
                } else if (k >= 2) {
                    std::snprintf(line, sizeof line,
                                  "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgef\x81hrt.",
                                  n->number, c->number, l.number);
                    report(false, line);
                }
                // Counts different load cases, not rows: one listed three times adds 1 to its
                // group and is no group conflict by itself.
                if (k >= 1 && l.group > 0) {
                    groups[l.group]++;
                    if (!first_of_group.count(l.group)) first_of_group[l.group] = &l;
                }
            }
            // Load cases 4 and 7, both in group 2, give k = 2 and the name "B" (64 + 2). The first
            // load case of each group was stored together with its count, so the lookup always
            // finds one.
            for (const auto& [group, k] : groups) {
                if (k < 2) continue;
                char name[48];
                const LastfallEntry* l = first_of_group[group];
                if (group <= 10 || !l->folder)
                    std::snprintf(name, sizeof name, "%c", 64 + group);
                else
                    std::snprintf(name, sizeof name, "\"%s\"", l->folder->label);
                std::snprintf(line, sizeof line,
                              "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastf\x84lle der alt. Gruppe %s aufgef\x81hrt.",
                              n->number, c->number, name);
                report(false, line);
            }
            // This tally is by rows, so the same imperfection listed twice is reported as well.
            if (imperfections > 1) {
                std::snprintf(line, sizeof line,
                              "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgef\x81hrt.",
                              n->number, c->number);
                report(false, line);
            }
        }
    end_of_check(area, y, count, "Lastkollektive");
    return count;
}

int Nchw_Check_Objects(int area, int* y) {
    int count = 0;
    char line[200];
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        int dims = n->type ? n->type->dimension_count : 0;
        for (int d = 0; d < dims; d++) {
            // A missing list is passed over silently, since Nchw_Check_Nachweise already reports
            // it.
            if (n->modes[d] != 2 || !n->lists[d]) continue;
            const Nchw_Selection_Dimension& dim = n->type->dimensions[d];
            for (int i = 0; i < n->lists[d]->count; i++) {
                int number = n->lists[d]->numbers[i];
                if (object_exists(dim.object_kind, number)) continue;
                std::snprintf(line, sizeof line, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.",
                              n->number, number, dim.text);
                Check_Warning(area, y, line);
                count++;
            }
        }
    }
    end_of_check(area, y, count, "Nachweisobjekte");
    return count;
}

// The four checks share one running position, so their order is the order of the sections on the
// sheet. The limit check comes last, runs also when only counting, and adds nothing to the sum.
int Nchw_Check_All(int area, int* y) {
    int count = Nchw_Check_Nachweise(area, y);
    count += Nchw_Check_Extremisations(area, y);
    count += Nchw_Check_Lkoms(area, y);
    count += Nchw_Check_Objects(area, y);
    Nchw_Check_Lkom_Limit();
    return count;
}

// Nchw_Check_All is handed over as a callback, so its parameters and return type must keep fitting
// what Check_Sheet_Run takes.
void Nchw_Check_Sheet(void) { Check_Sheet_Run(560, Nchw_Check_All); }
