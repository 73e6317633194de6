// Tree views: items in a rectangle of the sheet, drawn row by row, with selection, open state,
// scrolling and an event function reached through the sheet's escape area.
#include "vemogrft/treeview.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemowin/ui_internal.h"

struct TreeViewItem {
    TreeViewData* data = nullptr;
    TreeViewItem* parent = nullptr;
    std::vector<std::unique_ptr<TreeViewItem>> children;
};

struct TreeView {
    std::vector<std::unique_ptr<TreeViewItem>> top;
    std::vector<TreeViewImage> images;
    int kinds = 0, states = 1;
    int colours[5] = {-1, -1, -1, -1, -1};
    int left = 0, top_y = 0, right = -1, bottom = -1;
    int placed = 0, active = 1;
    int escape = 0; // the sheet's escape area
    int event_code = 0;
    TreeViewEventFct fct = nullptr;
    TreeViewItem* selection = nullptr;
    int first = 0; // first row shown
    int check_boxes = 0; // each item shows its own state bit 0 as a check box
    int pale_marks = 0;  // TREEVIEW_NOT_APPLICABLE draws the text pale without check boxes too
};

namespace {

bool Open(const TreeViewItem* it) {
    return it->data && (it->data->flags & TREEVIEW_OPEN);
}

void Rows(std::vector<std::unique_ptr<TreeViewItem>>& items, int depth,
          std::vector<std::pair<TreeViewItem*, int>>& out) {
    for (auto& it : items) {
        out.push_back({it.get(), depth});
        if (Open(it.get())) Rows(it->children, depth + 1, out);
    }
}

std::vector<std::pair<TreeViewItem*, int>> Shown(TreeView* v) {
    std::vector<std::pair<TreeViewItem*, int>> out;
    Rows(v->top, 0, out);
    return out;
}

int Visible_Rows(const TreeView* v) {
    return std::max(1, (v->bottom - v->top_y) / TREEVIEW_ROW); // row r: top + 1 + r * ROW ..
}

void Clamp_Scroll(TreeView* v) {
    int n = int(Shown(v).size());
    v->first = std::clamp(v->first, 0, std::max(0, n - Visible_Rows(v)));
}

int Colour(const TreeView* v, int k, int r, int g, int b) {
    return v->colours[k] != -1 ? v->colours[k] : Nearest_RGB_Color(r, g, b);
}

// True when item lies in (or is) the subtree of root.
bool Within(const TreeViewItem* item, const TreeViewItem* root) {
    for (; item; item = item->parent)
        if (item == root) return true;
    return false;
}

std::vector<std::unique_ptr<TreeViewItem>>* Siblings(TreeView* v, TreeViewItem* item) {
    return item->parent ? &item->parent->children : &v->top;
}

bool Belongs(std::vector<std::unique_ptr<TreeViewItem>>& items, const TreeViewItem* item) {
    for (auto& it : items)
        if (it.get() == item || Belongs(it->children, item)) return true;
    return false;
}

void Draw(TreeView* v, bool present) {
    if (!v->placed) return;
    plat::ui::Keep keep;
    int x0, y0, x1, y1;
    pxQVwp(&x0, &y0, &x1, &y1);
    pxView(v->left, v->top_y, v->right, v->bottom);
    Pop_RFont(0);
    const int bg = Colour(v, 0, 255, 255, 255), fg = Colour(v, 1, 0, 0, 0);
    const int sel_bg = Colour(v, 2, 0, 80, 150), sel_fg = Colour(v, 3, 255, 255, 255);
    const int lines = Colour(v, 4, 128, 128, 128);
    pxFgc(bg);
    pxRect(v->left, v->top_y, v->right, v->bottom);
    auto rows = Shown(v);
    const int n = Visible_Rows(v);
    for (int r = 0; r < n && v->first + r < int(rows.size()); ++r) {
        auto [it, depth] = rows[size_t(v->first + r)];
        const int top = v->top_y + 1 + r * TREEVIEW_ROW;
        const int cy = top + TREEVIEW_ROW / 2;
        const int bx = v->left + 4 + depth * TREEVIEW_INDENT; // box
        const TreeViewData* d = it->data;
        if (d && !(d->flags & TREEVIEW_LEAF) && !it->children.empty()) {
            pxFgc(lines);
            pxLine(bx, cy - 4, bx + 8, cy - 4);
            pxLine(bx + 8, cy - 4, bx + 8, cy + 4);
            pxLine(bx + 8, cy + 4, bx, cy + 4);
            pxLine(bx, cy + 4, bx, cy - 4);
            pxFgc(fg);
            pxLine(bx + 2, cy, bx + 6, cy);
            if (!Open(it)) pxLine(bx + 4, cy - 2, bx + 4, cy + 2);
        }
        const bool selected = it == v->selection;
        int ix = bx + 12;
        if (v->check_boxes && d) {
            // The check box of the item: a framed square, ticked while bit 0 of its state is set.
            pxFgc(lines);
            pxLine(ix, cy - 5, ix + 10, cy - 5), pxLine(ix + 10, cy - 5, ix + 10, cy + 5);
            pxLine(ix + 10, cy + 5, ix, cy + 5), pxLine(ix, cy + 5, ix, cy - 5);
            if (d->flags & TREEVIEW_THIRD_STATE) {
                pxFgc(lines);
                pxRect(ix + 3, cy - 2, ix + 7, cy + 2);
            } else if (d->flags & TREEVIEW_SELECTED) {
                pxFgc(fg);
                pxLine(ix + 2, cy, ix + 4, cy + 3), pxLine(ix + 4, cy + 3, ix + 8, cy - 3);
                pxLine(ix + 2, cy - 1, ix + 4, cy + 2), pxLine(ix + 4, cy + 2, ix + 8, cy - 4);
            }
            ix += 14;
        }
        int state = (selected ? 1 : 0) + (v->active == 1 ? 0 : 2);
        if (d && v->kinds > 0 && d->kind >= 0 && d->kind < v->kinds) {
            int s = v->states > state ? state : 0;
            const TreeViewImage& im = v->images[size_t(d->kind * v->states + s)];
            Draw_TreeViewImage(&im, ix + 8, cy, fg);
        }
        const int tx = ix + 20;
        if (d && d->text) {
            // A text wider than the room left of the scroll mark is set in the small font.
            int w = pxQTxX(d->text, -1);
            const bool small = tx + w > v->right - 4;
            if (small) {
                Pop_RFont(2);
                w = pxQTxX(d->text, -1);
            }
            if (selected) {
                pxFgc(sel_bg);
                pxRect(tx - 2, top + 1, tx + w + 2, top + TREEVIEW_ROW - 2);
            }
            const bool pale = v->active != 1 || ((v->check_boxes || v->pale_marks) &&
                                                 (d->flags & TREEVIEW_NOT_APPLICABLE));
            pxFgc(selected ? sel_fg : pale ? Nearest_RGB_Color(160, 160, 160) : fg);
            pxText(tx, cy + 4, d->text, -1);
            if (small) Push_RFont();
        }
    }
    // A scroll mark at the right edge when not all rows are shown.
    if (int(rows.size()) > n) {
        int h = v->bottom - v->top_y;
        int a = v->top_y + h * v->first / int(rows.size());
        int b = v->top_y + h * std::min(int(rows.size()), v->first + n) / int(rows.size());
        pxFgc(lines);
        pxRect(v->right - 3, a, v->right - 1, b);
    }
    Push_RFont();
    pxView(x0, y0, x1, y1);
    if (present) pxFlsh();
}

} // namespace

extern "C" {

TreeView* newTreeView(void) {
    return new TreeView;
}

void deleteTreeView(TreeView* view) {
    delete view;
}

TreeViewItem* addTreeViewItem(TreeView* view, TreeViewItem* parent, TreeViewData* data) {
    if (!view) return nullptr;
    auto item = std::make_unique<TreeViewItem>();
    item->data = data;
    item->parent = parent;
    TreeViewItem* raw = item.get();
    (parent ? parent->children : view->top).push_back(std::move(item));
    return raw;
}

int removeTreeViewElement(TreeView* view, TreeViewItem* item) {
    if (!view || !item || !Belongs(view->top, item)) return 0;
    if (Within(view->selection, item)) view->selection = nullptr;
    auto* list = Siblings(view, item);
    list->erase(std::remove_if(list->begin(), list->end(),
                               [item](const auto& p) { return p.get() == item; }),
                list->end());
    Clamp_Scroll(view);
    return 1;
}

void removeTreeViewChildren(TreeView* view, TreeViewItem* item) {
    if (!view) return;
    if (!item) {
        view->top.clear();
        view->selection = nullptr;
    } else {
        if (view->selection != item && Within(view->selection, item)) view->selection = nullptr;
        item->children.clear();
    }
    Clamp_Scroll(view);
}

TreeViewData* getTreeViewItemData(TreeViewItem* item) {
    return item ? item->data : nullptr;
}

TreeViewItem* getTreeViewParent(TreeViewItem* item) {
    return item ? item->parent : nullptr;
}

void setTreeViewImages(TreeView* view, const TreeViewImage* const* images, int kinds, int states) {
    if (!view || !images || kinds < 1 || states < 1) return;
    view->images.clear();
    for (int k = 0; k < kinds * states; ++k)
        view->images.push_back(images[k] ? *images[k] : TreeViewImage{0, 0, 0, nullptr, -1});
    view->kinds = kinds;
    view->states = states;
}

void getTreeViewColours(TreeView* view, int colours[5]) {
    if (view && colours) std::memcpy(colours, view->colours, sizeof view->colours);
}

void setTreeViewColours(TreeView* view, const int colours[5]) {
    if (view && colours) std::memcpy(view->colours, colours, sizeof view->colours);
}

void activateTreeView(TreeView* view, int left, int top, int right, int bottom,
                      TreeViewEventFct fct, int event_code) {
    if (!view) return;
    view->left = left, view->top_y = top, view->right = right, view->bottom = bottom;
    view->fct = fct;
    view->event_code = event_code;
    view->placed = 1;
    view->escape = Add_Escape_Area_to_PS(left, top, right, bottom, 1, event_code);
    Clamp_Scroll(view);
    Draw(view, true);
}

void setTreeViewActivity(TreeView* view, int active) {
    if (!view) return;
    view->active = active;
    if (view->escape) Change_Activity_PS(view->escape, active == 1 ? 1 : 0);
}

void moveTreeView(TreeView* view, int dx, int dy) {
    if (!view) return;
    view->left += dx, view->right += dx, view->top_y += dy, view->bottom += dy;
}

void getTreeViewRectangle(TreeView* view, int* left, int* top, int* right, int* bottom) {
    if (!view) return;
    if (left) *left = view->left;
    if (top) *top = view->top_y;
    if (right) *right = view->right;
    if (bottom) *bottom = view->bottom;
}

void setTreeViewSelection(TreeView* view, TreeViewItem* item) {
    if (!view) return;
    view->selection = item && Belongs(view->top, item) ? item : nullptr;
}

TreeViewItem* getTreeViewSelection(TreeView* view) {
    return view ? view->selection : nullptr;
}

void showTreeViewElement(TreeView* view, TreeViewItem* item) {
    if (!view || !item || !Belongs(view->top, item)) return;
    for (TreeViewItem* p = item->parent; p; p = p->parent)
        if (p->data) p->data->flags |= TREEVIEW_OPEN;
    auto rows = Shown(view);
    int r = 0;
    while (r < int(rows.size()) && rows[size_t(r)].first != item) ++r;
    const int n = Visible_Rows(view);
    if (r < view->first) view->first = r;
    if (r >= view->first + n) view->first = r - n + 1;
    Clamp_Scroll(view);
}

TreeViewItem* getTreeViewElementAtPosition(TreeView* view, int x, int y) {
    if (!view || !view->placed || x < view->left || x > view->right || y <= view->top_y ||
        y > view->bottom)
        return nullptr;
    int r = (y - view->top_y - 1) / TREEVIEW_ROW;
    if (r >= Visible_Rows(view)) return nullptr;
    auto rows = Shown(view);
    r += view->first;
    return r < int(rows.size()) ? rows[size_t(r)].first : nullptr;
}

TreeViewItem* getTreeViewNeighbour(TreeView* view, TreeViewItem* item, int direction) {
    if (!view || !item) return nullptr;
    auto rows = Shown(view);
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].first == item) {
            if (direction > 0) return r + 1 < rows.size() ? rows[r + 1].first : nullptr;
            return r > 0 ? rows[r - 1].first : nullptr;
        }
    return nullptr;
}

int getTreeViewRows(TreeView* view, TreeViewItem** rows, int max) {
    if (!view) return 0;
    auto shown = Shown(view);
    for (int k = 0; k < max && k < int(shown.size()); ++k) rows[k] = shown[size_t(k)].first;
    return int(shown.size());
}

int getTreeViewItemRectangle(TreeView* view, TreeViewItem* item, int* left, int* top,
                             int* right, int* bottom) {
    if (!view || !view->placed) return 0;
    auto rows = Shown(view);
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].first != item) continue;
        int k = int(r) - view->first;
        if (k < 0 || k >= Visible_Rows(view)) return 0;
        if (left) *left = view->left + 4 + rows[r].second * TREEVIEW_INDENT;
        if (top) *top = view->top_y + 1 + k * TREEVIEW_ROW;
        if (right) *right = view->right;
        if (bottom) *bottom = view->top_y + (k + 1) * TREEVIEW_ROW;
        return 1;
    }
    return 0;
}

int getTreeViewScroll(TreeView* view) {
    return view ? view->first : 0;
}

void Default_TreeView_Event(TreeView* view, TreeViewItem* item, int event) {
    if (!view || !item) return;
    if (event & TREEVIEW_EV_TOGGLE) {
        if (item->data) item->data->flags ^= TREEVIEW_OPEN;
        if (!Open(item) && view->selection != item && Within(view->selection, item))
            view->selection = item;
        Clamp_Scroll(view);
    }
    if (event & TREEVIEW_EV_SELECT) view->selection = item;
}

int updateTreeView(TreeView* view, int event_code) {
    if (!view || !view->placed || event_code < view->event_code || view->active != 1) return 0;
    if (M_SCROLL) {
        view->first -= M_SCROLL;
        M_SCROLL = 0;
        Clamp_Scroll(view);
        Draw(view, true);
        return 0;
    }
    if (!M_LEFT) return 0;
    const int mx = M_XPOS, my = M_YPOS;
    // The click counts where it was pressed; the release is waited for.
    while (M_LEFT)
        if (!Get_Mouse_Event()) {
            if (plat::Input_Exhausted()) break;
            QRNSleep(5);
        }
    TreeViewItem* item = getTreeViewElementAtPosition(view, mx, my);
    if (!item) return 0;
    int left = 0;
    getTreeViewItemRectangle(view, item, &left, nullptr, nullptr, nullptr);
    int event = TREEVIEW_EV_SELECT;
    if (mx >= left - 2 && mx <= left + 10 && !item->children.empty() && item->data &&
        !(item->data->flags & TREEVIEW_LEAF))
        event = TREEVIEW_EV_TOGGLE;
    if (DOUBLE_CLICK && event != TREEVIEW_EV_TOGGLE) {
        // The second click of a double click goes to the event function alone.
        DOUBLE_CLICK = 0;
        if (view->fct) view->fct(view, item, TREEVIEW_EV_DOUBLE, item->data);
        Draw(view, true);
        return 1;
    }
    if (view->check_boxes && event == TREEVIEW_EV_SELECT && item->data) {
        TreeViewData* d = item->data;
        if (d->flags & TREEVIEW_THIRD_STATE)
            d->flags = (d->flags & ~TREEVIEW_THIRD_STATE) | TREEVIEW_SELECTED;
        else
            d->flags ^= TREEVIEW_SELECTED;
        event |= TREEVIEW_EV_CHECK;
    }
    if (!view->fct || !view->fct(view, item, event, item->data)) Default_TreeView_Event(view, item, event);
    Draw(view, true);
    return 1;
}

void redrawTreeView(TreeView* view) {
    if (view) Draw(view, true);
}

void redrawTreeViewEx(TreeView* view, int flags) {
    if (view) Draw(view, !(flags & 1));
}

namespace {
struct ApplyWalk {
    TreeViewElementVisitor visitor;
    void* datum;
    int depth;
};

bool Apply(TreeViewItem* item, int level, const ApplyWalk& w) {
    if (!w.visitor(&item->data, w.datum)) return false;
    if (w.depth >= 0 && level >= w.depth) return true;
    for (size_t k = 0; k < item->children.size(); ++k)
        if (!Apply(item->children[k].get(), level + 1, w)) return false;
    return true;
}

void Clear_Selected(std::vector<std::unique_ptr<TreeViewItem>>& items) {
    for (auto& it : items) {
        if (it->data) it->data->flags &= ~TREEVIEW_SELECTED;
        Clear_Selected(it->children);
    }
}
}

int applyToTreeViewElements(TreeView* view, int depth, TreeViewItem* start,
                            TreeViewElementVisitor visitor, void* datum) {
    if (!view || !visitor) return 0;
    ApplyWalk w{visitor, datum, depth};
    if (start) return Apply(start, 0, w) ? 1 : 0;
    for (size_t k = 0; k < view->top.size(); ++k)
        if (!Apply(view->top[k].get(), 0, w)) return 0;
    return 1;
}

void setTreeViewCheckBoxes(TreeView* view, int on) {
    if (view) view->check_boxes = on ? 1 : 0;
}

void setTreeViewPaleMarks(TreeView* view, int on) {
    if (view) view->pale_marks = on ? 1 : 0;
}

void updateTreeViewState(TreeView* view) {
    if (!view || view->check_boxes) return;
    Clear_Selected(view->top);
    if (view->selection && view->selection->data) view->selection->data->flags |= TREEVIEW_SELECTED;
}

int getTreeViewInfo(TreeView* view, int left, int top, int right, int bottom, const int* colours,
                    const TreeViewImage* const* images, int kinds, int states,
                    TreeViewEventFct fct, int element) {
    if (!view) return 0;
    view->left = left, view->top_y = top, view->right = right, view->bottom = bottom;
    if (colours) setTreeViewColours(view, colours);
    if (images) setTreeViewImages(view, images, kinds, states);
    view->fct = fct;
    view->event_code = element;
    return 1;
}

void activateTreeViewInfo(TreeView* view) {
    if (view) activateTreeView(view, view->left, view->top_y, view->right, view->bottom, view->fct, view->event_code);
}

void deactivateTreeView(TreeView* view) {
    if (!view) return;
    view->placed = 0;
    view->escape = 0;
}

int getTreeViewButton(TreeView* view, int element) {
    return view && view->event_code > 0 && element == view->event_code ? 1 : 0;
}

TreeView* switchTreeView(TreeView* shown, TreeView* next) {
    if (!next) return shown;
    if (!shown || shown == next) {
        if (next->placed) Draw(next, true);
        return next;
    }
    next->left = shown->left, next->top_y = shown->top_y;
    next->right = shown->right, next->bottom = shown->bottom;
    std::memcpy(next->colours, shown->colours, sizeof next->colours);
    next->images = shown->images;
    next->kinds = shown->kinds, next->states = shown->states;
    next->fct = shown->fct;
    next->event_code = shown->event_code;
    next->check_boxes = shown->check_boxes;
    next->active = shown->active;
    next->escape = shown->escape;
    next->placed = shown->placed;
    next->first = 0;
    shown->placed = 0;
    shown->escape = 0;
    Clamp_Scroll(next);
    if (next->placed) Draw(next, true);
    return next;
}

void clearTreeViewSelection(TreeView* view) {
    if (view) view->selection = nullptr;
}

int noOfTreeViewElementChildren(TreeViewItem* item) {
    return item ? int(item->children.size()) : 0;
}

char* getTreeViewElementPath(TreeViewData** slot, char* buffer, int size, int) {
    static_assert(offsetof(TreeViewItem, data) == 0, "the slot is the item's first field");
    if (!slot || !buffer || size < 1) return nullptr;
    const TreeViewItem* item = reinterpret_cast<const TreeViewItem*>(slot);
    std::vector<const char*> texts;
    for (const TreeViewItem* it = item; it; it = it->parent)
        texts.push_back(it->data && it->data->text ? it->data->text : "");
    std::string path;
    for (size_t k = texts.size(); k-- > 0;) {
        path += texts[k];
        if (k) path += " / ";
    }
    std::snprintf(buffer, size_t(size), "%s", path.c_str());
    return buffer;
}

int Default_TreeView_Check_Event_Fct(TreeView*, TreeViewData**, int, void*) {
    return 1;
}

int TreeViewPropSheetEx(const char* name, const char* title, TreeView* view, intptr_t* context,
                        void* argument) {
    const TreeSheetEventFct test = reinterpret_cast<TreeSheetEventFct>(argument);
    if (!view || !context) return 0;
    enum { kOk = 1, kCancel = 2, kTree = 3, kWidth = 340, kHeight = 420 };
    int left = int(context[5]) - kWidth / 2, top = int(context[6]) - kHeight / 2;
    int right = left + kWidth - 1, bottom = top + kHeight - 1;
    if ((context[0] & TREESHEET_OWN_RECTANGLE) && context[3] > context[1] && context[4] > context[2])
        left = int(context[1]), top = int(context[2]), right = int(context[3]), bottom = int(context[4]);
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, title ? title : name, kTree, 1)) return 0;
    Add_Single_Button_to_PS(left + 10, bottom - 40, kOk, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(left + 60, bottom - 40, kCancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Windows_Break_Button(kCancel);
    Set_ShortKeyOK_Returnvalue(kOk);
    Activate_Prop_Sheet();
    // The view comes back to its caller's place and handling after the sheet.
    const int placed = view->placed, l0 = view->left, t0 = view->top_y, r0 = view->right,
              b0 = view->bottom, code0 = view->event_code, escape0 = view->escape;
    const TreeViewEventFct fct0 = view->fct;
    activateTreeView(view, left + 10, top + 30, right - 10, bottom - 50, nullptr, kTree);
    int result = 0;
    for (;;) {
        const int ev = Edit_Prop_Sheet();
        if (ev == kOk) { result = 1; break; }
        if (ev == kCancel || ev <= 0) break;
        if (ev != kTree) continue;
        if (test && M_LEFT) {
            if (TreeViewItem* item = getTreeViewElementAtPosition(view, M_XPOS, M_YPOS)) {
                const int event = TREESHEET_PRESS | ((getkeymask() & 2) ? TREESHEET_ALTERNATIVE : 0);
                if (!test(view, &item->data, event, nullptr)) {
                    // Taken by the test: its release is the press's end.
                    while (M_LEFT)
                        if (!Get_Mouse_Event()) {
                            if (plat::Input_Exhausted()) break;
                            QRNSleep(5);
                        }
                    continue;
                }
            }
        }
        TreeViewItem* before = view->selection;
        updateTreeView(view, kTree);
        if (view->selection == before || !view->selection) continue;
        if ((context[0] & 0x4000) && context[20])
            reinterpret_cast<TreeSheetChangeFct>(context[20])(view, reinterpret_cast<void*>(context[21]));
        if (context[22])
            reinterpret_cast<TreeSheetElementFct>(context[22])(reinterpret_cast<void*>(context[23]),
                                                                &view->selection->data);
    }
    Undefine_Prop_Sheet();
    view->placed = placed, view->left = l0, view->top_y = t0, view->right = r0, view->bottom = b0;
    view->event_code = code0, view->fct = fct0, view->escape = escape0;
    return result;
}
}

extern "C" void Draw_TreeViewImage_(const TreeViewImage* image, int x, int y, int colour,
                                    int view) {
    if (!image || !image->bits || image->width < 1 || image->height < 1) return;
    if (view & TREEVIEW_IMAGE_SELECTED) {
        const int keep = pxQFgc();
        const int x0 = x - image->width / 2, y0 = y - image->height / 2;
        pxFgc(Nearest_RGB_Color(0, 80, 150));
        pxRect(x0, y0, x0 + image->width - 1, y0 + image->height - 1);
        pxFgc(keep);
    }
    if (view & TREEVIEW_IMAGE_INACTIVE) {
        TreeViewImage pale = *image;
        pale.colour = -1;
        Draw_TreeViewImage(&pale, x, y, Nearest_RGB_Color(160, 160, 160));
        return;
    }
    Draw_TreeViewImage(image, x, y, colour);
}
