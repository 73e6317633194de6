// Area creation and the commands on the selected areas: positions, openings, reinforcements
// and load areas from selected lines, position groups, mesh density, design options, material
// and area loads. Called by the main menu and its frame menu.
#pragma once

// An area of kind 1 position, 2 opening, 3 reinforcement, 4 load area from the selected lines.
void Create_Area_Object(int kind);
// Groups the selected positions.
void Create_Position_Group(void);
// Mesh density of the selected areas of the kind.
void Edit_Selected_Areas_Generation(int kind);
// Design or check options of the selected positions.
void Edit_Design_Options_Of_Positions(void);
// Material of the selected areas of the kind.
void Edit_Selected_Areas_Material(int kind);
// The area loads of the selected areas (while load editing is active).
void Edit_Selected_Area_Loads(void);
