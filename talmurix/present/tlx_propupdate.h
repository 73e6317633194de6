// The current display objects brought up to date together, in the order contour, deformation,
// line diagrams, vectors, numbers: each with the quantity list the frame keeps for its class,
// with the current world group, or with both; the line-graphic properties with their list
// and the group of the lines' selection; the current table properties (the table window's) with
// the table list of the group whose tables are current, and for the group update that group
// with the object selection as selected components; then the plane properties with their plane list,
// the tree selection, or both. Objects and lists that do not exist are passed by; the open
// legend windows and the plane window show the result. State: none (the current objects are
// the frame's, the lists the quantity-list choice's).
// Called by the layer change, the view synchronisation and the frame's commands.
#pragma once

// Each current object takes over the current entry of its quantity list.
void Update_Props_Quantities();
// Each current object updates itself for the current world group (none: nothing happens).
void Refresh_Current_Props();
// Each current object updates itself for the current world group and its quantity list, or
// for the list alone when there is no group.
void Update_Props_Group_Quantities();
// The numbers are shown by the presentation that the current row of the numbers list names
// through its descriptor's slot: the values at nodes and support points, or the values of
// areas. It becomes the view's numbers with the list and the group of the one before.
void Follow_Number_Row();
