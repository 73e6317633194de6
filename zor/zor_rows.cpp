// Result labels and the row engine of the batch print's entry lookups.
#include "zor/zor_rows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/registry/tlx_nodes.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/shell/tlx_resultcode.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/zor_select.h"

TablePrintContext Table_Print_Context;
CutPrintContext Cut_Print_Context;
PlotPrintContext Plot_Print_Context;
PrintScope Print_Scope;
PrintScope Print_Item_In_Hand;
// The longest label, two ten-digit numbers with a sign on the second, takes 26 characters and the
// closing zero, so 32 bytes hold every form written below.
char Result_Label_Buffer[32] = "";

namespace {

// Answered for table rows that are marked empty. Its address is not null, so a caller can tell an
// entry that is empty on purpose from a lookup that found nothing.
ViewSelectionListRow empty_entry = {nullptr, nullptr, Menu_Row_Active, 0, -1, nullptr, nullptr};

// ---- conditions -------------------------------------------------------------------------

struct Value_Range {
    // Both ends belong to the range; a single value has lo equal to hi.
    int32_t lo, hi;
};
// One comparison of a condition text. In "s=1,3..5&c!=2|s=7" the bar separates alternatives and
// the ampersand joins comparisons that must hold together. Sub-kind 4 with class 1 meets it,
// sub-kind 4 with class 2 does not, and sub-kind 7 does with any class.
struct Cond_Atom {
    bool subKind;  // else class
    bool negate;
    std::vector<Value_Range> values;
};
using Cond_Term = std::vector<Cond_Atom>;
using Condition = std::vector<Cond_Term>;  // disjuncts

constexpr int32_t Lowest = -2147483647, Highest = 2147483647;

// Reads "5" as 5 to 5, "3..5" as written, "..4" and "7.." as open on one side. A lone ".." and an
// empty text are refused, as is anything left over after a number.
bool Parse_Range(const std::string& t, Value_Range* r) {
    const size_t dots = t.find("..");
    char* end = nullptr;
    if (dots == std::string::npos) {
        r->lo = r->hi = int32_t(std::strtol(t.c_str(), &end, 10));
        // The test for an empty text is needed because strtol stops at once on it, with end at the
        // closing zero, which would otherwise pass as the value 0.
        return end && *end == 0 && !t.empty();
    }
    const std::string a = t.substr(0, dots), b = t.substr(dots + 2);
    r->lo = a.empty() ? Lowest : int32_t(std::strtol(a.c_str(), &end, 10));
    if (!a.empty() && (!end || *end)) return false;
    r->hi = b.empty() ? Highest : int32_t(std::strtol(b.c_str(), &end, 10));
    if (!b.empty() && (!end || *end)) return false;
    return !(a.empty() && b.empty());
}

// Empty pieces are kept, and an empty text gives one empty piece. The condition parser relies on
// this to refuse a stray separator: "s=1|" yields a second, empty alternative, which fails its
// length test.
std::vector<std::string> Split(const std::string& s, char c) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t p = s.find(c, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return out;
        start = p + 1;
    }
}

// An empty text gives a condition without alternatives, which every layer meets. False means that
// the text does not follow the form, and the output may then hold the alternatives read before the
// faulty one.
bool Parse_Condition(const char* text, Condition* out) {
    out->clear();
    if (!text || !*text) return true;
    for (const std::string& d : Split(text, '|')) {
        Cond_Term term;
        for (const std::string& a : Split(d, '&')) {
            // The shortest comparison has three characters, such as "s=1", so the length test also
            // covers the access to a[1] below.
            if (a.size() < 3 || (a[0] != 's' && a[0] != 'c')) return false;
            Cond_Atom atom;
            atom.subKind = a[0] == 's';
            size_t at = 1;
            if (a.compare(1, 2, "!=") == 0) atom.negate = true, at = 3;
            else if (a[1] == '=') atom.negate = false, at = 2;
            else return false;
            // For "s!=" the rest is empty; Split still hands over one empty piece, and Parse_Range
            // refuses it.
            for (const std::string& v : Split(a.substr(at), ',')) {
                Value_Range r;
                if (!Parse_Range(v, &r)) return false;
                atom.values.push_back(r);
            }
            term.push_back(atom);
        }
        out->push_back(term);
    }
    return true;
}

// One alternative whose comparisons all hold is enough.
bool Meets(const Condition& c, int32_t sub, int32_t cls) {
    if (c.empty()) return true;
    for (const Cond_Term& t : c) {
        bool all = true;
        for (const Cond_Atom& a : t) {
            const int32_t v = a.subKind ? sub : cls;
            bool in = false;
            for (const Value_Range& r : a.values) in = in || (v >= r.lo && v <= r.hi);
            // A plain comparison fails when the value lies in none of its ranges, a negated one
            // when it lies in some range. With "c!=2,4" class 3 passes, while class 4 fails.
            if (in == a.negate) {
                all = false;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

// ---- prefixes ---------------------------------------------------------------------------

const std::vector<int32_t> Set_A = {1, 2, 31, 32, 34, 35, 41, 42, 44, 45, 51, 52, 61, 62, 64, 65};

// Translates a set name into table id prefixes. An unknown name answers false, which Index_Block
// reports as a problem of the table.
bool Prefix_Set(const std::string& name, std::vector<int32_t>* out) {
    if (name == "A") *out = Set_A;
    else if (name == "A+") {
        *out = Set_A;
        for (int32_t p : {3, 33, 43, 63}) out->push_back(p);
    } else if (name == "A without 1" || name == "A+ without 1") {
        // The ending " without 1" has ten characters, so cutting it leaves "A" or "A+" for the
        // inner call. Erasing the first element is right only while Set_A begins with 1.
        Prefix_Set(name.substr(0, name.size() - 10), out);
        out->erase(out->begin());
    } else if (name == "B") *out = {1, 31, 41, 51, 61};
    else if (name == "B-") *out = {31, 41, 51, 61};
    else if (name == "C") *out = {32, 42, 52, 62};
    else if (name == "D") *out = {34, 44, 64};
    else if (name == "E") *out = {35, 45};
    else if (name == "F") *out = {33, 43, 63};
    else if (name == "F+") *out = {33, 43, 53, 63};
    else if (name == "G") *out = {2, 32, 34, 35, 42, 44, 45, 52, 62, 64, 65};
    else return false;
    return true;
}

// The full table ids of a row; false for a prefix text that names nothing.
bool Full_Ids(const Entry_Row& row, std::vector<int32_t>* ids) {
    ids->clear();
    const std::string p = row.prefixes ? row.prefixes : "";
    if (p.empty()) {
        ids->push_back(row.id);
        return true;
    }
    std::vector<int32_t> prefixes;
    // The first character decides how the text is read: a digit starts a list of numbers separated
    // by commas, anything else must be a set name.
    if (!(p[0] >= '0' && p[0] <= '9')) {
        if (!Prefix_Set(p, &prefixes)) return false;
    } else {
        for (const std::string& v : Split(p, ',')) {
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (!end || *end || n <= 0) return false;
            prefixes.push_back(int32_t(n));
        }
    }
    // Prefix 31 with row id 204 gives 31000204. Row ids must stay below 1000000, or they would run
    // into the prefix digits.
    for (int32_t q : prefixes) ids->push_back(q * 1000000 + row.id);
    return true;
}

// ---- registry matching ------------------------------------------------------------------

const char* Row_Key(const ViewSelectionListRow* r) {
    if (!r->data) return nullptr;
    // The first pointer in the descriptor tells which kind it is, and the cast below depends on
    // it. Row data must therefore be null or point at a record that begins with such a pointer.
    void* slot = *static_cast<void* const*>(r->data);
    if (Table_Slot_Number(slot) >= 0) return static_cast<const TableQuantityDesc*>(r->data)->tableKey;
    if (slot == &Plot_Props_Current) return static_cast<const PlotQuantityDesc*>(r->data)->plotKey;
    return nullptr;
}

// Titles compared up to a bell (the longer title the registry does not show).
bool Same_Title(const char* registry, const char* wanted) {
    if (!registry || !wanted) return false;
    const char* bell = std::strchr(wanted, '\x07');
    // With "Moment\x07Moment mxx" wanted, six characters count, and a registry title "Moment"
    // matches. The length test keeps a longer registry title with the same start from matching.
    const size_t n = bell ? size_t(bell - wanted) : std::strlen(wanted);
    return std::strlen(registry) == n && std::strncmp(registry, wanted, n) == 0;
}

// Title, short name, entry id and key narrow the match in turn. An id below 0 or a missing key in
// the table row sets no limit; the title is required, so a row without one matches nothing.
bool Row_Matches(const ViewSelectionListRow* r, const Entry_Row& e) {
    if (!r || r == &Menu_None_Row || Menu_Row_Is_Separator(r)) return false;
    if (!Same_Title(r->text2, e.title)) return false;
    // The short name counts where the registry row has one (line-graphic rows have none but
    // "Standard").
    if (e.shortName && r->text && std::strcmp(r->text, e.shortName) != 0) return false;
    if (e.entryId >= 0 && r->id != e.entryId) return false;
    if (e.key) {
        const char* k = Row_Key(r);
        if (!k || std::strcmp(k, e.key) != 0) return false;
    }
    return true;
}

bool Same_Text_Or_None(const char* a, const char* b) {
    return a == b || (a && b && std::strcmp(a, b) == 0);
}
// Texts are compared by content, but the descriptor by address: two rows with equal words and
// different descriptors remain different entries.
bool Same_Row(const ViewSelectionListRow* a, const ViewSelectionListRow* b) {
    return Same_Text_Or_None(a->text, b->text) && Same_Text_Or_None(a->text2, b->text2) &&
           a->id == b->id && a->data == b->data;
}

// The cut lists are searched before the map lists, so a name present in both answers the cut list.
const Cut_Node_List* Cut_List(const char* name) {
    for (const std::vector<Cut_Node_List>* lists : {&Cut_Node_Lists, &Map_Node_Lists})
        for (const Cut_Node_List& l : *lists)
            if (std::strcmp(l.name, name) == 0) return &l;
    return nullptr;
}

// The node's real rows must give exactly the listed words in the listed order. Separators and the
// none row are passed over without using up a word, and a missing or surplus row makes the node
// fail.
bool Node_Has_Titles(const ViewSelectionList* node, const Cut_Node_List& list) {
    size_t k = 0;
    for (int32_t i = 0; i < node->count; ++i) {
        const ViewSelectionListRow* r = Menu_List_Row(node, i);
        if (!r || r == &Menu_None_Row || Menu_Row_Is_Separator(r)) continue;
        const char* word = list.byKey ? Row_Key(r) : r->text2;
        if (k >= list.titles.size() || !word || std::strcmp(word, list.titles[k]) != 0) return false;
        ++k;
    }
    return k == list.titles.size();
}

// A registry row a table row may answer, with the first node it lies in and every node that
// holds it (like nodes share their equal rows).
struct Candidate {
    // The first node is the one scored when the layer has to choose. The full list serves the
    // search for like nodes and the check for ambiguous rows.
    ViewSelectionListRow* row;
    const NodeSpec* node;
    std::vector<const NodeSpec*> nodes;
};
// The block is an index into the table's blocks. The cache is mutable because Choose fills it
// while it holds the row as const.
struct Resolved_Row {
    const Entry_Row* row;
    int32_t block = -1;
    Condition condition;
    std::vector<Candidate> candidates;
    // The matching entry of each like node asked (none: the node holds none).
    mutable std::map<int32_t, ViewSelectionListRow*> followed;
};
struct Resolved_Table {
    bool built = false;
    std::vector<Resolved_Row> rows;
    // (type id, result kind, full table id) → the rows in the order they are tried.
    std::map<std::tuple<int32_t, int32_t, int32_t>, std::vector<int32_t>> index;
    // (type id, result kind): the rows that choose like nodes by the layer, in the order
    // they are tried (a block over a base: the rows it does not replace).
    std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> likeRows;
    std::vector<std::string> problems;
};

std::vector<int32_t> Kinds_Of(const Entry_Block& b) {
    std::vector<int32_t> out;
    for (const std::string& k : Split(b.kinds, ',')) out.push_back(std::atoi(k.c_str()));
    return out;
}

// Names a row in the problem messages. A text longer than the buffer is cut, not overrun, and the
// temporary strings live until the snprintf call is done.
std::string Row_Name(const Entry_Table& t, const Entry_Block& b, const Entry_Row& r) {
    char text[240];
    std::snprintf(text, sizeof text, "%s: block %s%s%s, id %d%s%s%s%s, \"%s\"%s%s", t.name, b.kinds,
                  b.typeId >= 0 ? " type " : "", b.typeId >= 0 ? std::to_string(b.typeId).c_str() : "",
                  r.id, *r.prefixes ? " prefix " : "", r.prefixes, *r.condition ? " if " : "",
                  r.condition, r.title ? r.title : "(empty)", r.cutNode ? " of node " : "",
                  r.cutNode ? r.cutNode : "");
    return text;
}

// The candidates of a row: matching registry rows of the model's nodes of the row's node name
// that are named for one of the block's kinds (else of any node of that name).
void Resolve(const Entry_Table& t, const Entry_Block& b, const Entry_Row& e, int32_t model,
             Resolved_Row* out, std::vector<std::string>* problems) {
    out->row = &e;
    if (!Parse_Condition(e.condition, &out->condition)) {
        problems->push_back(Row_Name(t, b, e) + ": condition \"" + e.condition + "\" does not read");
        return;
    }
    if (e.empty) {
        // The only candidate has no node. That works because Choose_Candidate returns a single
        // candidate without looking at its node.
        out->candidates.push_back({Empty_Menu_Entry(), nullptr, {}});
        return;
    }
    // A node name in the row takes precedence over the block's. Choose later treats such a row
    // apart and does not send it to the layer's like node.
    const char* nodeName = e.node ? e.node : b.node;
    const Cut_Node_List* list = e.cutNode ? Cut_List(e.cutNode) : nullptr;
    if (e.cutNode && !list) {
        problems->push_back(Row_Name(t, b, e) + ": no node list " + e.cutNode);
        return;
    }
    const std::vector<int32_t> kinds = Kinds_Of(b);
    int32_t count = 0;
    const NodeSpec* specs = Registry_Node_Specs(model, &count);
    // The first pass takes nodes named for one of the block's kinds; the second, open to every
    // node of that name, runs only if the first found nothing. A general node thus cannot compete
    // with a fitting one.
    for (int pass = 0; pass < 2 && out->candidates.empty(); ++pass) {
        for (int32_t i = 0; i < count; ++i) {
            const NodeSpec& n = specs[i];
            if (std::strcmp(n.name, nodeName) != 0) continue;
            bool named = false;
            // The node's kinds are a bit mask of 32 bits, so a larger kind cannot be named there,
            // and the range test keeps the shift defined.
            for (int32_t k : kinds) named = named || (k < 32 && (n.kinds >> k & 1u));
            if (pass == 0 && !named) continue;
            ViewSelectionList* node = View_Registry_Node(n.number);
            if (!node || (list && !Node_Has_Titles(node, *list))) continue;
            for (int32_t j = 0; j < node->count; ++j) {
                ViewSelectionListRow* r = Menu_List_Row(node, j);
                if (!Row_Matches(r, e)) continue;
                // A row equal in texts, id and descriptor to one found prints the same.
                Candidate* known = nullptr;
                for (Candidate& c : out->candidates)
                    if (!known && (c.row == r || Same_Row(c.row, r))) known = &c;
                // The pointer into the vector is used only on the branch that does not grow the
                // vector, since push_back could move the candidates. Merging equal rows here also
                // keeps Check_Several from reporting them as ambiguous.
                if (known) known->nodes.push_back(&n);
                else out->candidates.push_back({r, &n, {&n}});
            }
        }
    }
    if (out->candidates.empty()) {
        problems->push_back(Row_Name(t, b, e) + ": no entry");
        return;
    }
}

// Several entries are chosen by the layer: their nodes must differ in what they are named for,
// or else the block's rows that name like nodes choose the node for the layer, and each entry
// must lie in a node one of them names; otherwise no layer tells them apart.
void Check_Several(const Entry_Table& t, const std::vector<Resolved_Row>& rows, Resolved_Row* r,
                   std::vector<std::string>* problems) {
    const Entry_Block& b = t.blocks[r->block];
    for (size_t i = 0; i < r->candidates.size(); ++i)
        for (size_t j = i + 1; j < r->candidates.size(); ++j) {
            // Two candidates can be told apart if their nodes differ in kinds, sub-kind, class or
            // class table. Two rows within one node cannot, because they share all of these.
            const NodeSpec* a = r->candidates[i].node;
            const NodeSpec* c = r->candidates[j].node;
            if (!(a == c || (a->kinds == c->kinds && a->sub == c->sub && a->cls == c->cls &&
                             a->classTable == c->classTable)))
                continue;
            // A row that names a like node itself gets no help from the others, so an indistinct
            // pair in it is reported at once.
            bool named = !r->row->cutNode;
            for (const Candidate& cand : r->candidates) {
                bool reached = false;
                for (const Resolved_Row& like : rows)
                    if (like.block == r->block && like.row->cutNode)
                        for (const Candidate& lc : like.candidates)
                            for (const NodeSpec* n : cand.nodes) reached = reached || n == lc.node;
                named = named && reached;
            }
            // The test above covered every candidate of the row, so the remaining pairs need no
            // look of their own.
            if (named) return;
            problems->push_back(Row_Name(t, b, *r->row) + ": several entries (nodes " +
                                std::to_string(a->number) + " and " + std::to_string(c->number) + ")");
            return;
        }
}

// Cache for each pair of table and model, keyed by the table's address. A map keeps its elements
// in place when others are added, so a reference from Resolved_Of stays valid until the cache is
// cleared.
std::map<std::pair<const Entry_Table*, int32_t>, Resolved_Table> resolved;

// The row index list gives, for each row of the block, its position in the resolved rows. A row
// with several prefixes is entered once under each full id.
void Index_Block(const Entry_Table& t, int32_t bi, int32_t kind, Resolved_Table* rt,
                 const std::vector<int32_t>& rowIndex) {
    const Entry_Block& b = t.blocks[bi];
    std::vector<int32_t> ids;
    // Rows of one block for one full id, in order; a block over a base replaces the base's
    // rows of each id it names.
    std::map<int32_t, std::vector<int32_t>> own;
    for (int32_t r = 0; r < b.count; ++r) {
        if (!Full_Ids(b.rows[r], &ids)) {
            rt->problems.push_back(Row_Name(t, b, b.rows[r]) + ": prefixes \"" + b.rows[r].prefixes +
                                   "\" name nothing");
            continue;
        }
        for (int32_t id : ids) own[id].push_back(rowIndex[size_t(r)]);
    }
    // The list is assigned, not appended, so a later call replaces what stood under the same key.
    // If a base names ids 101 and 102 and the block over it, with the same type id, names 102,
    // then 101 keeps the base's rows and 102 gets the block's.
    for (auto& [id, list] : own) rt->index[{b.typeId, kind, id}] = list;
}

// Builds in a fixed order: resolve every row, check the ambiguous ones, index the blocks, collect
// the like rows. The mark is set first and problems do not clear it, so a faulty table is not
// resolved again on each lookup.
Resolved_Table& Resolved_Of(const Entry_Table& t, int32_t model) {
    Resolved_Table& rt = resolved[{&t, model}];
    if (rt.built) return rt;
    rt.built = true;
    std::vector<std::vector<int32_t>> blockRows(size_t(t.count));
    for (int32_t bi = 0; bi < t.count; ++bi) {
        const Entry_Block& b = t.blocks[bi];
        for (int32_t r = 0; r < b.count; ++r) {
            Resolved_Row rr;
            rr.block = bi;
            Resolve(t, b, b.rows[r], model, &rr, &rt.problems);
            blockRows[size_t(bi)].push_back(int32_t(rt.rows.size()));
            rt.rows.push_back(std::move(rr));
        }
    }
    // This needs its own loop after the first, because the check reads the candidates of the
    // block's other rows, including later ones.
    for (Resolved_Row& r : rt.rows)
        if (r.candidates.size() > 1) Check_Several(t, rt.rows, &r, &rt.problems);
    for (int32_t bi = 0; bi < t.count; ++bi) {
        const Entry_Block& b = t.blocks[bi];
        for (int32_t kind : Kinds_Of(b)) {
            // The base goes in first so that the block's own rows can replace it. All blocks have
            // their row positions by now, so a base may also stand behind the block in the table.
            if (b.base >= 0) Index_Block(t, b.base, kind, &rt, blockRows[size_t(b.base)]);
            Index_Block(t, bi, kind, &rt, blockRows[size_t(bi)]);
        }
    }
    // The index is sorted by type id, kind and full table id, so like rows are collected by rising
    // table id and, within one id, in block order. The first of them whose condition fits decides
    // for the layer.
    for (const auto& [key, list] : rt.index)
        for (int32_t i : list) {
            const Resolved_Row& r = rt.rows[size_t(i)];
            if (r.row->cutNode && *r.row->condition && !r.candidates.empty())
                rt.likeRows[{std::get<0>(key), std::get<1>(key)}].push_back(i);
        }
    return rt;
}

// Among several entries the one of the node named best for the layer (kind, sub-kind and
// class as the registry's node choice scores them; the lowest node of equals).
const Candidate* Choose_Candidate(const Resolved_Row& r, int32_t kind, int32_t sub, int32_t cls) {
    // A kind match adds 8, a sub-kind match 4, a class match 2, and a named but different sub-kind
    // or class takes off 16. For kind 2 and sub-kind 1, a node named for both scores 12, one named
    // for kind 2 alone 8, and one for kind 2 with sub-kind 5 gets -8.
    if (r.candidates.size() == 1) return &r.candidates[0];
    const Candidate* best = nullptr;
    int32_t bestScore = -1000;
    for (const Candidate& c : r.candidates) {
        const NodeSpec* n = c.node;
        int32_t score = 0;
        if (kind >= 0 && kind < 32 && (n->kinds >> kind & 1u)) score += 8;
        if (n->sub >= 0) score += n->sub == sub ? 4 : -16;
        if (n->cls >= 0) score += n->cls == cls ? 2 : -16;
        // The strict comparison keeps the earlier of equal candidates. The start value lies below
        // the lowest possible score, -32, so null comes back only for a row without candidates.
        if (score > bestScore) best = &c, bestScore = score;
    }
    return best;
}

// The like node of the layer: the node of the first row that chooses like nodes by a layer
// condition the layer meets, for the object type and result kind; none without such a row.
const Candidate* Like_Node_Of_Layer(const Resolved_Table& rt, int32_t typeId, int32_t kind,
                                    int32_t sub, int32_t cls) {
    auto it = rt.likeRows.find({typeId, kind});
    if (it == rt.likeRows.end()) return nullptr;
    for (int32_t i : it->second) {
        const Resolved_Row& like = rt.rows[size_t(i)];
        // The first condition met settles the choice; later like rows are not tried.
        if (Meets(like.condition, sub, cls)) return Choose_Candidate(like, kind, sub, cls);
    }
    return nullptr;
}

// The entry of a row for the layer. A row of the block's node that names no like node, where
// rows choose like nodes by the layer, answers the matching entry of the layer's like node, so
// that every graphic of a layer comes from the one node the viewer shows for it; without
// one it answers its candidate of the node named best for the layer.
ViewSelectionListRow* Choose(const Resolved_Table& rt, const Resolved_Row& r, int32_t typeId,
                             int32_t kind, int32_t sub, int32_t cls) {
    // Rows that name a like node, are empty or name their own node are left out: their entry does
    // not lie in the node that the layer's like rows choose.
    if (!r.row->cutNode && !r.row->empty && !r.row->node) {
        if (const Candidate* lc = Like_Node_Of_Layer(rt, typeId, kind, sub, cls)) {
            for (const NodeSpec* ln : lc->nodes) {
                // Whether a node holds an entry for this row does not depend on the layer, so the
                // node number is enough as key. A failed search is stored as null and not
                // repeated.
                auto hit = r.followed.find(ln->number);
                if (hit == r.followed.end()) {
                    ViewSelectionListRow* found = nullptr;
                    const ViewSelectionList* node = View_Registry_Node(ln->number);
                    for (int32_t j = 0; node && j < node->count && !found; ++j)
                        if (Row_Matches(Menu_List_Row(node, j), *r.row)) found = Menu_List_Row(node, j);
                    hit = r.followed.emplace(ln->number, found).first;
                }
                if (hit->second) return hit->second;
            }
        }
    }
    // Reached when the layer has no like node, or when none of its like nodes holds a matching
    // entry.
    const Candidate* c = Choose_Candidate(r, kind, sub, cls);
    return c ? c->row : nullptr;
}

void Layer_Kinds(int32_t* kind, int32_t* sub, int32_t* cls) {
    // Split_Result_Code takes class, sub-kind and kind, the reverse of this function's own order.
    // All three are plain int32_t pointers, so the compiler would not notice a mix-up.
    Split_Result_Code(Result_Code_Of(Current_Result_Layer()), cls, sub, kind);
}

// A lookup of the current layer: the found row's plot words go into the plot context.
ViewSelectionListRow* Lookup(const Entry_Table& t, int32_t model, int32_t typeId, SelEntryTable* item) {
    // Without an item, its table or a current layer there is nothing to look up, and the plot
    // context stays untouched, as it does when no entry is found.
    if (!item || !item->table || !Current_Result_Layer()) return nullptr;
    int32_t kind, sub, cls;
    Layer_Kinds(&kind, &sub, &cls);
    const Entry_Found f = Find_Table_Entry(t, model, typeId, kind, sub, cls, item->table->tableId);
    if (!f.entry) return nullptr;
    // Flags below 0 mean that the row carries none. Then, as with a missing node function, the
    // context keeps the word from before.
    if (f.flags >= 0) Plot_Print_Context.plotFlags = f.flags;
    if (f.nodeFunction) Plot_Print_Context.nodeFunction = Node_Function_Of(f.nodeFunction);
    return f.entry;
}

}  // namespace

ViewSelectionListRow* Empty_Menu_Entry() { return &empty_entry; }

FEViewLayer* Current_Result_Layer() { return Viewer_Frame.currentLayer; }

// The code is the number of the layer type that owns the layer. Without a layer, an owner or an
// owner of that type the answer is -1.
int32_t Result_Code_Of(FEViewLayer* layer) {
    if (!layer) return -1;
    Geometric* owner = layer->owner();
    if (!owner) return -1;
    auto* type = static_cast<FEViewLayerType*>(owner->checkedCast(&FEViewLayerType::descriptor));
    return type ? type->getNumber() : -1;
}

// Climbs the chain of owners to the nearest layer list and answers its number, or -1 if the chain
// ends without one.
int32_t Verification_Number(FEViewLayer* layer) {
    for (Geometric* g = layer ? layer->owner() : nullptr; g; g = g->owner())
        if (g->isKindOf(&FEViewLayerList::descriptor)) return g->getNumber();
    return -1;
}

// Writes the label of the current layer into the shared buffer, so each call replaces the last
// text. Without a layer, or for a kind not listed, the label is empty.
void Format_Result_Label() {
    char* b = Result_Label_Buffer;
    const size_t n = sizeof Result_Label_Buffer;
    b[0] = 0;
    FEViewLayer* layer = Current_Result_Layer();
    if (!layer) return;
    const int32_t number = layer->getNumber();
    const int32_t v = Verification_Number(layer);
    int32_t kind = -1;
    Split_Result_Code(Result_Code_Of(layer), nullptr, nullptr, &kind);
    switch (kind) {
    case 2: std::snprintf(b, n, "LF%d", number); break;
    case 3: std::snprintf(b, n, "LK%d", number); break;
    case 4: std::snprintf(b, n, "EF%d", number); break;
    case 5: std::snprintf(b, n, "ZF"); break;
    // Layer 3 of kind 6 in list 2 gives "NW2/EX3"; with a list number of 0 or less, or no list, it
    // is "EX3".
    case 6: v > 0 ? std::snprintf(b, n, "NW%d/EX%d", v, number) : std::snprintf(b, n, "EX%d", number); break;
    case 10: v > 0 ? std::snprintf(b, n, "NW%d/LK%d", v, number) : std::snprintf(b, n, "LK%d", number); break;
    case 14: v > 0 ? std::snprintf(b, n, "NW%d/ZF", v) : std::snprintf(b, n, "TT"); break;
    case 20: v > 0 ? std::snprintf(b, n, "NW%d/LG%d", v, number) : std::snprintf(b, n, "LG%d", number); break;
    default: break;
    }
}

int32_t Result_Kind_Of_Code(int32_t code) {
    int32_t kind = -1;
    Split_Result_Code(code, nullptr, nullptr, &kind);
    return kind;
}

// Tries the rows indexed for the object type, result kind and full table id in order. The first
// one whose block and condition accept the layer ends the search, even if it has no candidate and
// the entry is null.
Entry_Found Find_Table_Entry(const Entry_Table& t, int32_t model, int32_t typeId, int32_t kind,
                             int32_t sub, int32_t cls, int32_t tableId) {
    Entry_Found f;
    Resolved_Table& rt = Resolved_Of(t, model);
    auto it = rt.index.find({typeId, kind, tableId});
    if (it == rt.index.end()) return f;
    for (int32_t i : it->second) {
        const Resolved_Row& r = rt.rows[size_t(i)];
        const Entry_Block* block = nullptr;
        // The block is found by where the row lies in memory. A row taken over from a base
        // therefore answers to the base's layer class, not to that of the block over it.
        for (int32_t bi = 0; bi < t.count && !block; ++bi)
            if (r.row >= t.blocks[bi].rows && r.row < t.blocks[bi].rows + t.blocks[bi].count)
                block = &t.blocks[bi];
        if (block && block->layerClass >= 0 && block->layerClass != cls) continue;
        if (!Meets(r.condition, sub, cls)) continue;
        f.entry = r.candidates.empty() ? nullptr : Choose(rt, r, typeId, kind, sub, cls);
        f.flags = r.row->flags;
        f.nodeFunction = r.row->nodeFunction;
        return f;
    }
    return f;
}

// Resolves the table if that has not happened yet and answers a copy of its problems, which
// outlives a later reset.
std::vector<std::string> Check_Entry_Table(const Entry_Table& t, int32_t model) {
    return Resolved_Of(t, model).problems;
}

std::vector<std::string> Check_Entry_Tables() {
    std::vector<std::string> all;
    // These are the pairs of table and model that the lookups below use. A new lookup needs its
    // pair here, or its table goes unchecked.
    const std::pair<const Entry_Table*, int32_t> tables[] = {
        {&Design_Rows_Shell_Plate, Entry_Shell}, {&Design_Rows_Shell_Plate, Entry_Plate},
        {&Design_Rows_Membrane, Entry_Membrane}, {&System_Rows_Shell, Entry_Shell},
        {&System_Rows_Plate, Entry_Plate},       {&Shell_Map_Rows, Entry_Shell},
        {&Beam_Rows_Shell, Entry_Shell},         {&Beam_Rows_Plate, Entry_Plate},
        {&Beam_Rows_Membrane, Entry_Membrane},   {&Plate_Map_Rows, Entry_Plate},
        {&Membrane_Map_Rows, Entry_Membrane}};
    for (const auto& [t, m] : tables)
        for (const std::string& p : Check_Entry_Table(*t, m)) all.push_back(p);
    return all;
}

// Counts the rows as they stand in the table; a base counts once, however many blocks build on it.
int32_t Entry_Table_Lines(const Entry_Table& t) {
    int32_t n = 0;
    for (int32_t i = 0; i < t.count; ++i) n += t.blocks[i].count;
    return n;
}

// The type id -1 finds just the blocks that have no object type, since the index is searched for
// the exact key. The same goes for the other system, design and beam lookups.
ViewSelectionListRow* Find_System_Entry_Shell(SelEntryTable* item) {
    return Lookup(System_Rows_Shell, Entry_Shell, -1, item);
}
ViewSelectionListRow* Find_System_Entry_Plate(SelEntryTable* item) {
    return Lookup(System_Rows_Plate, Entry_Plate, -1, item);
}
ViewSelectionListRow* Find_Design_Entry_Shell(SelEntryTable* item) {
    return Lookup(Design_Rows_Shell_Plate, Entry_Shell, -1, item);
}
// Shares its table with the shell lookup, but the rows are resolved separately because the model
// is part of the cache key.
ViewSelectionListRow* Find_Design_Entry_Plate(SelEntryTable* item) {
    return Lookup(Design_Rows_Shell_Plate, Entry_Plate, -1, item);
}
ViewSelectionListRow* Find_Design_Entry_Membrane(SelEntryTable* item) {
    return Lookup(Design_Rows_Membrane, Entry_Membrane, -1, item);
}
ViewSelectionListRow* Find_Beam_Entry_Shell(SelEntryTable* item) {
    return Lookup(Beam_Rows_Shell, Entry_Shell, -1, item);
}
ViewSelectionListRow* Find_Beam_Entry_Plate(SelEntryTable* item) {
    return Lookup(Beam_Rows_Plate, Entry_Plate, -1, item);
}
ViewSelectionListRow* Find_Beam_Entry_Membrane(SelEntryTable* item) {
    return Lookup(Beam_Rows_Membrane, Entry_Membrane, -1, item);
}

// The map tables also distinguish the object type, so its id goes into the key. An unknown model
// answers null and leaves the plot context alone.
ViewSelectionListRow* Find_Map_Entry(int32_t model, int32_t typeId, SelEntryTable* item) {
    switch (model) {
    case Entry_Shell: return Lookup(Shell_Map_Rows, Entry_Shell, typeId, item);
    case Entry_Plate: return Lookup(Plate_Map_Rows, Entry_Plate, typeId, item);
    case Entry_Membrane: return Lookup(Membrane_Map_Rows, Entry_Membrane, typeId, item);
    default: return nullptr;
    }
}

// The cache holds pointers to registry rows and nodes, so it must be emptied before those go away
// or change. The next lookup or check resolves its table anew.
void Reset_Entry_Tables() { resolved.clear(); }
