// The modelling command frame: the count of the modellable objects before every modelling
// command, the load-image table of the problem class and the move into the system layer.
// Called by the main menu, its frame menu and the palette commands.
#pragma once

// Marks and counts the selected points and lines that modelling may change; the count text goes
// to the message line.
int Count_Modellable_Objects(int* points, int* lines);
// "Lastbilder tabellarisch": the load-image table of the problem class.
void Edit_Loads_Table(void);
// "in Systemfolie verschieben".
void Move_Selected_To_System_Layer(void);

// Projects the auxiliary items of the areas with the camera.
void Project_Area_Items(void);

// Draws the auxiliary items of the areas in the redraw pass.
void Draw_Area_Items(int mode);

// Picking of areas on or off.
void Enable_Area_Picking(int flag);

struct Model_Area;
// Queues the plot drawing of the auxiliary items of the area (none: of all areas); with the icon
// as the plot target they are drawn into its outline layer.
void Queue_Draw_Area_Items(Model_Area* area);
