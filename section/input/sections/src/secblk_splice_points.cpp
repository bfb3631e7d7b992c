// [SEC_SPLICE_POINT] 321 and [SEC_SECTION_POINT] 322: field splices and section changes of
// the main girders, each stored as a cross line, a vertical-stiffener number and a distance
// past that stiffener, per web; given by position, by piece lengths, or divided
// automatically.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/section/screen/progress.hpp"
#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

namespace {

// What differs between the two blocks.
struct PointKind {
  bool splice = true;
  std::string upper, lower, number;  // keyword prefixes, "321.[SEC_SPLICE_POINT] 継手位置"
  std::string pieces_word;           // first two bytes of the lengths method: "継" or "断"
  std::string pieces_ascii;          // "SP" or "SE"
  std::string progress;              // text of the automatic division
  std::string name_word;             // "継手" or "断面"
};

PointKind splice_kind() {
  return {true, "[SEC_SPLIC", "[sec_splic", "321.[SEC_SPLICE_POINT] 継手位置"_sj, "継"_sj, "SP",
          "自動継手位置を決定しています．"_sj, "継手"_sj};
}
PointKind section_kind() {
  return {false, "[SEC_SECTI", "[sec_secti", "322.[SEC_SECTION_POINT] 断面位置"_sj, "断"_sj, "SE",
          "自動断面長を決定しています．"_sj, "断面"_sj};
}

bool key_max_length(std::string_view line) { return begins_with(line, "MAX_LENGTH") || begins_with(line, "最大"_sj); }
bool key_method(std::string_view line) { return begins_with(line, "INPUT_METH") || begins_with(line, "入力方法"_sj); }

std::int32_t method_of(std::string_view word, const PointKind& kind) {
  std::int32_t method = 1;
  const std::string_view two = head(word, 2);
  if (two == kind.pieces_word || two == kind.pieces_ascii || two == ascii_lower(kind.pieces_ascii)) method = 2;
  if (two == "自"_sj || two == "AU" || two == "au") method = 3;
  const std::string_view seven = head(word, 7);
  if (seven == "自動_VS"_sj || seven == "自動_vs"_sj || seven == "auto_vs" || seven == "AUTO_VS") method = 4;
  return method;
}

std::int32_t joint_kind_of(std::string_view text) {
  std::int32_t kind = 1;
  if (!text.empty() && text[0] >= '2' && text[0] <= '8') kind = text[0] - '0';
  if (begins_with(text, "溶"_sj)) kind = 2;
  if (begins_with(text, "UFLG溶"_sj)) kind = 3;
  if (begins_with(text, "LFLG溶"_sj)) kind = 4;
  if (begins_with(text, "FLG溶"_sj)) kind = 5;
  if (begins_with(text, "WEB溶"_sj)) kind = 6;
  if (begins_with(text, "UFLG&W")) kind = 7;
  if (begins_with(text, "LFLG&W")) kind = 8;
  return kind;
}

// The tables of one kind.
struct PointTables {
  Array1<std::int32_t>& count;
  Array2<FixedText<20>>& name;
  Array3<std::int32_t>& cross;
  Array3<std::int32_t>& vstiff;
  Array3<double>& offset;
  Array3<std::int32_t>* joint;  // splices only
  std::int32_t capacity;
};

class PointReader {
 public:
  PointReader(const PointKind& kind, int input_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings,
              std::int32_t box)
      : kind_(kind),
        m_(model()),
        gr_(grid()),
        tables_(kind.splice ? PointTables{m_.splice_count, m_.splice_names, m_.splice_cross_line, m_.splice_vstiff_no,
                                          m_.splice_offset, &m_.splice_joint_kind,
                                          areas().design_driver_area.splice_point_capacity}
                            : PointTables{m_.section_count, m_.section_names, m_.section_cross_line,
                                          m_.section_vstiff_no, m_.section_offset, nullptr,
                                          areas().design_driver_area.section_point_capacity}),
        errors_(errors),
        warnings_(warnings),
        box_(box),
        chk_(check_unit),
        block_(block_spec(kind.upper, kind.lower, " Unknown input it "_sj + kind.number), input_unit, check_unit),
        second_report_{{{" ", false}}, {" Unknown input it "_sj + kind.number + " ", false}, {}} {
    const std::int32_t ng = std::max<std::int32_t>(gr_.main_girder_count, 0);
    total_.resize(ng, 2);
    web_total_.resize(ng, 2);
  }

  // Returns the method of the block (0 when it is absent); reads the key rows.
  std::int32_t settings(double& max_length) {
    if (!block_.find()) return 0;
    std::int32_t method = 1;
    while (block_.next()) {
      const std::string& line = block_.line();
      std::string key;
      if (key_max_length(line)) {
        double v = 0;
        if (block_.read(key, v) == IoStatus::ok)
          max_length = v;
        else
          block_.report_unknown(errors_);
      } else if (key_method(line)) {
        std::string word;
        if (block_.read(key, word) == IoStatus::ok)
          method = method_of(word, kind_);
        else
          block_.report_unknown(errors_);
      }
    }
    return method;
  }

  void rows(std::int32_t method, std::int32_t* section_state) {
    if (!block_.find()) return;
    while (block_.next()) {
      const std::string& line = block_.line();
      if (key_max_length(line) || key_method(line)) continue;
      if (!row(method, section_state)) return;
    }
  }

 private:
  void unusable(bool count = true) {
    if (count) ++errors_;
    write_unknown_input(chk_, second_report_, block_.row());
  }
  double girder_length(std::int32_t g, std::int32_t w) const {
    const bool b = is_box(g, box_);
    return station(g, last_point(g), b ? w : 1, b);
  }
  std::string gname(std::int32_t g) const { return get(gr_.main_girder_names, FixedText<20>(), g).str(); }
  void range_line(std::int32_t g1, std::int32_t g2) {
    chk_write(chk_, std::string(trim_right("                 in 主桁"_sj + gname(g1) + "～"_sj + gname(g2))));
  }
  void length_lines(std::int32_t g, std::int32_t w, const std::string& total_text) {
    chk_write(chk_, total_text + list_write(web_total_(g, w)));
    if (is_box(g, box_))
      chk_write(chk_, std::string(w == 1 ? "             (左腹板)桁長 = "_sj : "             (右腹板)桁長 = "_sj) +
                          list_write(girder_length(g, w)));
    else
      chk_write(chk_, "                     桁長 = "_sj + list_write(girder_length(g, w)));
  }

  struct Position {
    std::int32_t p = 0, s = 0;
    double d = 0;
  };
  double spacing(std::int32_t g, std::int32_t p, std::int32_t k, std::int32_t w) const {
    return get(m_.vstiff_spacing, 0.0, g, p, k, w);
  }
  std::int32_t vcount(std::int32_t g, std::int32_t p, std::int32_t w) const { return get(m_.vstiff_count, 0, g, p, w); }

  enum class Walk { stored, rejected, end_of_block };

  // Method 2: the position of the end of a piece of length ell, walking along the stiffener
  // intervals from the previous entry of the girder.
  Walk walk(std::int32_t g, std::int32_t k, std::int32_t w, double ell, bool to_end, std::int32_t joint_kind,
            const std::string& name, Position& out) {
    const std::int32_t first = first_point(g), last = last_point(g);
    if (to_end) ell = get(m_.girder_point_station, 0.0, g, last) - total_(g, w);
    total_(g, w) += ell;
    double piece;
    if (is_box(g, box_)) {
      const double t = total_(g, w);
      std::int32_t q = last;
      for (std::int32_t c = first + 1; c <= last; ++c)
        if (get(m_.girder_point_station, 0.0, g, c) >= t - 1e-6) {
          q = c;
          break;
        }
      const std::int32_t p = q - 1;
      if (!services_->spline_line_cut) throw std::logic_error("splice points: the web-line cut is not available");
      const double dist = services_->spline_line_cut(w, g, p, t - get(m_.girder_point_station, 0.0, g, p));
      const double now = get(m_.web_point_station, 0.0, g, p, w) + dist;
      piece = now - web_total_(g, w);
      web_total_(g, w) = now;
    } else {
      piece = ell;
      web_total_(g, w) += ell;
    }

    Position at{first, 0, 0.0};
    double r = piece;
    if (k > 1) {
      const Position prev{tables_.cross(g, k - 1, w), tables_.vstiff(g, k - 1, w), tables_.offset(g, k - 1, w)};
      r = piece + prev.d - spacing(g, prev.p, prev.s + 1, w);
      if (r < -0.001) {
        const bool welded = joint_kind == 2 || (tables_.joint && (*tables_.joint)(g, k - 1, w) == 2);
        if (kind_.splice && !welded) {
          chk_write(chk_, "    ERROR: 継手長入力(小さすぎる?) "_sj);
          chk_write(chk_, "    ERROR: 継手名： "_sj + name);
          return Walk::rejected;
        }
        out = {prev.p, prev.s, prev.d + piece};
        return Walk::stored;
      }
      at = {prev.p, prev.s + 1, 0.0};
      if (at.s == vcount(g, at.p, w) + 1) at = {at.p + 1, 0, 0.0};
      if (at.p > last) return end_fault(g, w, name, false, r);
      if (at.p == last) return end_fault(g, w, name, true, r, &out);
    }
    for (;;) {
      const double interval = spacing(g, at.p, at.s + 1, w);
      r -= interval;
      if (r < -0.001) {
        out = {at.p, at.s, r + interval};
        return Walk::stored;
      }
      at.s += 1;
      if (at.s >= vcount(g, at.p, w) + 1) {
        at = {at.p + 1, 0, 0.0};
        if (at.p > last) return end_fault(g, w, name, false, r);
        if (at.p == last) return end_fault(g, w, name, true, r, &out);
      }
    }
  }

  // The walk reached the girder end (arrived) or went beyond it.
  Walk end_fault(std::int32_t g, std::int32_t w, const std::string& name, bool arrived, double rest,
                 Position* out = nullptr) {
    if (kind_.splice) {
      if (arrived) {
        chk_write(chk_, "  ERROR: 桁終点に継手を入力しているかもしれません！ "_sj);
        chk_write(chk_, "  ERROR: 継手長入力(総長>=桁長) "_sj);
        chk_write(chk_, "    ERROR: 継手名： "_sj + name);
        chk_write(chk_, "    ERROR: 継手長入力総長 >= 桁長  桁名:"_sj + gname(g));
      } else {
        chk_write(chk_, "  ERROR: 継手長入力(総長>桁長) "_sj);
        chk_write(chk_, "  ERROR: 継手名： "_sj + name);
        chk_write(chk_, "  ERROR: 継手長入力総長 > 桁長  桁名:"_sj + gname(g));
      }
      length_lines(g, w, "           継手長入力総長 = "_sj);
    } else {
      if (arrived && rest < 0.001 && out) {
        *out = {last_point(g), 0, 1e-6};
        return Walk::stored;
      }
      if (arrived) {
        chk_write(chk_, "  ERROR: 断面長入力(総長>桁長) "_sj);
        chk_write(chk_, "    ERROR: 断面長入力総長 > 桁長  桁名:"_sj + gname(g));
      } else {
        chk_write(chk_, "  ERROR: 断面長入力総長 > 桁長  桁名:"_sj + gname(g));
      }
      length_lines(g, w, "           断面長入力総長 = "_sj);
    }
    ++errors_;
    return Walk::end_of_block;
  }

  // One data row; false ends the reading of the block.
  bool row(std::int32_t method, std::int32_t* section_state) {
    std::string name, web_text, g1n, g2n, cross_name, dist_text, joint_text = " ", length_text;
    std::int32_t s = 0;
    bool read = false;
    if (method == 1) {
      read = block_.read(name, web_text, g1n, g2n, cross_name, s, dist_text, joint_text) == IoStatus::ok ||
             (joint_text = " ", block_.read(name, web_text, g1n, g2n, cross_name, s, dist_text) == IoStatus::ok);
    } else {
      read = block_.read(name, web_text, g1n, g2n, length_text, joint_text) == IoStatus::ok ||
             (joint_text = " ", block_.read(name, web_text, g1n, g2n, length_text) == IoStatus::ok);
    }
    bool centre = false, to_end = false;
    double dist = 0, ell = 0;
    if (read && method == 1) {
      centre = begins_with(dist_text, "C") || begins_with(dist_text, "c");
      if (!centre && list_read(dist_text, dist) != IoStatus::ok) read = false;
    } else if (read) {
      to_end = !kind_.splice && begins_with(length_text, "終"_sj);
      if (!to_end && list_read(length_text, ell) != IoStatus::ok) read = false;
    }
    if (!read) {
      unusable();
      return true;
    }
    const std::string label = " 主桁名入力エラー   "_sj;
    std::int32_t cross = 1;
    bool good = true;
    if (method == 1) {
      cross = zoz_find_name_index(cut256(cross_name), errors_, chk_, gr_.cross_line_count, gr_.cross_line_names, label);
      good = cross >= 1;
    }
    const std::int32_t g1 = zoz_find_name_index(cut256(g1n), errors_, chk_, gr_.main_girder_count, gr_.main_girder_names, label);
    const std::int32_t g2 = zoz_find_name_index(cut256(g2n), errors_, chk_, gr_.main_girder_count, gr_.main_girder_names, label);
    good = good && g1 >= 1 && g2 >= 1;
    const WebWord web = web_word(web_text);
    if (web.side_word && g1 >= 1 && g2 >= 1) {
      bool hinted = false, bad = false;
      for (std::int32_t g = g1; g <= g2; ++g)
        if (!(line_mark(g) > 0 || is_box(g, box_))) {
          if (!hinted && good) {
            chk_write(chk_, " 箱桁ではない場合，I桁を入力してください"_sj);
            chk_write(chk_, " 箱桁である場合，[SEC_BOX_WEB_NAME]にて主桁の左右腹板名を入力してください"_sj);
          }
          hinted = true;
          bad = true;
        }
      if (bad) good = false;
    }
    if (!good) {
      unusable();
      return true;
    }
    if (section_state) *section_state = 1;
    const std::int32_t joint_kind = kind_.splice ? joint_kind_of(joint_text) : 1;
    const bool right_only = web.first == 2;
    const FixedText<20> name20(name);

    // Names of the girders that already have entries.
    for (std::int32_t g = g1; g <= g2; ++g) {
      const std::int32_t n = get(tables_.count, 0, g);
      if (line_mark(g) > 0 || n < 1) continue;
      if (is_box(g, box_) && right_only) {
        if (!(tables_.name(g, n) == name20)) {
          chk_write(chk_, (kind_.splice ? "    WARNING: 左右腹板継手名一致していません： "_sj
                                        : "    WARNING: 左右腹板断面名一致していません： "_sj) +
                              std::string(trim_right(name)) + "  &  " + tables_.name(g, n).trimmed_str());
          range_line(g1, g2);
          ++warnings_;
          unusable(false);
          return true;
        }
      } else {
        for (std::int32_t j = 1; j <= n; ++j)
          if (tables_.name(g, j) == name20) {
            chk_write(chk_, (kind_.splice ? "    ERROR: 継手名重複： "_sj : "    ERROR: 断面名重複： "_sj) +
                                std::string(trim_right(name)));
            range_line(g1, g2);
            unusable();
            return true;
          }
      }
    }
    // Room in the tables and stiffener numbers, before anything is stored.
    for (std::int32_t g = g1; g <= g2; ++g) {
      if (line_mark(g) > 0) continue;
      const std::int32_t n = get(tables_.count, 0, g);
      const std::int32_t k = n < 1 ? 1 : (right_only ? n : n + 1);
      if (!inb(tables_.offset, g, k, 2) || !inb(tables_.name, g, k)) {
        unusable();
        return true;
      }
      if (method == 1 && kind_.splice)
        for (std::int32_t w = web.first; w <= web.last; ++w)
          if (s > vcount(g, cross, w) || s < 0) {
            chk_write(chk_, " 補剛材本数エラー（仮想横桁考慮する必要あり)"_sj);
            unusable();
            return true;
          }
    }

    for (std::int32_t g = g1; g <= g2; ++g) {
      if (line_mark(g) > 0) continue;
      std::int32_t& n = tables_.count(g);
      const std::int32_t before = n;
      const std::int32_t k = n < 1 ? 1 : (right_only ? n : n + 1);
      n = k;
      tables_.name(g, k) = name20;
      for (std::int32_t w = web.first; w <= web.last; ++w) {
        Position at{cross, s, dist};
        if (method == 1) {
          if (centre) at.d = 0.5 * spacing(g, cross, s + 1, w);
        } else {
          const Walk result = walk(g, k, w, ell, to_end, joint_kind, std::string(trim_right(name)), at);
          if (result == Walk::end_of_block) {
            n = before;  // entries stored before stay; this one has no position
            return false;
          }
          if (result == Walk::rejected) {
            n = before;  // no half-placed entry stays behind
            unusable();
            return true;
          }
        }
        if (tables_.joint) (*tables_.joint)(g, k, w) = joint_kind;
        tables_.cross(g, k, w) = at.p;
        tables_.vstiff(g, k, w) = at.s;
        tables_.offset(g, k, w) = at.d > 0 ? at.d : 1e-9;
      }
    }
    return true;
  }

 public:
  const SplicePointServices* services_ = nullptr;

 private:
  const PointKind& kind_;
  MainGirderModelArea& m_;
  const GirderGridArea& gr_;
  PointTables tables_;
  std::int32_t& errors_;
  std::int32_t& warnings_;
  std::int32_t box_;
  int chk_;
  BlockReader block_;
  UnknownInputReport second_report_;
  Array2<double> total_, web_total_;  // girder-line and web totals of the lengths so far
};

void read_points(const PointKind& kind, std::int32_t& auto_mode, double& max_length, std::int32_t* section_state,
                 int input_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings, std::int32_t box,
                 const SplicePointServices& services) {
  auto_mode = 0;
  if (section_state) *section_state = 0;
  max_length = 12.0;
  PointReader reader(kind, input_unit, check_unit, errors, warnings, box);
  reader.services_ = &services;
  const std::int32_t method = reader.settings(max_length);
  if (method == 0) return;
  if (method == 3 || method == 4) {
    auto_mode = method == 4 ? 2 : 1;
    if (section_state) *section_state = 2;
    platform::Runtime& rt = platform::rt();
    rt.set_running_message("計算中！"_sj);
    if (services.show_progress) services.show_progress(kind.progress);
    else scr_show_progress(-1, kind.progress);
    if (!services.divide_girders) throw std::logic_error("splice points: the automatic division is not available");
    services.divide_girders(kind.splice ? -1 : 0, max_length);
    rt.set_colour(0, platform::rgb_hex(0x0000FF));  // blue
    rt.set_running_message("準備中！"_sj);
    if (services.show_progress) services.show_progress("データを読み込でいます．"_sj);
    else scr_show_progress(-1, "データを読み込でいます．"_sj);
    return;
  }
  reader.rows(method, section_state);
}

}  // namespace

void zoz_read_splice_points(std::int32_t& splice_auto_mode, double& splice_max_length, int input_unit, int,
                            int check_unit, std::int32_t& errors, std::int32_t& warnings, std::int32_t box_girder_code,
                            const SplicePointServices& services) {
  read_points(splice_kind(), splice_auto_mode, splice_max_length, nullptr, input_unit, check_unit, errors, warnings,
              box_girder_code, services);
}

void zoz_read_section_points(std::int32_t& section_auto_mode, double& section_max_length,
                             std::int32_t& section_points_state, int input_unit, int, int check_unit,
                             std::int32_t& errors, std::int32_t& warnings, std::int32_t box_girder_code,
                             const SplicePointServices& services) {
  read_points(section_kind(), section_auto_mode, section_max_length, &section_points_state, input_unit, check_unit,
              errors, warnings, box_girder_code, services);
}

}  // namespace kavo::section
