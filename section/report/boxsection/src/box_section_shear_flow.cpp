// Shear flows of the closed cell for a unit shear force of 1 kN: the cell is cut twice (at the
// top and bottom on the centroid line for Sz, in both webs at the centroid level for Sy), the
// static flows of the two open chains are summed, and the constant closing flow restores
// compatibility (the integral of q/t around the cell is zero).
#include <cmath>
#include <string>
#include <vector>

#include "kavo/section/report/box_section_kernel.hpp"

namespace kavo::section {

namespace {

enum Quarter { UL = 0, UR = 1, LL = 2, LR = 3 };
enum WebPart { LeftUpper = 0, LeftLower = 1, RightUpper = 2, RightLower = 3 };
enum class Elem { Panel, Rib, Web };

struct ElementRef {
  Elem type = Elem::Panel;
  int where = 0;   // quarter or web part
  int index = 0;   // panel or rib number in the quarter
  bool operator==(const ElementRef&) const = default;
};

const BoxQuarter& quarter(const BoxQuarters& q, int w) {
  return w == UL ? q.ul : w == UR ? q.ur : w == LL ? q.ll : q.lr;
}
const BoxWebPart& web_part(const BoxQuarters& q, int w) {
  return w == LeftUpper ? q.left_upper : w == LeftLower ? q.left_lower : w == RightUpper ? q.right_upper : q.right_lower;
}

// A quarter from its edge inwards: outstand, panel 2, rib 1, panel 3, ... ending with panel P,
// or with rib R when that rib stands on the centroid line.
std::vector<ElementRef> inwards(const BoxQuarter& q, int w) {
  std::vector<ElementRef> v{{Elem::Panel, w, 1}};
  for (int p = 2; p <= q.panels; ++p) {
    v.push_back({Elem::Panel, w, p});
    if (p - 1 <= q.ribs) v.push_back({Elem::Rib, w, p - 1});
  }
  return v;
}
std::vector<ElementRef> outwards(const BoxQuarter& q, int w) {
  std::vector<ElementRef> v = inwards(q, w);
  return {v.rbegin(), v.rend()};
}

void append(std::vector<ElementRef>& to, const std::vector<ElementRef>& from) { to.insert(to.end(), from.begin(), from.end()); }

ShearFlowRow geometry(const BoxGeometry& g, const BoxQuarters& Q, const ElementRef& e, int group) {
  ShearFlowRow r;
  r.group = group;
  if (e.type == Elem::Web) {
    const BoxWebPart& w = web_part(Q, e.where);
    const bool left = e.where == LeftUpper || e.where == LeftLower;
    r.part = 2;
    r.kind = 4;
    r.lever_arm_mm = left ? Q.left_web_lever : Q.right_web_lever;
    r.b_mm = w.b;
    r.t_mm = left ? g.twl : g.twr;
    r.yc_mm = w.yc;
    r.zc_mm = w.zc;
    return r;
  }
  const bool upper = e.where == UL || e.where == UR;
  const BoxQuarter& q = quarter(Q, e.where);
  const BoxRibs& ribs = upper ? g.upper : g.lower;
  r.part = upper ? 1 : 3;
  if (e.type == Elem::Rib) {
    r.kind = 2;
    r.lever_arm_mm = q.rib_lever(e.index);
    r.b_mm = ribs.height_mm;
    r.t_mm = ribs.thickness_mm;
    r.yc_mm = q.rib_yc(e.index);
    r.zc_mm = q.rib_zc(e.index);
  } else {
    r.kind = e.index == 1 ? 3 : 1;
    r.lever_arm_mm = q.panel_lever;
    r.b_mm = q.panel_b(e.index);
    r.t_mm = upper ? g.tu : g.tl;
    r.yc_mm = q.panel_yc(e.index);
    r.zc_mm = q.panel_zc(e.index);
  }
  return r;
}

struct Node {
  int number = 0;
  bool primed = false;
};
struct NodePair {
  Node start, end;
};

std::string node_text(const Node& n) { return std::to_string(n.number) + (n.primed ? "'" : ""); }
FixedText<20> label_of(const NodePair& p) { return node_text(p.start) + "-" + node_text(p.end); }

// Node numbers of the Sz chain of one half (rows i = 1..), as the report numbers them: nodes
// shared by an absent outstand and its neighbour take one number.
std::vector<NodePair> half_numbers(const std::vector<ElementRef>& chain, const BoxQuarter& upper_q, bool fu, bool fl,
                                   bool primed) {
  const int m = upper_q.panels + upper_q.ribs;
  const int flags = (fu ? 1 : 0) + (fl ? 1 : 0);
  std::vector<NodePair> out;
  for (std::size_t row = 0; row < chain.size(); ++row) {
    const int i = static_cast<int>(row) + 1;
    const ElementRef& e = chain[row];
    int a = 0, b = 0;
    const bool upper = e.type != Elem::Web && (e.where == UL || e.where == UR);
    if (e.type == Elem::Web) {
      if (e.where == LeftUpper || e.where == RightUpper) {
        a = fu ? i : i - 1;
        b = fu ? i + 1 : i;
      } else {
        if (fu && fl) a = i, b = i + 2;
        else if (fu) a = i, b = i + 1;
        else if (fl) a = i - 1, b = i + 1;
        else a = i - 1, b = i;
      }
    } else if (upper) {
      if (e.type == Elem::Rib) a = i, b = i + 1;
      else if (e.index == 1) a = m, b = m + 1;
      else if (!fu && i == m - 1) a = i, b = i + 1;
      else a = i, b = i + 2;
    } else if (e.type == Elem::Panel && e.index == 1) {
      a = fu ? i : i - 1;
      b = fu ? i + 1 : i;
    } else if (e.type == Elem::Rib || e.index == 2) {
      a = i - (2 - flags), b = a + 1;
    } else {
      a = i - 1 - (2 - flags), b = a + 2;
    }
    out.push_back({{a, primed}, {b, primed}});
  }
  return out;
}

struct Chains {
  std::vector<ElementRef> g1, g2;
};

Chains sz_chains(const BoxQuarters& Q) {
  Chains c;
  c.g1 = outwards(Q.ul, UL);
  c.g1.push_back({Elem::Web, LeftUpper, 0});
  c.g1.push_back({Elem::Web, LeftLower, 0});
  append(c.g1, inwards(Q.ll, LL));
  c.g2 = outwards(Q.ur, UR);
  c.g2.push_back({Elem::Web, RightUpper, 0});
  c.g2.push_back({Elem::Web, RightLower, 0});
  append(c.g2, inwards(Q.lr, LR));
  return c;
}

Chains sy_chains(const BoxQuarters& Q) {
  Chains c;
  c.g1.push_back({Elem::Web, RightUpper, 0});
  append(c.g1, inwards(Q.ur, UR));
  append(c.g1, outwards(Q.ul, UL));
  c.g1.push_back({Elem::Web, LeftUpper, 0});
  c.g2.push_back({Elem::Web, RightLower, 0});
  append(c.g2, inwards(Q.lr, LR));
  append(c.g2, outwards(Q.ll, LL));
  c.g2.push_back({Elem::Web, LeftLower, 0});
  return c;
}

struct Flags {
  bool ul, ur, ll, lr;
};
Flags outstand_flags(const BoxGeometry& g) {
  const double tiny = double(1e-7f);
  return {g.cul > tiny, g.cur > tiny, g.cll > tiny, g.clr > tiny};
}

// Node pairs of the Sz model, in the order of its rows.
std::vector<NodePair> sz_nodes(const Chains& c, const BoxQuarters& Q, const Flags& f) {
  std::vector<NodePair> left = half_numbers(c.g1, Q.ul, f.ul, f.ll, false);
  std::vector<NodePair> right = half_numbers(c.g2, Q.ur, f.ur, f.lr, true);
  const int n1 = static_cast<int>(c.g1.size());
  // The right half starts at the top cut node and ends at the bottom cut node of the left half.
  right.front().start = {1, false};
  const int missing = (f.ul ? 0 : 1) + (f.ll ? 0 : 1);
  right.back().end = {(Q.ll.rib_on_centroid_line() ? n1 : n1 + 1) - missing, false};
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

ShearFlowElementTable make_table(const BoxGeometry& g, const BoxQuarters& Q, const Chains& c,
                                 const std::vector<NodePair>& labels) {
  ShearFlowElementTable t;
  t.n1 = static_cast<int>(c.g1.size());
  t.n2 = static_cast<int>(c.g2.size());
  t.n = t.n1 + t.n2;
  t.rows.resize(t.n);
  int i = 1;
  for (const ElementRef& e : c.g1) t.rows(i++) = geometry(g, Q, e, 1);
  for (const ElementRef& e : c.g2) t.rows(i++) = geometry(g, Q, e, 2);
  for (int k = 1; k <= t.n; ++k) t.rows(k).label = label_of(labels[static_cast<std::size_t>(k - 1)]);
  return t;
}

}  // namespace

ShearFlowElementTable box_shear_flow_table_sz(const BoxGeometry& g, const BoxQuarters& Q) {
  const Chains c = sz_chains(Q);
  return make_table(g, Q, c, sz_nodes(c, Q, outstand_flags(g)));
}

ShearFlowElementTable box_shear_flow_table_sy(const BoxGeometry& g, const BoxQuarters& Q) {
  const Flags f = outstand_flags(g);
  const Chains zc = sz_chains(Q);
  const std::vector<NodePair> zn = sz_nodes(zc, Q, f);
  std::vector<ElementRef> zall = zc.g1;
  append(zall, zc.g2);
  auto sz_pair = [&](const ElementRef& e) {
    for (std::size_t k = 0; k < zall.size(); ++k)
      if (zall[k] == e) return zn[k];
    return NodePair{};
  };
  // Each plate keeps its Sz node numbers, written in the order the Sy chain passes it (ribs tip
  // first): the Sz model writes outstands free edge first, lower ribs root first, and its chain
  // runs the other way on UR and LL panels and on the left-lower and right-upper web parts.
  auto reversed = [](const ElementRef& e) {
    switch (e.type) {
      case Elem::Web: return e.where == LeftLower || e.where == RightUpper;
      case Elem::Rib: return e.where == LL || e.where == LR;
      case Elem::Panel:
        if (e.index == 1) return e.where == UL || e.where == LL;
        return e.where == UR || e.where == LL;
    }
    return false;
  };
  const Chains c = sy_chains(Q);
  std::vector<ElementRef> all = c.g1;
  append(all, c.g2);
  std::vector<NodePair> labels;
  for (const ElementRef& e : all) {
    NodePair p = sz_pair(e);
    if (reversed(e)) std::swap(p.start, p.end);
    labels.push_back(p);
  }
  // An absent lower-left outstand reads like the lower part of the left web, the row after it.
  if (!f.ll)
    for (std::size_t k = 0; k + 1 < all.size(); ++k)
      if (all[k] == ElementRef{Elem::Panel, LL, 1}) labels[k] = labels[k + 1];
  return make_table(g, Q, c, labels);
}

namespace {

// Second pass of both models: closing flow, totals, element forces and their moments.
void close_cell(ShearFlowElementTable& t, double sum_c4) {
  double m1 = 0, m2 = 0;
  for (int i = 1; i <= t.n; ++i) {
    ShearFlowRow& r = t.rows(i);
    const bool g1 = i <= t.n1;
    r.c5_indeterminate = r.is_cell() ? (g1 ? -sum_c4 : sum_c4) / t.sum_b_over_t : 0.0;
    r.c8_lever_arm_mm = r.lever_arm_mm;
    r.c6_q_start = r.c2_q_start + r.c5_indeterminate;
    r.c6_q_end = r.c2_q_end + r.c5_indeterminate;
    r.c7_force = 0.5 * r.b_mm * (r.c6_q_start + r.c6_q_end) / 1000;
    if (g1) {
      r.c9_moment = r.c7_force * r.c8_lever_arm_mm / 1000;
      m1 += r.c9_moment;
    } else {
      r.c9_moment = r.c7_force * r.c8_lever_arm_mm / (-1000);
      m2 += r.c9_moment;
    }
  }
  t.sum_moment = m1 + m2;
}

// Static force of a cell row and its share of the compatibility sum.
void cell_force(ShearFlowRow& r, bool g1, double& sum_c4) {
  if (r.is_cell()) {
    r.c3_force = 0.5 * r.b_mm * (r.c2_q_start + r.c2_q_end) / 1000;
    r.c4_force_per_t = r.c3_force / r.t_mm * 1000;
  } else {
    r.c3_force = 0;
    r.c4_force_per_t = 0;
  }
  sum_c4 += g1 ? r.c4_force_per_t : -r.c4_force_per_t;
}

// First pass of both models: the static flow of each open chain, restarted at each cut. The
// increment is the first moment of the element about the axis (co-ordinate coord) per 1 kN;
// static(row, position in its group (0 first), running flow, increment) sets (2).
template <class Static>
void static_flows(ShearFlowElementTable& t, double inertia, double ShearFlowRow::*coord, Static static_flow) {
  double sum_c4 = 0;
  t.sum_b_over_t = 0;
  for (int group = 1; group <= 2; ++group) {
    double s = 0;
    const int first = group == 1 ? 1 : t.n1 + 1, last = group == 1 ? t.n1 : t.n;
    for (int i = first; i <= last; ++i) {
      ShearFlowRow& r = t.rows(i);
      const double d = (1000 / inertia) * 1000 * r.b_mm * r.t_mm * (r.*coord);
      r.c1_increment = d;
      s -= d;
      if (r.is_cell()) t.sum_b_over_t += r.b_mm / r.t_mm;
      static_flow(r, i - first, s, d);
      cell_force(r, group == 1, sum_c4);
    }
  }
  close_cell(t, sum_c4);
}

}  // namespace

void box_solve_sz(ShearFlowElementTable& t, double iy) {
  static_flows(t, iy, &ShearFlowRow::zc_mm, [](ShearFlowRow& r, int pos, double s, double d) {
    if (r.part == 1) {
      r.c2_q_start = (pos == 0 || r.kind != 1) ? 0.0 : s + d;
      r.c2_q_end = r.is_cell() ? s : -d;
    } else if (r.part == 2) {
      r.c2_q_start = s + d;
      r.c2_q_end = s;
    } else {
      r.c2_q_start = r.kind == 1 ? s + d : r.kind == 2 ? d : 0.0;
      r.c2_q_end = r.kind == 1 ? s : r.kind == 2 ? 0.0 : d;
    }
  });
}

void box_solve_sy(ShearFlowElementTable& t, double iz) {
  static_flows(t, iz, &ShearFlowRow::yc_mm, [iz](ShearFlowRow& r, int pos, double s, double d) {
    switch (r.kind) {
      case 4:   // the right web part opens the group at the cut, the left one closes it
        r.c2_q_start = pos == 0 ? 0.0 : s + d;
        r.c2_q_end = pos == 0 ? s : 0.0;
        break;
      case 3:   // the right outstand (second row) runs from its free edge, the left one to it
        r.c2_q_start = pos == 1 ? 0.0 : std::fabs(d);
        r.c2_q_end = pos == 1 ? std::fabs(d) : 0.0;
        break;
      case 1:
        // The change of flow over one half of the panel, in N/m like the flows: the half after
        // the start on the left (the chain runs outwards there), the half before the end on the
        // right (it runs inwards).
        r.half_increment = (1000 / iz) * 1000 * 0.5 * r.b_mm * r.t_mm *
                           (r.yc_mm > 0 ? r.yc_mm - 0.25 * r.b_mm : r.yc_mm + 0.25 * r.b_mm);
        r.c2_q_start = s + d;
        r.c2_q_end = s;
        r.q_mid_static = r.yc_mm > 0 ? r.c2_q_start - r.half_increment : r.c2_q_end + r.half_increment;
        break;
      default:
        r.c2_q_start = 0;
        r.c2_q_end = std::fabs(d);
    }
  });
  // Mid-length flows of the cell panels, and the vertical offset of the shear centre.
  for (ShearFlowRow& r : t.rows)
    if (r.kind == 1) r.q_mid_total = r.q_mid_static + r.c5_indeterminate;
  t.sum_moment = -t.sum_moment;
}

}  // namespace kavo::section
