#include "kwint/loads/kwaloadview.h"

#include "kwint/app/kwmenu.h"
#include "kwint/app/kwtree.h"
#include "kwint/loads/kwaload.h"

void Deselect_All_Area_Loads(void) {
    if (Count_Selected_Area_Loads() == 0) return;
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!l->selection) continue;
        Deselect_Area_Load(l);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, 0);
    }
    Update_Menu_Status();
}
