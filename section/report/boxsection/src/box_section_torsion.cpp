// Torsion constants of the box (Bredt's closed cell plus the open outstands and ribs) and the
// unit shear flows and plate thicknesses at the check points.
#include <algorithm>

#include "kavo/section/report/box_section_kernel.hpp"

namespace kavo::section {

BoxTorsion box_torsion_constants(const BoxGeometry& g, double sy_sum_b_over_t) {
  BoxTorsion t;
  // Distance between the flange mid-planes at the apex.
  double hm = g.upper_inside ? g.h - g.tu / 2 : g.h + g.tu / 2;
  hm = g.lower_inside ? hm - g.tl / 2 : hm + g.tl / 2;
  // The trapezoid between the webs less the triangles the cross-falls cut off.
  t.f = 0.5 * (g.su + g.sl) * hm - 0.5 * g.au * g.dul - 0.5 * g.aur() * g.dur - 0.5 * g.al * g.dll -
        0.5 * g.alr() * g.dlr;
  const auto cube = [](double x) { return x * x * x; };
  t.j0 = ((g.cul + g.cur) * cube(g.tu) + (g.cll + g.clr) * cube(g.tl) +
          g.lower.count * g.lower.height_mm * cube(g.lower.thickness_mm) +
          g.upper.count * g.upper.height_mm * cube(g.upper.thickness_mm)) /
         3;
  t.j1 = sy_sum_b_over_t > 0 ? 4 * t.f * t.f / sy_sum_b_over_t : 0.0;
  t.j = t.j0 + t.j1;
  return t;
}

int box_check_point_count(const BoxGeometry& g, int base_count) {
  return base_count + 2 * g.upper.count + 2 * g.lower.count;
}

namespace {

// The rows of one group (half) of a table.
struct Half {
  const ShearFlowElementTable& t;
  int first, last;
  Half(const ShearFlowElementTable& table, int group)
      : t(table), first(group == 1 ? 1 : table.n1 + 1), last(group == 1 ? table.n1 : table.n) {}
  const ShearFlowRow& row(int i) const { return t.rows(i); }
  // First row of the half with this part and kind, searching forwards or backwards; 0 if none.
  int find(int part, int kind, bool backwards) const {
    if (backwards) {
      for (int i = last; i >= first; --i)
        if (t.rows(i).part == part && t.rows(i).kind == kind) return i;
    } else {
      for (int i = first; i <= last; ++i)
        if (t.rows(i).part == part && t.rows(i).kind == kind) return i;
    }
    return 0;
  }
  int web(int nth) const {   // the nth web part of the half in row order
    for (int i = first; i <= last; ++i)
      if (t.rows(i).kind == 4 && --nth == 0) return i;
    return 0;
  }
  double qs(int i) const { return i >= first && i <= last ? t.rows(i).c6_q_start : 0.0; }
  double qe(int i) const { return i >= first && i <= last ? t.rows(i).c6_q_end : 0.0; }
};

}  // namespace

void box_unit_flows(const BoxGeometry& g, const ShearFlowElementTable& sz, const ShearFlowElementTable& sy,
                    int nb, Array1<double>& fz, Array1<double>& fy, Array1<double>& th) {
  const int count = box_check_point_count(g, nb);
  for (Array1<double>* a : {&fz, &fy, &th})
    if (a->size() < static_cast<std::size_t>(count)) a->resize(count);
  fz.fill(0);
  fy.fill(0);
  th.fill(0);

  {  // Sz model: group 1 the left half, group 2 the right half.
    const Half l(sz, 1), r(sz, 2);
    int o = l.find(1, 3, false);
    fz(1) = l.qs(o), fz(2) = l.qe(o), fz(3) = l.qe(o - 1);
    const int fl = l.row(l.first).kind == 1 ? l.first : l.first + 1;
    const int fr = r.row(r.first).kind == 1 ? r.first : r.first + 1;
    fz(4) = std::max(l.qs(fl), r.qs(fr));
    o = r.find(1, 3, false);
    fz(5) = r.qe(o - 1), fz(6) = r.qe(o), fz(7) = r.qs(o);
    o = l.find(3, 3, false);
    fz(8) = l.qs(o), fz(9) = l.qe(o), fz(10) = l.qs(o + 1);
    const int ll = l.row(l.last).kind == 1 ? l.last : l.last - 1;
    const int lr = r.row(r.last).kind == 1 ? r.last : r.last - 1;
    fz(11) = std::max(l.qe(ll), r.qe(lr));
    o = r.find(3, 3, false);
    fz(12) = r.qs(o + 1), fz(13) = r.qe(o), fz(14) = r.qs(o);
    fz(15) = l.qs(l.web(1)), fz(16) = l.qs(l.web(2)), fz(17) = l.qe(l.web(2));
    fz(18) = r.qs(r.web(1)), fz(19) = r.qs(r.web(2)), fz(20) = r.qe(r.web(2));
    // Ribs left to right, root then tip.
    int k = nb;
    for (int i = l.last; i >= l.first; --i)
      if (l.row(i).part == 1 && l.row(i).kind == 2) fz(++k) = l.qe(i), fz(++k) = l.qs(i);
    for (int i = r.first; i <= r.last; ++i)
      if (r.row(i).part == 1 && r.row(i).kind == 2) fz(++k) = r.qe(i), fz(++k) = r.qs(i);
    for (int i = l.first; i <= l.last; ++i)
      if (l.row(i).part == 3 && l.row(i).kind == 2) fz(++k) = l.qs(i), fz(++k) = l.qe(i);
    for (int i = r.last; i >= r.first; --i)
      if (r.row(i).part == 3 && r.row(i).kind == 2) fz(++k) = r.qs(i), fz(++k) = r.qe(i);
  }
  {  // Sy model: group 1 the upper half, group 2 the lower half.
    const Half u(sy, 1), w(sy, 2);
    auto flange = [&](const Half& h, int part, int base) {
      int o = h.find(part, 3, true);
      fy(base + 1) = h.qe(o), fy(base + 2) = h.qs(o), fy(base + 3) = h.qe(o - 1);
      for (int i = h.last; i >= h.first; --i)
        if (h.row(i).part == part && h.row(i).kind == 1 && h.row(i).yc_mm < 0) {
          fy(base + 4) = h.qe(i);
          break;
        }
      o = h.find(part, 3, false);
      fy(base + 5) = h.qs(o + 1), fy(base + 6) = h.qe(o), fy(base + 7) = h.qs(o);
    };
    flange(u, 1, 0);
    flange(w, 3, 7);
    // The left web part closes each half, the right web part opens it.
    fy(15) = u.qs(u.last), fy(18) = u.qe(u.first);
    fy(17) = w.qs(w.last), fy(20) = w.qe(w.first);
    fy(16) = std::max(u.qe(u.last), w.qe(w.last));
    fy(19) = std::max(u.qs(u.first), w.qs(w.first));
    int k = nb;
    for (const Half* h : {&u, &w})
      for (int i = h->last; i >= h->first; --i)
        if (h->row(i).kind == 2) fy(++k) = h->qe(i), fy(++k) = h->qs(i);
  }
  for (int k = 1; k <= 7; ++k) th(k) = g.tu, th(k + 7) = g.tl;
  for (int k = 15; k <= 17; ++k) th(k) = g.twl, th(k + 3) = g.twr;
  for (int k = nb + 1; k <= nb + 2 * g.upper.count; ++k) th(k) = g.upper.thickness_mm;
  for (int k = nb + 2 * g.upper.count + 1; k <= count; ++k) th(k) = g.lower.thickness_mm;
}

}  // namespace kavo::section
