// The rotational structure generator of the creation palette: the sheet "Generierung
// rotationssymmetrischer Strukturen" with its settings kept for the run, and the generator
// that turns a profile of nodes and bars about an axis in space.
// State: the kept tables, vectors, switches, register and the sheet's place.
// Called by the frame menu, the palette commands and the shortcut table.
#pragma once

// The command (3D view only).
void Generate_Rotational_Structure(void);

// A profile node: its number, distance rho from the axis and position zeta along it (m).
struct Rot_Node {
    double number, rho, zeta;
};
// A profile bar: its number and the numbers of its start and end node.
struct Rot_Bar {
    double number, start, end;
};

// The structure of the profile turned about the axis through axis_point along axis, the first
// plane given by first (its part perpendicular to the axis). With regular increments `planes`
// planes 2 pi / planes apart, else one plane at 0 and one further per angle of increments
// (degrees). Answers 1 when created, 0 after a refusal (message shown, nothing made).
int Build_Rotational_Structure(const double first[3], const double axis[3],
                               const double axis_point[3], const Rot_Node* nodes, int node_count,
                               const Rot_Bar* bars, int bar_count, const double* increments,
                               int increment_count, int circumferential, int close_circles,
                               int regular, double planes);
