// The summary of the defined verifications by type.
#include "kwint/memberdata/kwnchwsum.h"

#include <string>
#include <vector>

#include "itools/olitext.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"

void Print_Nachweis_Summary(FILE* file) {
    if (!file) return;
    struct Use {
        int type;
        std::string name;
        int count = 0, active = 0;
    };
    std::vector<Use> uses;
    for (const EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        // The id of the type record takes precedence; type_id stands in when a verification has no
        // record, and its line then has no name if it opens the entry.
        const int type = n->type ? n->type->id : n->type_id;
        Use* u = nullptr;
        for (Use& x : uses)
            if (x.type == type) u = &x;
        if (!u) {
            std::string name = n->type ? n->type->name : "";
            // A name of blanks only ends up empty, which also drops the separating space in the
            // output.
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            uses.push_back({type, name});
            // The pointer is taken after push_back, because growing the vector may move its
            // elements.
            u = &uses.back();
        }
        ++u->count;
        if (n->flags & 1) ++u->active;
    }
    if (uses.empty()) return;
    Oli_Writer_Begin();
    for (const Use& u : uses)
        Write_Oli_Text(file, "Nachweistyp %d%s%s: %d Nachweis(e), davon %d aktiv\n", u.type,
                       u.name.empty() ? "" : " ", u.name.c_str(), u.count, u.active);
    Oli_Writer_End(file);
}
