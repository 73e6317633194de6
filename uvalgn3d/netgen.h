// Generation of the mesh: boundary chains, raster lines and raster points of a position, the
// advancing-front triangulation, the element formation with smoothing, the position scratch
// files, the connection of all positions into one node list, thicknesses, bedding and region
// values, nodes on a segment and the node systems.
// State: the record `gen` below (process-wide, one generation per run), the lists it names in
// the work array (netcom.h) and the scratch units 17, 18, 19 and 25.
// Called by the generation driver (netdrv.cpp) and by the writers of the system files.
//
// Lists of the work array (word indices in gen):
//   chain of position p (from chain_start[p], each chain_len[p] words): N (input point number,
//     0 generated, -1 end of a run, -2 end of the position), then X, Y, Z (reals)
//   rl          raster lines of the current position: v, crossings u ..., 1e10; last 1e20
//   pts         points of the current position: x, y pairs in its plane (raster points, fixed
//               points, boundary points); a point is named by the word index of its x
//   elements of the current position: pos_elem_list, 5 words each (corner count, corners as
//               point names, 0 for a missing fourth corner)
//   node_xyz    3 reals per node slot (global X, Y, Z)
//   node_map    1 integer per node slot: k for a surviving node, -r when merged into node r
//   elem        5 words per element: corner count, corner node numbers (surviving nodes)
//   surv        surviving node numbers ascending (surv_count of them)
//   elem_thick, elem_area, elem_vol, elem_bed: 1 real per element; elem_bew 4 reals per element
//   node_thick  1 real per node slot; node_bew 4 reals per node slot
//   nsys        10 reals per node system: node index (from 0) + 0.1, then e_x, f_x, g_x, e_y,
//               f_y, g_y, e_z, f_z, g_z
#pragma once

#include <cstdint>
#include <vector>

enum : int { UV_ELEM_W = 5, UV_EXTRA_NODES = 20000 };

struct Net_Gen {
    // boundary chains
    std::vector<int32_t> chain_start, chain_len;
    // extents of the positions
    std::vector<float> xmin, xmax, ymin, ymax;
    std::vector<int32_t> ixmin, ixmax, iymin, iymax;
    float sys_xmin = 0, sys_xmax = 0, sys_ymin = 0, sys_ymax = 0;
    // raster lines of the current position
    int32_t rl_start = 0, rl_count = 0, rl_lines = 0;
    float rl_spacing = 0;
    // points of the current position
    int32_t pts_start = 0, pts_fix = 0, pts_bnd = 0, npt = 0, nras = 0;
    // elements of the current position
    int32_t pos_elem_list = 0, nel_cur = 0;
    // per position: elements, points, boundary points, area, reference point
    std::vector<int32_t> nel, npts, nbnd;
    std::vector<float> pos_area, ref_x, ref_y;
    int32_t ref_list = 0;
    // connection
    int32_t nkno = 0, nele = 0, ngen = 0;
    int32_t node_xyz = 0, node_map = 0, elem = 0, surv = 0, surv_count = 0;
    std::vector<int32_t> first_node, first_elem;
    std::vector<int32_t> beam_nodes; // 2 per beam: end nodes
    // thicknesses, bedding, regions
    int32_t elem_thick = 0, node_thick = 0, elem_area = 0, elem_vol = 0, elem_bed = 0;
    int32_t elem_bew = 0, node_bew = 0;
    std::vector<double> pos_area_sum, pos_vol_sum;
    // node systems
    int32_t nsys = 0, nsys_count = 0;
    // scratch files open
    bool scratch19_open = false;
    // warnings of the generation (counted for tests)
    int area_warnings = 0;
    int overlap_traces = 0;
};
extern Net_Gen gen;

// Sizes the per-position tables for net.npos positions and clears the rest.
void Gen_Reset();

extern "C" {
// ---- boundary chains and raster lines
void RASTER_BOUNDARIES(void);
void POSITION_RESET(void);
void SYSTEM_EXTENT(void);
void RASTER_RANGE(float* vmin, float* vmax);
void NETHIL(void);
int32_t SEGMENT_CROSSING(const float* ua, const float* va, const float* ub, const float* vb,
                         float* c);
// ---- raster points
void NETLEF_RASTER_POINTS(void);
int32_t POINT_NEAR_BOUNDARY(const float* x, const float* y);
int32_t POINT_NEAR_FIXED(const float* x, const float* y);
// ---- triangulation
void NETDRE(void);
void ELEMENT_LIST_RESERVE(void);
// third point of the front edge a -> b among the candidates (0 when none); the candidate list
// is the one of the running triangulation
int32_t FRONT_BEST_POINT(const int32_t* a, const int32_t* b);
// removes point n from the candidate list of the running triangulation (the last entry takes
// its place): 1, or 0 when it is not there
int32_t FRONT_REMOVE_NODE(const int32_t* n);
int32_t REMOVE_CANDIDATE(const int32_t* n);
float TRIANGLE_AREA_SIGNED(const float* a, const float* b, const float* c);
float DIST2(const float* a, const float* b);
float FRONT_MEASURE(const float* a, const float* b, const float* c);
void NET013(int32_t* a, int32_t* b, int32_t* c);
// ---- element formation and smoothing
void PLANE_POINT_TO_GLOBAL(const float* plane, const float* point, float* g);
// ---- scratch files and boundary routines
void NETRAF(const int32_t* mode);
void NETSCO(void);
void NETSCW(void);
void NETRS1(const int32_t* na, const int32_t* ne, const int32_t* nkno, int32_t* start,
            int32_t* count, const int32_t* pos);
void BOUNDARY_NODES(const int32_t* na, const int32_t* ne, const int32_t* nkno, int32_t* start,
                    int32_t* count);
void ELEREA(const int32_t* start, const int32_t* op);
// ---- connection
void NETFE2(void);
void POSITION_TO_GLOBAL(const float* plane, const float* source, float* target);
void NODE_COORDINATES(int32_t* n, int32_t* number, float* x, float* y, float* z,
                      const int32_t* flag);
int32_t FIND_NODE_AT_POINT(const int32_t* point, const int32_t* map_start,
                           const int32_t* coord_start, const int32_t* nkno);
// ---- nodes on a segment
void NETGOP_ARGS(const int32_t* a, const int32_t* b, int32_t* list, int32_t* count, float* angle);
// ---- thicknesses, bedding and regions
void NETDC1(void);
void VARIABLE_THICKNESS(const float* t1, const int32_t* p1, const float* t2, const int32_t* p2,
                        const float* t3, const int32_t* p3, float* slot, const int32_t* op,
                        float* result);
int32_t FIND_POSITION_PLANE(const float* x, const float* y, const float* z, const float* planes,
                            const int32_t* count);
void FIND_NEAR_POINT(const float* x, const float* y, const float* px, const float* py,
                     const int32_t* n, int32_t* result);
void POLYGON_AREA_CENTROID(const float* x, const float* y, const int32_t* sx, const int32_t* sy,
                           const int32_t* n, float* cx, float* cy, float* area);
// ---- node systems
void NETRAE(void);
}

// Element formation and smoothing of the triangles (3 relative corner addresses each, base the
// offset to the point addresses): the element records (5 words each) in rec.
void Gen_Smooth(const std::vector<int32_t>& tri, int32_t base, std::vector<int32_t>& rec);
// Plain scans instead of the grids and hash tables (the results are the same; tests compare).
extern bool gen_linear_search;

// The whole generation of the positions and their connection (driver steps 4.2 and 4.6 to
// 4.9): boundary chains, reference points, every position meshed, then connection,
// thicknesses and node systems.
void Gen_Boundaries(void);
void Gen_Positions(void);
void Gen_Connect(void);
