// The plane sheets of the main menu: a new plane and the plane management.
// Called by the main menu (buttons 35 and 36, frame menu "Ebenen+Gruppen").
#pragma once

// "Ebene definieren": a plane through three selected points or from the creation sheet.
void Define_New_Plane(void);
// "Ebenen bearbeiten": the plane management sheet.
void Manage_Planes(void);

// The sheet of the active plane's properties: local system, range, raster and template.
void Edit_Additional_Plane_Props(void);
