#include "vemoextr/members/profthin.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/thinwall/dwqbshape.h"
#include "vemoextr/thinwall/dwqbtab.h"
#include "vemoextr/thinwall/dwqbxf.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/profoutl.h"
#include "vemoextr/members/profshape.h"
#include "vemoextr/members/profstress.h"
#include "qrnstream.h"
#include "vemoextr/members/wolpblk.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int32_t NO_REQUEST = 99999;
constexpr int VALUES = 36;

// The request in the form it is remembered and compared in (every byte set).
struct Request {
    int32_t type;
    int32_t lookup;
    int32_t placed;
    double placement[3];
    float v[VALUES];
    char name[37];
    char prefix;
};

DWQB_Key remembered{};

struct Shape_Line {
    int a, b;
    double t;
    int type;
    double ratio;
};

struct Shape {
    std::vector<double> y, z;
    std::vector<Shape_Line> lines;
    void node(double yy, double zz) { y.push_back(yy), z.push_back(zz); }
    void line(int a, int b, double t, int type, double ratio) { lines.push_back({a, b, t, type, ratio}); }
};

// Built-in shapes in y (width) and z (height) before their placement.
void shape_i(Shape& s, double h, double b, double tw, double tf, double r) {
    const double m = std::min(tw, tf), a = r > 0.01 ? r : m;
    const double zb = tf / 2.0 - h, zt = -tf / 2.0;
    s.node(0, zb), s.node(-b / 2, zb), s.node(-b, zb), s.node(0, zt), s.node(-b / 2, zt), s.node(-b, zt);
    const double cf = (b / 2 - tw / 2 - a) / tf, cw = (h - 2 * tf - 2 * a) / tw;
    s.line(1, 2, tf, 0, cf), s.line(3, 2, tf, 0, cf), s.line(2, 5, tw, 2, cw), s.line(4, 5, tf, 0, cf);
    s.line(6, 5, tf, 0, cf);
}

void shape_tee(Shape& s, double h, double b, double tw, double tf) {
    const double m = std::min(tw, tf), zb = tf / 2.0 - h;
    s.node(0, zb), s.node(-b / 2, zb), s.node(-b, zb), s.node(-b / 2, 0);
    const double cf = ((b - tw) / 2 - m) / tf;
    s.line(1, 2, tf, 0, cf), s.line(3, 2, tf, 0, cf), s.line(4, 2, tw, 0, (h - tf - m) / tw);
}

void shape_channel(Shape& s, double h, double b, double tw, double tf) {
    const double m = std::min(tw, tf);
    s.node(-b, tf / 2 - h), s.node(-tw / 2, tf / 2 - h), s.node(-tw / 2, -tf / 2), s.node(-b, -tf / 2);
    const double cf = (b - tw / 2 - m) / tf;
    s.line(1, 2, tf, 0, cf), s.line(2, 3, tw, 2, (h - 2 * tf - 2 * m) / tw), s.line(3, 4, tf, 1, cf);
}

void shape_box(Shape& s, double h, double b, double tw, double tf) {
    const double m = std::min(tw, tf);
    s.node(-tw / 2, -tf / 2), s.node(tw / 2 - b, -tf / 2), s.node(-tw / 2, tf / 2 - h), s.node(tw / 2 - b, tf / 2 - h);
    const double cf = (b - 2 * tw - 2 * m) / tf, cw = (h - 2 * tf - 2 * m) / tw;
    s.line(1, 2, tf, 2, cf), s.line(2, 4, tw, 2, cw), s.line(4, 3, tf, 2, cf), s.line(3, 1, tw, 2, cw);
}

void shape_angle(Shape& s, double h, double b, double t1, double t2) {
    if (std::fabs(t2) < 0.01) t2 = t1;
    const double m = std::min(t1, t2);
    s.node(-t1 / 2, -h), s.node(-t1 / 2, -t2 / 2), s.node(-b, -t2 / 2);
    s.line(1, 2, t1, 0, (h - m - t2 / 2) / t1), s.line(3, 2, t2, 0, (b - t1 / 2 - m) / t2);
}

void shape_z(Shape& s, double h, double b, double tw, double tf) {
    const double m = std::min(tw, tf);
    s.node(0, tf / 2 - h), s.node(-b / 2, tf / 2 - h), s.node(-b / 2, -tf / 2), s.node(-b, -tf / 2);
    const double cf = ((b - tw) / 2 - m) / tf;
    s.line(1, 2, tf, 0, cf), s.line(2, 3, tw, 2, (h - 2 * tf - 2 * m) / tw), s.line(4, 3, tf, 0, cf);
}

void shape_tube(Shape& s, double D, double t) {
    const double R = (D - t) / 2;
    for (int k = 1; k <= 16; ++k) {
        const double th = (k - 1) * PI / 8;
        s.node(-D / 2 - R * std::sin(th), -D / 2 - R * std::cos(th));
    }
    const double ratio = t != 0.0 ? D / t : 0.0;
    for (int k = 9; k >= 2; --k) s.line(k, k - 1, t, -1, ratio);
    for (int k = 9; k <= 16; ++k) s.line(k, k == 16 ? 1 : k + 1, t, -1, ratio);
}

void shape_q22(Shape& s, const float* v) {
    const double h = v[0], t1 = v[1], t2 = v[2], tw = v[3], b1 = v[4], b2 = v[5];
    s.node(b1 / 2, t1 / 2 - h), s.node(0, t1 / 2 - h), s.node(-b1 / 2, t1 / 2 - h);
    s.node(b2 / 2, -t2 / 2), s.node(0, -t2 / 2), s.node(-b2 / 2, -t2 / 2);
    const double c1 = (b1 / 2 - tw / 2 - std::min(t1, tw)) / t1, c2 = (b2 / 2 - tw / 2 - std::min(t2, tw)) / t2;
    const double cw = (h - t1 - t2 - 2 * std::min({t1, t2, tw})) / tw;
    s.line(1, 2, t1, 0, c1), s.line(3, 2, t1, 0, c1), s.line(2, 5, tw, 2, cw), s.line(4, 5, t2, 0, c2);
    s.line(6, 5, t2, 0, c2);
}

// Nodes 1..5 of the Q shapes: the lower plate at y = b/2, b/2 - e, 0, e - b/2, -b/2.
void q_lower_row(Shape& s, double b, double e, double z) {
    for (double y : {b / 2, b / 2 - e, 0.0, e - b / 2, -b / 2}) s.node(y, z);
}

void shape_q31(Shape& s, const float* v) {
    const double t1 = v[1], b = v[4], t2 = v[5], sw = v[6], h = v[7];
    const double e = v[2] == 0.0f ? 0.001 : v[2];
    q_lower_row(s, b, e, t2 / 2 - h);
    for (double y : {b / 2, b / 2 - e, 0.0, e - b / 2, -b / 2}) s.node(y, -t1 / 2);
    const double w = sw / 2, c1 = (e - sw / 4) / t1, c2 = (b - 2 * e - sw / 2) / t1;
    const double cw = (h - t1 - t2 - 2 * std::min({t1, t2, w})) / w, c4 = (e - sw / 4) / t2, c5 = (b - 2 * e - sw / 2) / t2;
    s.line(6, 7, t1, 0, c1), s.line(8, 7, t1, 2, c2), s.line(7, 2, w, 2, cw), s.line(1, 2, t2, 0, c4);
    s.line(2, 3, t2, 2, c5), s.line(10, 9, t1, 0, c1), s.line(8, 9, t1, 2, c2), s.line(9, 4, w, 2, cw);
    s.line(5, 4, t2, 0, c4), s.line(4, 3, t2, 2, c5);
}

void shape_q23(Shape& s, const float* v) {
    const double wd = v[0], t1 = v[1], b = v[4], t2 = v[5], sw = v[6], h = v[7];
    const double e = v[2] == 0.0f ? 0.001 : v[2], o = v[3] == 0.0f ? 0.001 : v[3];
    q_lower_row(s, b, e, t2 / 2 - h);
    const double z = -t1 / 2, k = b / 2 - e + o - wd;
    s.node(b / 2 - e + o, z), s.node(b / 2 - e, z), s.node(k, z), s.node(-k, z), s.node(e - b / 2, z);
    s.node(e - b / 2 - o, z);
    const double w = sw / 2, c1 = (o - sw / 4) / t1, cw = (h - t1 - t2 - 2 * std::min({t1, t2, w})) / w;
    const double c4 = (e - sw / 4) / t1, c5 = (b - sw / 2) / t2;
    s.line(6, 7, t1, 0, c1), s.line(8, 7, t1, 0, c1), s.line(7, 2, w, 2, cw), s.line(1, 2, t2, 0, c4);
    s.line(2, 3, t2, 2, c5), s.line(11, 10, t1, 0, c1), s.line(9, 10, t1, 0, c1), s.line(10, 4, w, 2, cw);
    s.line(5, 4, t2, 0, c4), s.line(4, 3, t2, 2, c5);
}

void shape_q24(Shape& s, const float* v) {
    const double wd = v[0], t1 = v[1], b = v[4], t2 = v[5], sw = v[6], h = v[7];
    const double e = v[2] == 0.0f ? 0.001 : v[2], d = v[3] == 0.0f ? 0.001 : v[3];
    q_lower_row(s, b, e, t2 / 2 - h);
    s.node(b / 2 - e, -d), s.node(0, -d), s.node(e - b / 2, -d), s.node(b / 2 - e, 0), s.node(e - b / 2, 0);
    const double w = sw / 2, c1 = (d - t1 / 2) / w, c2 = (wd - sw / 2) / t1, cw = (h - d - t1 - t2) / w;
    const double c4 = (e - sw / 4) / t2, c5 = (b - sw / 2) / t2;
    s.line(9, 6, w, 0, c1), s.line(7, 6, t1, 2, c2), s.line(6, 2, w, 2, cw), s.line(1, 2, t2, 0, c4);
    s.line(2, 3, t2, 2, c5), s.line(10, 8, w, 0, c1), s.line(7, 8, t1, 2, c2), s.line(8, 4, w, 2, cw);
    s.line(5, 4, t2, 0, c4), s.line(4, 3, t2, 2, c5);
}

enum Kind { K_NONE, K_I, K_TEE, K_CHANNEL, K_BOX, K_ANGLE, K_Z, K_TUBE, K_Q22, K_Q23, K_Q24, K_Q31 };

bool begins(const char* s, const char* p) {
    return std::strncmp(s, p, std::strlen(p)) == 0;
}

Kind kind_of_name(const char* n) {
    const char c = n[0];
    if (c == 'H' || c == 'I' || c == 'S' || begins(n, "DIL")) return K_I;
    if (c == 'C' || c == 'U') return K_CHANNEL;
    if (c == 'L') return K_ANGLE;
    if (c == 'W') return K_I;
    if (c == 'Z') return K_Z;
    if (c == 'T' || static_cast<unsigned char>(c) == 0xAB || begins(n, "1/2I")) return K_TEE;
    if (c == 'M' || begins(n, "QR") || begins(n, "RR")) return K_BOX;
    if (c == 'R') return K_TUBE;
    if (begins(n, "Q23")) return K_Q23;
    if (begins(n, "Q24")) return K_Q24;
    if (begins(n, "Q22")) return K_Q22;
    if (begins(n, "Q31")) return K_Q31;
    return K_NONE;
}

Kind kind_of_code(int code) {
    switch (code) {
    case SHAPE_I: return K_I;
    case SHAPE_T: return K_TEE;
    case SHAPE_CHANNEL: return K_CHANNEL;
    case SHAPE_BOX: return K_BOX;
    case SHAPE_ANGLE: return K_ANGLE;
    case SHAPE_Z: return K_Z;
    case SHAPE_TUBE: return K_TUBE;
    default: return K_NONE;
    }
}

void build_shape(Kind k, const float* v, double r) {
    Shape s;
    switch (k) {
    case K_I: shape_i(s, v[0], v[1], v[2], v[3], r); break;
    case K_TEE: shape_tee(s, v[0], v[1], v[2], v[3]); break;
    case K_CHANNEL: shape_channel(s, v[0], v[1], v[2], v[3]); break;
    case K_BOX: shape_box(s, v[0], v[1], v[2], v[3]); break;
    case K_ANGLE: shape_angle(s, v[0], v[1], v[2], v[3]); break;
    case K_Z: shape_z(s, v[0], v[1], v[2], v[3]); break;
    case K_TUBE: shape_tube(s, v[0], v[2]); break;
    case K_Q22: shape_q22(s, v); break;
    case K_Q23: shape_q23(s, v); break;
    case K_Q24: shape_q24(s, v); break;
    case K_Q31: shape_q31(s, v); break;
    case K_NONE: return;
    }
    for (size_t i = 0; i < s.y.size(); ++i) New_Thin_Wall_Node(static_cast<int32_t>(i + 1), s.y[i], s.z[i]);
    DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    for (size_t j = 0; j < s.lines.size(); ++j) {
        const Shape_Line& l = s.lines[j];
        DWQB_Add_Line(static_cast<int32_t>(j + 1), l.a, l.b, l.t);
        P->plateType[j] = l.type;
        P->plateRatio[j] = l.ratio;
        P->plateEndCode[j][0] = static_cast<int32_t>(33 * j);
        P->plateEndCode[j][1] = static_cast<int32_t>(33 * j + 30);
        P->plateEndValue[j][0] = P->plateEndValue[j][1] = 0.0;
    }
    Set_Stress_Point_Part_Count(static_cast<int32_t>(s.lines.size()));
    DWQB_Fill_Profile_Record();
}

// Templates of the profile-manager outlines: node order and line order (negative: reversed,
// index -1 - i) of the model.
struct Template {
    char letter;
    int n, m;
    int nodes[6];
    int lines[5];
};

const Template kTemplates[] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}},
    {'L', 3, 2, {0, 1, 2}, {0, -2}},
    {'R', 4, 4, {2, 3, 0, 1}, {-4, -3, 0, 1}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, -3}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, -3}},
};

// The model from a profile-manager outline through its template; false when the record has no
// template or its outline does not match it.
bool build_from_template(const char* name, const float* v) {
    const Manager_Profile* record = Find_Manager_Profile(name);
    if (!record) return false;
    const Template* T = nullptr;
    for (const Template& t : kTemplates)
        if (t.letter == record->shape) T = &t;
    if (!T) return false;
    Profile_Outline* o = Create_Manager_Outline(record);
    if (!o) return false;
    if (o->n != T->n || o->m != T->m) {
        Free_Profile_Outline(o);
        return false;
    }
    const double b = v[1], h = v[0];
    int number[6] = {0, 0, 0, 0, 0, 0}; // model node number of each outline node
    for (int k = 0; k < T->n; ++k) {
        const Outline_Node* node = o->nodes[T->nodes[k]];
        New_Thin_Wall_Node(k + 1, node->y - b, node->z - h);
        number[T->nodes[k]] = k + 1;
    }
    for (int j = 0; j < T->m; ++j) {
        const bool reversed = T->lines[j] < 0;
        const Outline_Line* l = o->lines[reversed ? -1 - T->lines[j] : T->lines[j]];
        const double d = PI / 180.0;
        double values[9] = {l->tStart, l->tEnd, l->rise, l->cutStart * d, l->cutEnd * d,
                            l->rLeftStart, l->rRightStart, l->rLeftEnd, l->rRightEnd};
        int a = number[l->start], e = number[l->end];
        if (reversed) {
            std::swap(a, e);
            std::swap(values[0], values[1]);
            values[2] = -values[2];
            std::swap(values[3], values[4]);
            std::swap(values[5], values[8]); // left face at the start <-> right face at the end
            std::swap(values[7], values[6]); // left face at the end <-> right face at the start
        }
        DWQB_New_Line(j + 1, 0, a, e, values);
    }
    Free_Profile_Outline(o);
    DWQB_Fill_Profile_Record();
    return true;
}

void place_point(const double* p, double& y, double& z) {
    const double c = std::cos(p[2]), s = std::sin(p[2]);
    const double yy = y + p[0], zz = z + p[1];
    y = c * yy - s * zz;
    z = s * yy + c * zz;
}

void trim_name(const char* field, char* out) {
    std::memset(out, 0, 37);
    if (!field) return;
    char buf[64] = {};
    std::strncpy(buf, field, 63);
    Copy_String_Fit(buf, out, 37, 3);
}

double reciprocal(double x) {
    return x != 0.0 ? 1.0 / x : 0.0;
}

// A section given by values: section values and stress points straight from the vector.
void values_section(const Request& q, int32_t mode) {
    double* val = DWQB_Get_Profile_Record()->values;
    const float* v = q.v;
    val[DWQB_A] = v[0];
    val[DWQB_IY0] = val[DWQB_IY] = val[DWQB_IETA] = v[1];
    val[DWQB_IZ0] = val[DWQB_IZ] = val[DWQB_IZETA] = v[5];
    val[DWQB_YS] = v[11], val[DWQB_ZS] = v[12];
    val[DWQB_WETA_POS] = v[2], val[DWQB_WETA_NEG] = v[3];
    DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    const bool full = mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7;
    if (!full) {
        val[DWQB_ZMIN] = v[15], val[DWQB_ZMAX] = v[16];
        const double t = std::min(v[16] - v[15], v[14] - v[13]);
        T->pointCount = 2;
        for (int i = 0; i < 2; ++i) {
            T->pointY[i] = 0.0;
            T->pointZ[i] = i == 0 ? v[16] : v[15];
            T->pointThickness[i] = t;
            T->sigmaN[i] = reciprocal(v[0]);
            T->sigmaM1[i] = reciprocal(i == 0 ? v[2] : v[3]);
            T->tauV2[i] = reciprocal(v[4]);
        }
    } else {
        val[DWQB_IT] = v[10];
        val[DWQB_WZETA_POS] = v[6], val[DWQB_WZETA_NEG] = v[7];
        val[DWQB_YMIN] = v[13], val[DWQB_YMAX] = v[14], val[DWQB_ZMIN] = v[15], val[DWQB_ZMAX] = v[16];
        const double t = std::min(v[14] - v[13], v[16] - v[15]);
        const double py[4] = {v[14], v[13], v[14], v[13]}, pz[4] = {v[16], v[16], v[15], v[15]};
        T->pointCount = 4;
        for (int i = 0; i < 4; ++i) {
            T->pointY[i] = py[i];
            T->pointZ[i] = pz[i];
            T->pointThickness[i] = t;
            T->sigmaN[i] = reciprocal(v[0]);
            // The moduli follow the fibre: the first axis's by the z side of the point, the
            // second axis's by its y side.
            T->sigmaM1[i] = reciprocal(i < 2 ? v[2] : v[3]);
            T->sigmaM2[i] = reciprocal(i % 2 == 0 ? v[6] : v[7]);
            T->tauV1[i] = reciprocal(v[8]);
            T->tauV2[i] = reciprocal(v[4]);
            T->tauT[i] = reciprocal(v[9]);
        }
    }
    if (q.placed) {
        place_point(q.placement, val[DWQB_YS], val[DWQB_ZS]);
        place_point(q.placement, val[DWQB_YM], val[DWQB_ZM]);
    }
}

// The bar as a section given by values, from the simple-shape values of a rectangle (width,
// thickness; exchanged by the prefix "-") or a circle (outer and inner diameter).
void bar_values(Request& q, int32_t& mode, bool round, float d1, float d2) {
    float dims[2] = {d1, d2};
    if (!round && q.prefix == '-') std::swap(dims[0], dims[1]);
    double s[17] = {};
    Thin_Wall_Section_Values(round ? 4 : 1, dims, s, 17);
    std::memset(q.v, 0, sizeof q.v);
    const int map[11] = {0, 8, 2, 3, 6, 9, 4, 5, 7, 1, 10};
    for (int i = 0; i <= 10; ++i) q.v[i] = static_cast<float>(s[map[i]]);
    q.v[13] = static_cast<float>(s[13] - s[11]);
    q.v[14] = static_cast<float>(s[14] - s[11]);
    q.v[15] = static_cast<float>(s[15] - s[12]);
    q.v[16] = static_cast<float>(s[16] - s[12]);
    q.type = -1;
    q.lookup = 0;
    if (mode == 1) mode = 5;
    else if (mode == 2) mode = 6;
}

bool lookup(const char* name, Profile_Values* pv, FILE* messages) {
    char code[5] = "ERR";
    const int found = Get_Profile_Values(name, pv, code);
    if (found <= 0 || code[0] == 'E') {
        if (found <= 0) std::memset(pv, 0, sizeof *pv);
        if (messages) std::fprintf(messages, " %s\n", "Profil nicht bekannt.");
        return false;
    }
    return true;
}

// Remembered request: the section type in the key's description, the whole request in its data.
void to_key(const Request& q, DWQB_Key* key, unsigned char* bytes) {
    std::memset(key, 0, sizeof *key);
    std::memcpy(key->description, &q.type, sizeof q.type);
    std::memcpy(bytes, &q, sizeof q);
    key->dataLength = static_cast<int32_t>(sizeof q);
    key->dataCapacity = key->dataLength;
    key->data = bytes;
}

bool remembered_request(Request* q) {
    if (Remembered_Profile_Key() == NO_REQUEST || !remembered.data || remembered.dataLength != (int32_t)sizeof *q)
        return false;
    std::memcpy(q, remembered.data, sizeof *q);
    return true;
}

// Tabulated values of a looked-up profile.
void tabulated_values(const Request& q, double cy, double cz) {
    DWQB_Profile_Record* rec = DWQB_Get_Profile_Record();
    double* val = rec->values;
    const float* v = q.v;
    const bool turned = q.prefix == '-';
    rec->options |= DWQB_OPT_GIVEN_VALUES;
    val[DWQB_A] = v[4];
    val[DWQB_YS] = -v[7] - cy;
    val[DWQB_ZS] = -v[6] - cz;
    val[DWQB_ALPHA] = std::atan(v[8]);
    val[DWQB_IETA] = v[13], val[DWQB_IZETA] = v[18];
    val[DWQB_WETA_POS] = std::fabs(v[15]), val[DWQB_WETA_NEG] = -std::fabs(v[14]);
    val[DWQB_WZETA_POS] = std::fabs(v[20]), val[DWQB_WZETA_NEG] = -std::fabs(v[19]);
    const bool plastic = v[17] > 0.0f && v[22] > 0.0f;
    if (plastic) {
        rec->options |= DWQB_OPT_GIVEN_PLASTIC;
        val[DWQB_WPL_Y] = v[17], val[DWQB_WPL_Z] = v[22];
    }
    if (v[23] > 0.0f) rec->options |= DWQB_OPT_GIVEN_IT, val[DWQB_IT] = v[23];
    if (v[24] > 0.0f) rec->options |= DWQB_OPT_GIVEN_IOMEGA, val[DWQB_IOMEGA] = v[24];
    if (turned) {
        const double y = val[DWQB_YS], z = val[DWQB_ZS];
        val[DWQB_YS] = -z, val[DWQB_ZS] = y;
        std::swap(val[DWQB_IETA], val[DWQB_IZETA]);
        const double W1 = val[DWQB_WETA_POS], W2 = val[DWQB_WETA_NEG], W3 = val[DWQB_WZETA_POS],
                     W4 = val[DWQB_WZETA_NEG];
        val[DWQB_WETA_POS] = -W4, val[DWQB_WETA_NEG] = -W3, val[DWQB_WZETA_POS] = W1, val[DWQB_WZETA_NEG] = W2;
        if (plastic && !(q.placed && q.placement[2] != 0.0)) std::swap(val[DWQB_WPL_Y], val[DWQB_WPL_Z]);
    }
    if (q.placed) {
        val[DWQB_ALPHA] += q.placement[2];
        place_point(q.placement, val[DWQB_YS], val[DWQB_ZS]);
        if (rec->options & DWQB_OPT_GIVEN_WARPING) place_point(q.placement, val[DWQB_YM], val[DWQB_ZM]);
    }
}

} // namespace

extern "C" {

int Build_Placed_Profile_Model(const double* placement, const int32_t* section, const char* nameField,
                               const float* values, int32_t mode, FILE* profileFile, FILE* messages) {
    // 1. Request.
    Request q;
    std::memset(&q, 0, sizeof q);
    q.lookup = section ? section[0] : 0;
    q.type = section ? section[1] : 0;
    q.prefix = nameField ? nameField[0] : 0;
    trim_name(nameField && std::strlen(nameField) > 4 ? nameField + 4 : "", q.name);
    if (placement && (placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0)) {
        q.placed = 1;
        std::memcpy(q.placement, placement, sizeof q.placement);
    }
    // 2. Value vector.
    double rootRadius = 0.0;
    Kind kind = K_NONE;
    bool lookedUp = false;
    if (q.type < 0) {
        if (values) {
            q.v[0] = values[0] * 1e4f;
            q.v[1] = values[1] * 1e8f;
            q.v[2] = std::fabs(values[3] * 1e6f);
            q.v[3] = -std::fabs(values[2] * 1e6f);
        }
    } else if (q.type == 99) {
        // the block brings its own geometry
    } else if (q.lookup >= 1) {
        const int shape = Get_Profile_Shape(q.name);
        if (shape == SHAPE_FLAT || shape == SHAPE_ROUND) {
            Profile_Values pv{};
            lookup(q.name, &pv, messages);
            bar_values(q, mode, shape == SHAPE_ROUND, pv.v[0], shape == SHAPE_ROUND ? 0.0f : pv.v[1]);
        } else {
            q.type = 0;
            Request old;
            if (remembered_request(&old) && old.type == 0 && old.lookup == q.lookup &&
                std::strcmp(old.name, q.name) == 0) {
                std::memcpy(q.v, old.v, sizeof q.v);
            } else {
                Profile_Values pv{};
                lookup(q.name, &pv, messages);
                for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) q.v[i] = pv.v[i];
            }
            lookedUp = true;
            kind = kind_of_code(shape);
            if (kind == K_NONE) kind = kind_of_name(q.name);
            rootRadius = q.v[25];
        }
    } else if (q.type == 11 || q.type == 12) {
        // Flat bar: width d2, thickness d1; round bar: outer d1, inner d2.
        const float d1 = values ? values[0] : 0.0f, d2 = values ? values[1] : 0.0f;
        if (q.type == 12) bar_values(q, mode, true, d1, d2);
        else bar_values(q, mode, false, d2, d1);
    } else if (q.type >= 0 && q.type <= 14) {
        float params[8] = {};
        char text[40] = {};
        const int n = values ? Profile_To_Section_Type(q.type, params, values, text) : 0;
        for (int i = 0; i < n; ++i) q.v[i] = params[i];
        if (text[0]) {
            std::memset(q.name, 0, sizeof q.name);
            std::memcpy(q.name, text, std::min<size_t>(std::strlen(text), 36));
        }
        if (q.type == 14) q.prefix = '-';
        kind = kind_of_name(q.name);
    }
    // 3. Remembered request.
    DWQB_Key key;
    unsigned char bytes[sizeof(Request)];
    to_key(q, &key, bytes);
    if (Remembered_Profile_Key() == q.type && DWQB_Compare_Key(&key, &remembered) == 0) {
        if (Stress_Point_Kind() != 0) {
            Set_Stress_Point_Kind(mode);
            return 0;
        }
        return 1;
    }
    if (!DWQB_Copy_Key(&remembered, &key)) {
        Invalidate_Profile_Model();
        Set_Stress_Point_Kind(0);
        return 1;
    }
    Remember_Profile_Key(q.type);
    DWQB_Begin();
    Reset_Stress_Points();
    DWQB_Profile_Record* rec = DWQB_Get_Profile_Record();
    // 4. Geometry.
    if (q.type < 0) {
        values_section(q, mode);
        Set_Stress_Point_Kind(mode);
        return 0;
    }
    bool partsSet = false;
    if (q.type == 99) {
        int32_t codes[WOLP_MAX_ITEMS];
        double lineValues[WOLP_MAX_ITEMS][9];
        int32_t status = 0;
        bool read = false;
        if (profileFile) {
            std::rewind(profileFile);
            if (Seek_Line(profileFile, q.name, 1))
                read = Read_Wolp_Profile_Block(profileFile, messages, codes, lineValues, &status) == 0;
        }
        if (!read) {
            Set_Stress_Point_Kind(0);
            return 99;
        }
        const Wolp_Outline* w = Wolp_Profile_Outline();
        for (int i = 0; i < w->nodeCount; ++i) New_Thin_Wall_Node(w->nodeNumber[i], w->nodeY[i], w->nodeZ[i]);
        for (int j = 0; j < w->lineCount; ++j) {
            const int a = w->lineA[j], b = w->lineB[j];
            DWQB_New_Line(w->lineNumber[j], codes[j], a >= 0 ? w->nodeNumber[a] : -1, b >= 0 ? w->nodeNumber[b] : -1,
                          lineValues[j]);
        }
        std::memcpy(rec->name, w->name, sizeof rec->name);
        rec->name[sizeof rec->name - 1] = 0;
    } else if (q.lookup >= 1 && Profile_Manager_Available() && build_from_template(q.name, q.v)) {
        // plate parts derived from the model below
    } else {
        build_shape(kind, q.v, rootRadius);
        partsSet = kind != K_NONE;
    }
    // 5. Placement.
    double cy = 0.0, cz = 0.0;
    if (q.type != 99) {
        double ymin = 0, zmin = 0, ymax = 0, zmax = 0;
        DWQB_Get_Extents(&ymin, &zmin, &ymax, &zmax);
        cy = 0.5 * (ymin + ymax), cz = 0.5 * (zmin + zmax);
        if (q.prefix == '-') {
            const double t[3] = {-cy, -cz, PI / 2};
            DWQB_Rotate(t);
        } else if (cy != 0.0 || cz != 0.0) {
            const double t[3] = {-cy, -cz, 0.0};
            DWQB_Rotate(t);
        }
    }
    if (q.placed) DWQB_Rotate(q.placement);
    // 6. Tabulated values.
    if (lookedUp) tabulated_values(q, cy, cz);
    // 7. Completion.
    if (q.type != 99) {
        std::memset(rec->name, 0, sizeof rec->name);
        std::memcpy(rec->name, q.name, std::min<size_t>(std::strlen(q.name), 27));
    }
    int result = _Init_Result_Buffer();
    if (result <= 0) result = DWQB_Fill_Stress_Points();
    if (result > 0) {
        Set_Stress_Point_Kind(0);
        return result;
    }
    if (!partsSet) {
        const int d = DWQB_Fill_Plate_Data();
        Set_Stress_Point_Part_Count(rec->lineCount);
        Set_Stress_Point_Kind(d <= 0 ? mode : 0);
        return d;
    }
    Set_Stress_Point_Kind(mode);
    return 0;
}

} // extern "C"
