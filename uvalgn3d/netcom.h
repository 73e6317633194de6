// Shared state of the mesh generator: the run identity, the work array with its allocator marks,
// and the system description read from the calculation input (general data, points, positions,
// beams, supports, node systems, materials, regions).
// State: one instance of each record below, owned by netcom.cpp, set while the input is read and
// read by the generation, the output writers and the load readers for the rest of the run.
// Called by every routine of uvalgn3d.
//
// Work array
// ----------
// One block of 4-byte words, integers and reals sharing it, addressed by 1-based word index.
// Word 1 is the first word of the block obtained at start (the origin is fixed, so indices are
// the same in every run and a saved net can be restored by index). Items of another size (1, 2,
// 8 bytes) are addressed by 1-based item indices from the same origin: item i of size s covers
// bytes (i-1)*s .. i*s-1. Byte positions are 64-bit: ianf (before the first word, 0), iend (behind
// the last word, 4*n) and ifrei (the allocation mark, ianf <= ifrei <= iend).
//
// Lists that the system input leaves in the work array (word indices in Net_System):
//   var_thick   6 words per position: t1, P1, t2, P2, t3, P3 (reals t, integer point numbers)
//   local_sys   12 reals per object (positions 1..NPOS, then the beam list objects): rows R1,
//               R2, R3 of a rotation and an offset o; local = R*global + o. Every record starts
//               zeroed: a first row (0,0,0) means "no system given yet". A beam record whose first
//               word lies below -1.5 holds a system given in the input (first word lowered by 3).
//   plane_eq    4 reals per position: a, b, c, d of the plane a*x + b*y + c*z + d = 0
//   pt_num      NP integers: the point numbers in input order; a point is referred to by its
//               index in this list counted from 0
//   pt_x/y/z    NP reals each, global coordinates in m
//   fix_start(p) NFIX(p) integers: fixed points of position p (point indices from 0)
//   bnd_start(p) the boundary description of position p: records [1, a, b, n] (straight),
//               [2, a, b, n, c, dir] (arc, dir +1 counter-clockwise), [0] (end of a run), [-1]
//               (end); a, b, c are point indices from 0
//   beam_start  17 words per beam list record (Part of the input "STAEBE"); words 1, 2 the end
//               point numbers as reals (integer part of value + 0.1), 3..13 as read, 14..17 zero
//   randbe      8 words per line support: two point numbers (integers), six springs (reals)
//   lageru      7 words per point support: point number (integer), six springs (reals)
//   efgsys      15 words per support system: kind (0 point, 1 straight, 2 arc), three point
//               numbers as read (integers), words 5..15 left for the node systems
//   region[k]   records of the three region blocks (local thickening, bedding, four values):
//               word 1 = +-(n + 0.1) with n the point count including the closing point
//               (negative: the value adds to the existing one), then 1 value word (4 for the
//               third block), then n points of three reals (x, y, z)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------- run identity and channels

enum : int {
    UV_CON = 6,      // console
    UV_IN = 15,      // calculation input
    UV_TRACE = 16,   // trace of the triangulation (not opened by name)
    UV_BEZ = 19,     // load-case designations
    UV_SYSDATA = 20, // calculation's system data
    UV_PLOT = 30,    // plot channel
    UV_RET = 35,     // return file
    UV_LINEEL = 59,  // line element file U059.TMP of the system data, read by the viewer pass
    UV_INC = 81,     // component's include list (only probed)
    UV_NETOLI = 86,  // net print list
    UV_SCRATCH = 87, // table rows of the system print list
    UV_SYSOLI = 88,  // system print list
    UV_ERF = 90,     // error file (opened by the status protocol)
    UV_FIXSEG = 107, // drawing scratch file, direct access, 24-byte records
    UV_MARKER = 231, // marker file of the split collective mode
};

struct Uv_Run {
    char argument[26]; // command-line argument 1, blank-filled to 25 characters
    char base[7];      // characters 1 to 6: stem of UV.000, UV.BEZ, UV.RET
    char ident[5];     // characters 1 to 4: component identifier
    char plot_id[3];   // two-character plot identification
    char title[16];    // run title for the status protocol
    int title_len;
    float xyztol;              // coordinate tolerance (m), 0.02 at start
    int print_unit;            // 6
    bool abort_run;            // the input asked to end after the system description ("ABBRUC")
    bool test_run;             // the input asked for no generation ("TESTEN")
    bool system_data_complete; // set by the writer of the system data when it has finished
};
extern Uv_Run uv_run;

// Name of a run file: base name or identifier (trailing blanks removed) followed by the suffix.
std::string Uv_Base_File(const char* suffix);
std::string Uv_Ident_File(const char* suffix);
// The system data is written under a temporary name and takes its final name only when the
// run has produced it completely; otherwise it is removed at the end of the process.
std::string Uv_System_Data_Final();

// ---------------------------------------------------------------- work array

union Uv_Word {
    int32_t i;
    float r;
};

struct Uv_Memory {
    Uv_Word* words = nullptr;                            // words[0] is word index 1
    int64_t ianf = 0;                                    // byte before the first usable word
    int64_t iend = 0;                                    // byte behind the last usable word
    int64_t ifrei = 0;                                   // allocation mark
    int64_t iend2 = 0;                                   // second copy of the end
    int32_t first = 0;                                   // word index of the first word
    int32_t last = 0;                                    // word index of the last word
    float rlast = 0, rword1 = 0, rword2 = 0, rfirst = 0; // real copies for size arithmetic
    int32_t word_sizes[2] = {4, 4};
    int32_t word_size_count = 2;
    char release[9] = "3/2008  "; // version texts of the page header
    char platform[9] = "  WC-WIN";
};
extern Uv_Memory uv_mem;

// Word i (1-based) of the work array; no range check (the allocator guarantees the bounds).
inline Uv_Word& W(int64_t i) {
    return uv_mem.words[i - 1];
}

// ---------------------------------------------------------------- system description

enum : int { UV_MAXPOS = 10000, UV_MAXOBJ = 10000, UV_MAXLINES = 1000 };

// A fixed star of a position as read with its fixed points: the centre's point index, the radii
// and the point indices first .. first + count - 1 of the ring points the star generator added.
struct Uv_Star {
    int pos = 0;
    int32_t centre = 0;
    float ri = 0, ra = 0;
    int32_t first = 0, count = 0;
};

struct Net_System {
    // general data
    int npos = 0;
    int calc_mode = 0;
    float subgrade = 0;  // "$STE"
    int lc_word = 0;     // third value of the general data
    int input_kind = 0;  // fourth value (2 stored as 1)
    int input_kind5 = 0; // 1 when the fourth value was 5
    int sys_kind = 5;
    int flag3d = 1;
    int elem_width = 5;
    int elem_family = 2;
    int nfree = 6;
    float elsize = 0;
    float node_tol = 0;
    int averaging = 1;
    int dynamic = 0;
    int dyn_values[2] = {0, 0};
    int entry_mode = 0;
    int load_mode_word = 0;
    int default_size_factor = 100;
    bool split_mode = false;
    // construction stage
    int bauzu = 0;
    float bauzu_p[3] = {0, 0, 0}, bauzu_n[3] = {0, 0, 0};
    // 3D view: eye E1..E3, angles A1..A3, scales S1..S3, offsets O1..O3
    float eye[3] = {0, 0, 0}, ang[3] = {0, 0, 0}, scl[3] = {1, 1, 1}, off[3] = {0, 0, 0};
    float view_angles[2] = {7.0f, 42.0f}; // "$UVL"
    // plot settings
    int plot_unit = UV_PLOT, plot_device = 2000, plot_opt[2] = {0, 0};
    char plot_tag[7] = "Q7UVAL";
    int work0 = 0, work100 = 100, param_word = 2;
    // lists of the work array (word indices)
    int32_t var_thick = 0, local_sys = 0, plane_eq = 0;
    int var_thick_flag = -1;
    // points
    int np = 0;
    int32_t pt_num = 0, pt_x = 0, pt_y = 0, pt_z = 0;
    float bbox[6] = {1e10f, -1e10f, 1e10f, -1e10f, 1e10f, -1e10f}; // xmin xmax ymin ymax zmin zmax
    // fixed data per position
    int32_t fix_start[UV_MAXPOS + 1] = {};
    int32_t nfix[UV_MAXPOS + 1] = {};
    int32_t stars[UV_MAXPOS + 1] = {};
    std::vector<Uv_Star> star_list; // every star in reading order
    int line_count = 0;
    int32_t line_tab[UV_MAXLINES][3] = {};
    int fixseg_open = 0; // 1 open, -1 switched off after a failed write
    int fixseg_n1 = 0, fixseg_n2 = 0;
    int current_pos = 0;
    // boundaries
    int32_t bnd_start[UV_MAXPOS + 1] = {};
    // beams, supports, node systems
    int nstab = 0, lag = 0, lag2 = 0;
    int32_t beam_start = 0;
    int32_t randbe_start = 0, randbe_count = 0;
    int32_t lageru_start = 0, lageru_count = 0;
    int32_t efgsys_start = 0, efgsys_count = 0, efgsys_stride = 15;
    // objects (1..NPOS positions, then the beam list)
    int32_t obj_number[UV_MAXOBJ + 1] = {};
    char obj_name[UV_MAXOBJ + 1][21] = {};
    float obj_real[UV_MAXOBJ + 1] = {};
    // run options per position (index 1..10000)
    int32_t ext_pos[UV_MAXPOS + 1] = {};
    float size_factor[UV_MAXPOS + 1] = {};
    float raster_angle[UV_MAXPOS + 1] = {};
    // materials per position: thickness, E, Poisson, alpha_T, bedding modulus
    float mat[5][UV_MAXPOS + 1] = {};
    // regions: local thickening, local bedding, four values
    int32_t region_start[3] = {0, 0, 0}, region_count[3] = {0, 0, 0};
    // title shown by progress code 8 (system plots, load cases, masses)
    char current_title[31] = {};
    // load cases recorded by the load input: number entry, flag (third value of the head) and
    // designation, per load case 1..1000
    int32_t lc_num[1001] = {};
    int32_t lc_flag[1001] = {};
    char lc_name[1001][21] = {};
    // scratch rows of the system print list
    int scratch_lines = 0;
};
extern Net_System net;

// Resets the run identity, the memory map and the system description (a test runs several
// inputs in one process).
void Uv_Reset_State();
