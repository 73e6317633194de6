// The property sheets of wendarok's tables: the viewer's "Konturflächen" for the contour levels
// of a contour graphic (class 30) and "Tabelleneigenschaften" for the print format of a table
// (classes 1 and 2), on the records of the print selection.
// State: none. Installed by wendarok's start as the print selection's edit operation.
#pragma once

// Edits the record of the class in its sheet: the edited record (a new one when the record
// was the shared default), none when cancelled or for another class.
void* Edit_Property_Record(int propertyClass, void* record);
