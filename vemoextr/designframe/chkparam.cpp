// The default collective-group kind of the design module.
#include "vemoextr/designframe/chkparam.h"

#include "vemoextr/results/nwgncalc.h"

LkGruppeKind* Get_Default_Nwgn_Table(void) {
    static LkGruppeKind table;
    static bool made = false;
    if (!made) {
        table = Default_LkGruppe_Kind;
        table.mode = Collective_List_Mode_Explicit;
        made = true;
    }
    return &table;
}
