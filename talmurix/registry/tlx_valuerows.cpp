// Number, vector, deformation and table-column rows: id, title, packed label list and its
// string count, the display kind or flags, the model kinds (1 shell, 2 plate, 4 wall).
#include "talmurix/registry/tlx_valuerows.h"

