// Hinge module: the twin nodes of released rotations recorded in the element data file, their
// node records and hinge records (release directions and the projections R onto the released
// rotations and P onto the rest), the widening of element freedom lists at hinged nodes and
// the per-element code queries.
// State: the node-record and hinge-record tables and the item source (file-level, one run).
// Called by the band optimisation, the data base, the assembly and the result phases; the
// line elements query Hinge_Element_Code.
#pragma once

#include <cstdint>

// Items of the element data file: group g, item n (from 1); fixed part (32-bit words) and
// variable part (bytes). Answers 0 when the item is absent.
struct Hinge_Item {
    const int32_t* fixed = nullptr;
    int32_t nfixed = 0;
    const unsigned char* var = nullptr;
    int32_t nvar = 0;
};
typedef int (*Hinge_Item_Reader)(int group, int item, Hinge_Item* out);
// Installs the reader of the element data file (none: the file holds no hinges); the item
// count of a group comes from count(group).
void Hinge_Set_Source(Hinge_Item_Reader read, int (*count)(int group));
// True when a source is installed.
bool Hinge_Source_Active();

// flags: 0x1 number found, 0x2 twin, 0x4 has a twin, 0x8 one of several copies of a node that
// are hinged each on its own twin, 0x1000 / 0x2000 entry from the shell / beam group.
struct Hinge_Node {
    int32_t flags, partner, main, external, extra_internal, regular_internal, hinge;
};
struct Hinge_Record {
    int32_t flags;
    double axes[9];
    double d[3][3];
    double R[36], P[36];
};

// Tables for tests and the result phases (index from 0 = node 1).
const Hinge_Node* Hinge_Nodes(int32_t* count);
const Hinge_Record* Hinge_Records(int32_t* count);

extern "C" {
// Makes the identifier (at most 19 characters, trailing blanks removed) the work-file prefix,
// registers the object message as the failure routine of the element data file, opens the
// identifier's XELE.CLC and, when that succeeds, reads the hinges from it; 1 or 0.
int Clc_Open_In_Folder(const char* id, int len);
// Node tables: n nodes of the node list, m coordinate positions.
void Hinge_Setup(const int32_t* n, const int32_t* m, const int32_t* iexk, const int32_t* knot,
                 const int32_t* konn);
// info: kind, node count, freedoms per node f, out new length. nodes from 0.
void Gelenk_Einbau_Add_Dofs(int32_t* info, const int32_t* nodes, const int32_t* dofs, int32_t* out);
int Hinge_Node_Active(int kind, int node);
// info: element ordinal, node count, capacity. count in/out; extra node list (indices from 1);
// element node numbers (external). An entry whose node the element holds as its own copy (same
// external number) binds the twin to that copy: the side of a line hinged on both sides.
void Hinge_Element_Twins(const int32_t* info, int32_t* count, int32_t* list,
                         const int32_t* numbers);
void Hinge_Beam_Nodes(const int32_t* info, int32_t* count, int32_t* list, const int32_t* numbers);
void Hinge_Coupling_Nodes(const int32_t* info, int32_t* kind, int32_t* pairs);
void Hinge_Transform(const double* K, const double* A, const double* B, double* out);
// info: kind, node count, freedoms per node f, out new length. The packed element matrix is
// expanded by one twin block per hinged node (after all node blocks) and projected: P on the
// hinged node's block, R on the twin's, with a small stiffness on the twin's kept freedoms.
void Hinge_Expand_Matrix(int32_t* info, const int32_t* nodes, const double* K, double* out);
// Element vector onto regular (P^T v) and twin parts (R^T v, behind the regular freedoms).
void Hinge_Split_Vector(int32_t* info, const int32_t* nodes, const double* v, double* out);
// Element displacements: P^T u(regular) + R^T u(twin), the twin part from the global vector.
void Hinge_Join_Vector(int32_t* info, const int32_t* nodes, const double* u, double* v);
// Node results of a node whose hinge came from the shell group.
void Hinge_Node_Displacement(const int32_t* node, const int32_t* external, const int32_t* f,
                             const double* u, double* values);
// Code k (1..3) of the element's entry in group 1, 3, 4 or 6; the default when the entry is
// absent or the group is another; 0 when the default is 0.
int Hinge_Element_Code(int group, int element, int k, int deflt);
int Hinge_Element_Code2(int group, int element, int k, int deflt);
// Friction record of the element's group-1 item: out = (a, c1, c2, c3), the horizontal bedding
// moduli in x and y and the coupling term (0 without a record); 1 when the record's flags are
// not 0, else a != 0.
int Clc_Element_Friction(const int32_t* element, const void* spare, const double* a, double* out);
}
