// Callbacks and hooks of the verification text blocks and editors.
#include "vemoextr/results/vemogpfc.h"

#include "vemoextr/sections/darize_header.h"
#include "vemowin/gfx.h"
#include "vemoextr/annex/nadselect.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/loads/vemonchw.h"

namespace {

// Lets a text block be read again into a load model that already holds objects: the refresh marks
// them stale, runs the reader, then walks the model again and drops whatever still carries the
// mark. The callbacks steer those walks by their answer: 1 goes on, 0 stops at a match, -1 has the
// visited object freed. The find callbacks report through the Nchw_Search handed in as user data.
// The hook slots start out null, and the code falls back to a default where an empty function slot
// is met, so a host fills them through Nchw_Hooks before the calls that consult them.
Nchw_Host_Hooks hooks = {};
int colours[7], colours_2[8];
int colours_done = 0, colours_2_done = 0;
bool definition_name_set = false;

// Tests the single mark bit; the other bits of the type word do not matter here.
bool stale(const QRNParamHeader& h) { return (h.type & LM_STALE) != 0; }

int match(void* user, Einwirkung* action, void* object) {
    Nchw_Search* s = static_cast<Nchw_Search*>(user);
    s->found = 1;
    // The key is copied as the caller gave it, so a search for -3 reports -3 although the object
    // found carries the number 50003.
    s->sought = s->key;
    s->sought_second = s->second;
    s->unused = -1;
    s->action = action;
    s->object = object;
    s->zero = 0;
    return 0; // found: the walk stops
}

int palette(int* out, const int (*rgb)[3], int n) {
    int last = 0;
    // The last index is also the answer, so the initialisers return the entry of their final row:
    // white for the first set, green for the second.
    for (int i = 0; i < n; ++i) last = out[i] = Nearest_Color_Index(rgb[i][0], rgb[i][1], rgb[i][2]);
    return last;
}

} // namespace

// A match overwrites the search but a miss leaves it untouched, so each walk needs a fresh one;
// otherwise found could still be 1 from the walk before.
Nchw_Search Nchw_Search_For(int key) { return Nchw_Search{key, -1, 0, 0, 0, 0, nullptr, nullptr, 0}; }

int Mark_Einwirkung_Stale(Einwirkung* action, int*, void*) {
    // The mark is or-ed in, which keeps the type bits beside it intact for the reader and the
    // sweep.
    if (action) action->header.type |= LM_STALE;
    return 1;
}

int Mark_Lastfall_Stale(Lastfall* load_case, int*, void*) {
    if (load_case) load_case->header.type |= LM_STALE;
    return 1;
}

int Mark_Lastfallgruppe_Stale(Lastfallgruppe* folder, int*, void*) {
    if (folder) folder->header.type |= LM_STALE;
    return 1;
}

// Answers -1 to have a stale folder freed, after moving its contents one level up. With A above B
// above C and B stale, C ends up under A; if A is stale too, the result is the same whichever of
// the two is visited first.
int Sweep_Stale_Lastfallgruppe(Lastfallgruppe* folder, int*, void*) {
    if (!folder || !stale(folder->header)) return 1;
    // Nothing may keep pointing at the folder once the walk has freed it.
    if (Einwirkung* a = folder->action) {
        // Load cases still naming the folder here survived their own sweep, so they must be handed
        // to the parent, which may be null for a top-level folder.
        for (int i = 0; i < Einwirkung_Get_Lastfall_Count(a); ++i)
            if (Lastfall* l = Einwirkung_Get_Lastfall(a, i); l && l->folder == folder)
                l->folder = folder->parent;
        // Subfolders are moved whether stale or not; a stale one is dropped on its own visit.
        for (int i = 0; i < Einwirkung_Get_Lastfallgruppe_Count(a); ++i)
            if (Lastfallgruppe* g = Einwirkung_Get_Lastfallgruppe(a, i); g && g->parent == folder)
                g->parent = folder->parent;
    }
    return -1;
}

// In a refresh this runs last, so load cases that were stale themselves are already gone. The ones
// met here were read again or are new, yet belong to an action that is going.
int Sweep_Stale_Object(Einwirkung* action, int*, void*) {
    if (!action || !stale(action->header)) return 1;
    if (Nachweisset* set = Nachweisset_Get_Current()) {
        // The action's load cases go with it: no verification row may keep naming them.
        for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); ++i)
            if (Lastfall* l = Einwirkung_Get_Lastfall(action, i)) Nachweisset_Remove_Object(set, l);
        Nachweisset_Remove_Object(set, action);
    }
    return -1;
}

int Sweep_Stale_Object_2(Lastfall* load_case, int*, void*) {
    if (!load_case || !stale(load_case->header)) return 1;
    // The rows must let go of the load case before -1 is answered, because the walk frees it
    // afterwards.
    if (Nachweisset* set = Nachweisset_Get_Current()) Nachweisset_Remove_Object(set, load_case);
    return -1;
}

int Link_Alternative_Lastfallgruppe(Lastfallgruppe* folder, int*, void* user) {
    const Alternative_Numbers* a = static_cast<const Alternative_Numbers*>(user);
    // A running index beyond the block's numbers would read past them.
    if (!folder || !a || folder->header.flags < 1 || folder->header.flags > a->count) return 1;
    return Link_Alternative_Folder(folder, nullptr, a->numbers);
}

int Find_Einwirkung_By_Number(Einwirkung* action, int*, void* user) {
    Nchw_Search* s = static_cast<Nchw_Search*>(user);
    return action && s && action->header.id == s->key ? match(user, action, action) : 1;
}

int Find_Einwirkung_By_Index(Einwirkung* action, int*, void* user) {
    Nchw_Search* s = static_cast<Nchw_Search*>(user);
    return action && s && action->header.flags == s->key ? match(user, action, action) : 1;
}

// Ignores the key and takes the first action with bit 2 set in its own flags, which are not the
// header's flags that hold the running index.
int Find_First_Einwirkung_Flag2(Einwirkung* action, int*, void* user) {
    return action && user && (action->flags & 2) ? match(user, action, action) : 1;
}

int Find_Lastfall_By_Number(Lastfall* load_case, int*, void* user) {
    Nchw_Search* s = static_cast<Nchw_Search*>(user);
    if (!load_case || !s) return 1;
    // -k names the imperfection k, whose internal number is 50000 + k.
    const int number = s->key < 0 ? Make_Internal_Number(-s->key) : s->key;
    return load_case->header.id == number ? match(user, load_case->action, load_case) : 1;
}

int Find_Lastfall_By_Index(Lastfall* load_case, int*, void* user) {
    Nchw_Search* s = static_cast<Nchw_Search*>(user);
    return load_case && s && load_case->header.flags == s->key
               ? match(user, load_case->action, load_case)
               : 1;
}

int Find_Nachweis_By_Index(Nachweis* verification, int*, void* user) {
    Nchw_Search* s = static_cast<Nchw_Search*>(user);
    // A verification has no owning action to report, so the search's action stays null on a match.
    return verification && s && verification->header.flags == s->key
               ? match(user, nullptr, verification)
               : 1;
}

// Without a model or reader it answers 0 before anything is marked. The order mark, read, sweep,
// link is fixed: marking after the read would condemn the objects just read, and linking before
// the sweep could tie folders to ones about to be freed.
int Refresh_Lastmodell_From_Block(Lastmodell* model, FILE* stream, Lastmodell_Block_Reader reader,
                                  void* user, const Alternative_Numbers* alternatives) {
    if (!model || !reader) return 0;
    Lastmodell_For_Each_Einwirkung(model, Mark_Einwirkung_Stale, nullptr);
    Lastmodell_For_Each_Lastfall(model, Mark_Lastfall_Stale, nullptr);
    Lastmodell_For_Each_Lastfallgruppe(model, Mark_Lastfallgruppe_Stale, nullptr);
    // The result is only kept for the caller; the sweeps run whatever it is, so objects the reader
    // did not reach are removed in either case.
    const int result = reader(stream, model, user);
    // Load cases before their folders and actions, so that nothing freed is still named.
    Lastmodell_For_Each_Lastfall(model, Sweep_Stale_Object_2, nullptr);
    Lastmodell_For_Each_Lastfallgruppe(model, Sweep_Stale_Lastfallgruppe, nullptr);
    Lastmodell_For_Each_Einwirkung(model, Sweep_Stale_Object, nullptr);
    if (alternatives)
        Lastmodell_For_Each_Lastfallgruppe(model, Link_Alternative_Lastfallgruppe,
                                           const_cast<Alternative_Numbers*>(alternatives));
    return result;
}

Nchw_Host_Hooks& Nchw_Hooks(void) { return hooks; }

int Edit_Detail_Points_Button(void) { return hooks.detail_point_editor ? hooks.detail_point_editor() : 0; }

int Nad_Button(void) {
    if (!hooks.national_annex_editor) return 0;
    // The selection sheet of the national annexes, whose result the button answers.
    return Select_NAD_Sheet();
}

// Recomputes the set on every call, whatever the done flag says, and writes into the same array,
// so pointers handed out by Sheet_Colours stay valid and see the new indices.
int Init_Sheet_Colours(void) {
    static const int rgb[7][3] = {{0, 0, 0},       {192, 192, 192}, {128, 128, 64}, {192, 160, 64},
                                  {224, 192, 64},  {0, 0, 255},     {255, 255, 255}};
    const int last = palette(colours, rgb, 7);
    colours_done = 1;
    return last;
}

int Init_Sheet_Colours_2(void) {
    static const int rgb[8][3] = {{0, 0, 0},       {32, 128, 0},    {128, 128, 128},
                                  {224, 224, 224}, {176, 176, 176}, {255, 251, 240},
                                  {255, 0, 0},     {0, 255, 0}};
    const int last = palette(colours_2, rgb, 8);
    colours_2_done = 1;
    return last;
}

const int* Sheet_Colours(void) {
    if (!colours_done) Init_Sheet_Colours();
    return colours;
}

const int* Sheet_Colours_2(void) {
    if (!colours_2_done) Init_Sheet_Colours_2();
    return colours_2;
}

int Sheet_Colours_Done(void) { return colours_done; }
int Sheet_Colours_2_Done(void) { return colours_2_done; }

void Set_Nachweis_Def_Name_Once(void) {
    if (definition_name_set) return;
    // Set before the call, so the name is passed on once per process; a definition_file stored in
    // the hooks later has no effect.
    definition_name_set = true;
    Set_Nachweis_Def_Name(hooks.definition_file);
}

// Without a hook every kind is accepted. A hook's answer is reduced to 0 or 1, so 7 becomes 1.
int Check_Kind_Hook(int kind_id) { return hooks.kind_check ? (hooks.kind_check(kind_id) ? 1 : 0) : 1; }

int Check_Nachweis_Kind_Hook(const Nachweis* verification) {
    const Nwdata* d = Nachweis_Get_Nwdata(verification);
    // A verification without data is refused even when no kind hook is installed.
    return d ? Check_Kind_Hook(d->kind_id) : 0;
}

int Write_Global_Nachweisset(FILE* stream) {
    const Nachweisset* set = Nachweisset_Get_Current();
    // Having no current set counts as success: 1 is answered and nothing is written to the stream.
    return set ? Nachweisset_Write(stream, set) : 1;
}

Einwirkung* New_Einwirkung_Hooked(int type, int category, int subcategory, int number, int key,
                                  const char* name, int kind_code, void* kind_data) {
    // A hook replaces the standard constructor entirely and gets the same arguments. The three
    // constructor slots are tested separately, so a host may fill just one of them.
    return (hooks.new_action ? hooks.new_action : New_Einwirkung)(type, category, subcategory, number,
                                                                  key, name, kind_code, kind_data);
}

Lastfallgruppe* New_Lastfallgruppe_Hooked(int type, int attribute, int number, int key,
                                          const char* name, int kind_code, void* kind_data,
                                          Einwirkung* action, Lastfallgruppe* parent) {
    return (hooks.new_folder ? hooks.new_folder : New_Lastfallgruppe)(
        type, attribute, number, key, name, kind_code, kind_data, action, parent);
}

Lastfall* New_Lastfall_Hooked(int type, int number, int key, const char* name, int kind_code,
                              void* kind_data, Einwirkung* action, Lastfallgruppe* folder) {
    return (hooks.new_load_case ? hooks.new_load_case : New_Lastfall)(type, number, key, name,
                                                                      kind_code, kind_data, action,
                                                                      folder);
}
