// Icon strips of wendarok's trees, drawn as 16 x 16 layers, one per palette colour.
#include "wendarok/wdk_icons.h"

#include <array>
#include <cstring>
#include <vector>

#include "talmurix/viewmodel/tlx_objtree.h"

namespace {

constexpr int Size = 16;
constexpr int Max_Layers = 10;

struct Strip {
    unsigned char rows[Max_Layers][Size * 2] = {};
    TreeBitmap bitmaps[Max_Layers] = {};
    const TreeBitmap* layers[Max_Layers] = {};
    int32_t palette[Max_Layers] = {};
    TreeImageDesc desc{};
    int n = 0;
};

Strip strips[44];
bool registered = false;

// The shape of a strip: which layer each pixel takes (-1 none). Every strip has its own
// outline (folder, sheet, table, box, circle or arrow, by its number) in the last opaque layer
// and its inner parts in the others, banded so that every colour of its palette shows.
int Pixel_Layer(int strip, int n, int outline, int x, int y) {
    const int form = strip % 6;
    bool edge = false, inside = false;
    switch (form) {
    case 0:  // folder
        edge = (y == 4 || y == 14) && x >= 1 && x <= 14;
        edge = edge || ((x == 1 || x == 14) && y >= 4 && y <= 14) || (y == 2 && x >= 2 && x <= 6) ||
               (x == 2 && y == 3) || (x == 6 && y == 3);
        inside = x > 1 && x < 14 && y > 4 && y < 14;
        break;
    case 1:  // sheet with a folded corner
        edge = ((x == 3 || x == 12) && y >= 1 && y <= 14) || ((y == 1 || y == 14) && x >= 3 && x <= 12);
        inside = x > 3 && x < 12 && y > 1 && y < 14;
        break;
    case 2:  // table: a frame with a grid
        edge = ((x == 1 || x == 14) && y >= 2 && y <= 13) || ((y == 2 || y == 13) && x >= 1 && x <= 14) ||
               (y == 6 && x > 1 && x < 14) || (x == 7 && y > 2 && y < 13);
        inside = x > 1 && x < 14 && y > 2 && y < 13;
        break;
    case 3: {  // circle
        const int dx = 2 * x - 15, dy = 2 * y - 15, r = dx * dx + dy * dy;
        edge = r >= 150 && r <= 200;
        inside = r < 150;
        break;
    }
    case 4:  // box in perspective
        edge = ((x == 2 || x == 11) && y >= 5 && y <= 14) || ((y == 5 || y == 14) && x >= 2 && x <= 11) ||
               (x - y == 3 && x >= 5 && x <= 8) || (x == 14 && y >= 2 && y <= 11) || (y == 2 && x >= 5 && x <= 14);
        inside = x > 2 && x < 11 && y > 5 && y < 14;
        break;
    default:  // arrow
        edge = (y == 8 && x >= 2 && x <= 13) || (x - y == 5 && x >= 9 && x <= 13) ||
               (x + y == 21 && x >= 9 && x <= 13);
        inside = y > 6 && y < 10 && x > 2 && x < 12;
        break;
    }
    if (edge) return outline;
    if (!inside) return -1;
    // The inner bands take the other opaque layers in turn.
    std::vector<int> others;
    for (int l = 0; l < n; ++l)
        if (l != outline && strips[strip].palette[l] != -1) others.push_back(l);
    if (others.empty()) return -1;
    return others[size_t((y + strip) % int(others.size()))];
}

void Make_Strip(int number, const std::vector<int32_t>& palette) {
    Strip& s = strips[number];
    s.n = int(palette.size());
    for (int l = 0; l < s.n; ++l) s.palette[l] = palette[size_t(l)];
    // The outline in the last opaque colour (black ends every palette that has it).
    int outline = -1;
    for (int l = s.n - 1; l >= 0 && outline < 0; --l)
        if (s.palette[l] != -1) outline = l;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const int l = Pixel_Layer(number, s.n, outline, x, y);
            if (l >= 0) s.rows[l][y * 2 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
    for (int l = 0; l < s.n; ++l) {
        s.bitmaps[l] = TreeBitmap{Size, Size, 2, s.rows[l]};
        s.layers[l] = &s.bitmaps[l];
    }
    s.desc = TreeImageDesc{s.n, s.palette, nullptr, s.layers};
    Tree_Image_Register(number, &s.desc);
}

// The pictures of the views: per kind the opaque layers of its first image, in the colour of
// its outline.
std::array<TreeViewImage, Tree_Item_Kinds> pictures{};
std::array<unsigned char[Size * 2], Tree_Item_Kinds> picture_rows{};
std::array<const TreeViewImage*, Tree_Item_Kinds> picture_table{};

void Make_Pictures() {
    for (int k = 0; k < Tree_Item_Kinds; ++k) {
        picture_table[size_t(k)] = &pictures[size_t(k)];
        pictures[size_t(k)] = TreeViewImage{0, 0, 0, nullptr, -1};
        const int32_t* numbers = Tree_Kind_Pictures(k);
        const int n = numbers ? numbers[0] : -1;
        if (n < 0 || n >= 44 || strips[n].n == 0) continue;
        const Strip& s = strips[n];
        unsigned char* rows = picture_rows[size_t(k)];
        std::memset(rows, 0, Size * 2);
        int colour = -1;
        for (int l = 0; l < s.n; ++l) {
            if (s.palette[l] == -1) continue;
            colour = s.palette[l];
            for (int b = 0; b < Size * 2; ++b) rows[b] |= s.rows[l][b];
        }
        pictures[size_t(k)] = TreeViewImage{Size, Size, 2, rows, colour};
    }
}

}  // namespace

void Register_Wendarok_Icons(const Wdk_Icon_Colours& c) {
    if (registered) return;
    registered = true;
    Init_Tree_Images();
    // Strips 0 to 12: folders (closed, open) and the element pictures of the PSL files.
    for (int s = 0; s <= 12; ++s) {
        if (s <= 1)
            Make_Strip(s, {c.editBackground, c.yellow, c.white, c.black});
        else if (s % 3 == 0)
            Make_Strip(s, {c.blue, c.middleGrey, -1, c.white, c.black});
        else if (s % 3 == 1)
            Make_Strip(s, {c.middleGrey, c.editBackground, -1, c.yellow, c.black});
        else
            Make_Strip(s, {c.editBackground, c.white, c.black});
    }
    Make_Strip(21, {c.editBackground, c.middleGrey, -1, c.white, c.black});
    Make_Strip(22, {c.blue, -1, c.white, c.black});
    Make_Strip(23, {c.blue, c.green, c.cyan, -1, c.white, c.red, c.middleGrey, c.orange, c.yellow, c.black});
    Make_Strip(24, {-1, c.middleGrey, c.editBackground, c.red, c.orange, c.yellow, c.black});
    // Strips 30 to 43 from colour codes: 0 black, 1 white, 2 dark grey, 3 red, 4 blue, 6 edit
    // background, 8 yellow, 9 green, any other transparent.
    auto code = [&c](int k) -> int32_t {
        switch (k) {
        case 0: return c.black;
        case 1: return c.white;
        case 2: return c.darkGrey;
        case 3: return c.red;
        case 4: return c.blue;
        case 6: return c.editBackground;
        case 8: return c.yellow;
        case 9: return c.green;
        default: return -1;
        }
    };
    static const int codes[14][4] = {{6, 4, 5, 0}, {6, 3, 5, 0}, {6, 9, 5, 0}, {6, 8, 5, 0},
                                     {1, 4, 7, 0}, {1, 3, 7, 0}, {2, 9, 7, 0}, {2, 8, 7, 0},
                                     {6, 4, 3, 0}, {6, 9, 8, 0}, {1, 2, 5, 0}, {6, 2, 5, 0},
                                     {4, 3, 7, 0}, {9, 8, 7, 0}};
    for (int s = 30; s <= 43; ++s) {
        std::vector<int32_t> palette;
        for (int k : codes[s - 30]) palette.push_back(code(k));
        Make_Strip(s, palette);
    }
    // Kind 0: the folder closed and open; kinds 1 to 11 the images 2 to 12; kinds 21 to 24 and
    // 30 to 43 the image of their number.
    const int folder[4] = {0, 0, 1, 1};
    Tree_Image_Set_Kind(0, folder);
    for (int k = 1; k <= 11; ++k) {
        const int same[4] = {k + 1, k + 1, k + 1, k + 1};
        Tree_Image_Set_Kind(k, same);
    }
    for (int k = 21; k <= 43; ++k) {
        if (k > 24 && k < 30) continue;
        const int same[4] = {k, k, k, k};
        Tree_Image_Set_Kind(k, same);
    }
    Make_Pictures();
}

const TreeViewImage* const* Wendarok_Tree_Pictures() { return picture_table.data(); }
int Wendarok_Tree_Picture_Kinds() { return Tree_Item_Kinds; }
