// The [GRID_SECTION] block of the grillage analysis input rewritten with the designed section
// constants, the copies kept in the result folder, and the solver started again.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/atomic_save.hpp"
#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/datafile/row_name_columns.hpp"
#include "kavo/section/design/stiffness_update.hpp"
#include "kavo/section/shell/shell.hpp"
#include "kavo/units.hpp"

namespace kavo::section {

namespace pf = kavo::platform;

double ConstantTable::operator()(long i, long j, long s) const {
  if (array_ != nullptr) return array_->in_bounds({i, j, s}) ? (*array_)(i, j, s) : 0.0;
  if (work_ == nullptr || !work_->allocated || work_->element != WorkElement::real || work_->rank != 3) return 0.0;
  const long idx[3] = {i, j, s};
  for (std::size_t k = 0; k < 3; ++k)
    if (idx[k] < work_->lower[k] || idx[k] >= work_->lower[k] + work_->extent[k]) return 0.0;
  return work_->reals[work_->offset(i, j, s)];
}

namespace {

constexpr int value_width = 15;
constexpr int value_decimals = 9;
constexpr std::int32_t composite_code = 3;
constexpr int last_backup = 999;
// Wide enough for three names of twenty characters each with their blanks.
constexpr std::size_t name_columns_length = 80;
// A designed cross-beam stiffness this small is no value: the assumed one stays.
constexpr double least_cross_beam_iy = 1.0e-16;

const std::string& no_before_file() {
  static const std::string name = "NO_FILE_EXISTED";
  return name;
}

bool begins(std::string_view s, std::string_view lead) { return s.substr(0, lead.size()) == lead; }

std::string three_digits(int n) { return fmt_i(n, 3, 3); }

// The first free number of the numbered backups R + base + "_NNN.ABD", the last when all are taken.
int next_backup_number(const std::string& stem) {
  int number = 1;
  while (number < last_backup && pf::file_exists(stem + "_" + three_digits(number) + ".ABD")) ++number;
  return number;
}

// What the user answered to one of the rewrite's messages: try again, or give the update up.
enum class Answer { retry, give_up };

Answer ask(const std::string& text, const std::string& title) {
  const int answer = pf::rt().message_box(text, title, pf::MsgButtons::ok_cancel, pf::MsgIcon::stop);
  return answer == pf::answer_ok ? Answer::retry : Answer::give_up;
}

const std::string& write_error_title() {
  return "Write Error: please close it and try again(CANCELの場合は剛度更新しません）"_sj;
}
std::string held_text(std::string_view role, std::string_view path) {
  return std::string(role) + " File used for KAVO analysis = \\n " + std::string(trim(path)) + "\n" +
         "is opened by other program! ";
}
Answer message_a(std::string_view path) { return ask(held_text("INPUT", path), write_error_title()); }
Answer message_t(std::string_view path) { return ask(held_text("TEMP", path), write_error_title()); }
Answer message_r(std::string_view path) {
  return ask("INPUT File used for KAVO analysis = \\n " + std::string(trim(path)) +
                 " は読み取り専用ファイルとなっています! "_sj,
             "Write Error: Windowsで属性を修正して下さい．(CANCELの場合は剛度更新しません）"_sj);
}
Answer message_d(std::string_view path) {
  return ask("INPUT File used for KAVO analysis = " + std::string(trim(path)) + "\n" +
                 "元データエラー：　[GRID_SECTION] から [END GRID_SECTION] までのデータが存在していません "_sj,
             "Data Error: please correct it and try again(CANCELの場合は剛度更新しません）"_sj);
}

// Reads a whole file, asking through `message` while it cannot be read; false when given up.
template <class Message>
bool read_with_retry(const std::string& path, std::string& bytes, Message message) {
  std::string reason;
  while (!read_whole_file(path, bytes, reason))
    if (message(path) == Answer::give_up) return false;
  return true;
}

// A byte-exact copy, asking through message T while it cannot be made; false when given up.
bool copy_with_retry(const std::string& source, const std::string& target) {
  while (!save_copy(source, target))
    if (message_t(target) == Answer::give_up) return false;
  return true;
}

// The analysis input may be replaced: it has its write permission (the read-only attribute of
// the file, which a rename over it would otherwise ignore).
bool writable(const std::string& path) {
  std::error_code ec;
  const auto native = native_path(path);
  const auto perms = std::filesystem::status(native, ec).permissions();
  if (ec) return false;
  if ((perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none) return false;
  return ::access(native.c_str(), W_OK) == 0;
}

// Lines compared as the listing of the backups reads them: trailing blanks do not count.
bool same_lines(std::string_view a, std::string_view b) {
  std::vector<std::string> la, lb, ea, eb;
  split_lines(a, la, ea);
  split_lines(b, lb, eb);
  if (la.size() != lb.size()) return false;
  for (std::size_t i = 0; i < la.size(); ++i)
    if (trim_right(la[i]) != trim_right(lb[i])) return false;
  return true;
}

// The line end the file itself uses (CR LF when it has none).
std::string file_line_end(const std::vector<std::string>& ends) {
  for (const auto& e : ends)
    if (!e.empty()) return e;
  return "\r\n";
}

// The first blank- or comma-separated item of a left-adjusted line, cut to twenty characters.
std::string_view first_token(std::string_view line) {
  const std::size_t end = std::min(line.find_first_of(" ,"), line.size());
  const std::string_view token = line.substr(0, end);
  return token.substr(0, safe_cut_length(token, 20));
}

struct Mix {
  double p;  // actual share, percent
  double operator()(double actual, double assumed) const { return p * actual / 100.0 + (100.0 - p) * assumed / 100.0; }
};

struct RewriteInput {
  std::int32_t nG, nC;
  const Array1<FixedText<20>>& girder_names;
  const Array1<FixedText<20>>& line_names;
  const Array1<std::int32_t>& first_point;
  const Array1<std::int32_t>& panel_count;
  ConstantTable cross_actual_iy, cross_assumed_iy, cross_area, cross_iz, cross_torsion;
  ConstantTable assumed[4];
  ConstantTable actual[4];
};

std::int32_t get(const Array1<std::int32_t>& a, long i) { return a.in_bounds({i}) ? a(i) : 0; }
std::string_view name_of(const Array1<FixedText<20>>& names, long i) {
  return names.in_bounds({i}) ? names(i).trimmed() : std::string_view();
}

std::string material_field() { return " " + fmt_i(1, 9); }

std::string row_text(const std::string& names, std::int32_t gap, double a, double iy, double iz, double j) {
  std::string row = "  " + std::string(trim_right(names)) + std::string(static_cast<std::size_t>(gap), ' ');
  for (double v : {a, iy, iz, j}) row += grid_section_value_field(v);
  row += material_field();
  return std::string(trim_right(row));
}

// The heading lines and the new rows of the block, for one stage.
std::vector<std::string> new_block_rows(const RewriteInput& in, std::int32_t stage) {
  const auto& s = areas().stiffness_compare_area;
  const auto& kind = areas().cross_member_model_area.cross_member_kind;
  const Mix mix{s.actual_share};
  std::vector<std::string> rows = {
      "! 主桁      横桁始    横桁終          面積AREA         剛度Iy           剛度Iz           ねじりJ  材料名(番号)"_sj,
      "! 横桁      主桁始    主桁終          面積AREA         剛度Iy           剛度Iz           ねじりJ  材料名(番号)"_sj};
  for (std::int32_t g = 1; g <= in.nG; ++g) {
    const std::int32_t first = get(in.first_point, g);
    for (std::int32_t k = first; k < first + get(in.panel_count, g); ++k) {
      std::string names;
      std::int32_t gap = 0;
      row_girder_line_columns(g, k, k + 1, names, gap, name_columns_length);
      double v[4];
      for (int q = 0; q < 4; ++q) v[q] = mix(in.actual[q](g, k, stage), in.assumed[q](g, k, stage));
      rows.push_back(row_text(names, gap, v[0], v[1], v[2], v[3]));
    }
  }
  const bool update_cross = s.update_cross_beam_stiffness != 0;
  for (std::int32_t c = 1; c <= in.nC; ++c)
    for (std::int32_t j = 1; j <= in.nG - 1; ++j) {
      const std::int32_t code = kind.in_bounds({j, c}) ? kind(j, c) : 0;
      if (code < 1 || code > 3) continue;
      std::string names;
      std::int32_t gap = 0;
      row_line_girder_columns(c, j, j + 1, names, gap, name_columns_length);
      const double actual = in.cross_actual_iy(j, c, stage);
      const double iy =
          update_cross && std::fabs(actual) >= least_cross_beam_iy ? actual : in.cross_assumed_iy(j, c, stage);
      rows.push_back(row_text(names, gap, in.cross_area(j, c, stage), iy, in.cross_iz(j, c, stage),
                              in.cross_torsion(j, c, stage)));
    }
  return rows;
}

bool grid_member_name(const RewriteInput& in, std::string_view token) {
  const std::string_view t = trim_right(token);
  for (std::int32_t g = 1; g <= in.nG; ++g)
    if (name_of(in.girder_names, g) == t) return true;
  for (std::int32_t c = 1; c <= in.nC; ++c)
    if (name_of(in.line_names, c) == t) return true;
  return false;
}

// The rewritten content; false when no block was closed or the file ends inside one.
bool rewrite_text(const RewriteInput& in, std::int32_t stage, std::string_view source, std::string& out) {
  std::vector<std::string> lines, ends;
  split_lines(source, lines, ends);
  const std::string eol = file_line_end(ends);
  auto put = [&](std::string_view text, const std::string& end) {
    out += trim_right(text);
    out += end;
  };
  bool in_block = false, closed = false;
  out.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // A line inside the file always ends; the last keeps what it had.
    const std::string end = ends[i].empty() && i + 1 < lines.size() ? eol : ends[i];
    const std::string_view body = trim_left(line);
    if (!in_block) {
      put(line, end);
      if (begins(body, "[GRID_SECT") || begins(body, "[grid_sect")) {
        in_block = true;
        if (!out.empty() && out.back() != '\n') out += eol;
        for (const auto& row : new_block_rows(in, stage)) put(row, eol);
      }
      continue;
    }
    if (begins(body, "[END") || begins(body, "[end")) {
      put(trim(line), end);
      in_block = false;
      closed = true;
      continue;
    }
    const std::string_view token = first_token(body);
    if (token.empty() || token[0] == '!' || token[0] == '+' || token[0] == '-' || grid_member_name(in, token)) continue;
    put(trim(line), end);
  }
  return closed && !in_block;
}

struct Pass {
  std::string input;  // the analysis input
  std::string base;   // its base name, for the copies
  std::int32_t stage;
};

enum class PassOutcome { done, cancelled };

PassOutcome rewrite_pass(const RewriteInput& in, const Pass& pass, const std::string& result_folder) {
  const std::string stem = result_folder + pass.base;
  // The new backup number, and the previous backup.
  const int number = next_backup_number(stem);
  const std::string backup = stem + "_" + three_digits(number) + ".ABD";
  const std::string previous = number > 1 ? stem + "_" + three_digits(number - 1) + ".ABD" : std::string();

  // The analysis input, and the first copy when the numbering starts.
  std::string current;
  if (!read_with_retry(pass.input, current, message_a)) return PassOutcome::cancelled;
  if (number == 1) (void)save_copy(pass.input, stem + ".ABD_COPY");  // a missing first copy is no fault

  // The numbered backup stays only when the input changed since the previous one.
  if (!copy_with_retry(pass.input, backup)) return PassOutcome::cancelled;
  if (!previous.empty()) {
    std::string before;
    if (!read_with_retry(previous, before, message_t)) return PassOutcome::cancelled;
    if (same_lines(current, before)) pf::delete_file(backup);
  }

  // The temporary copy the file is rewritten from.
  const std::string temporary = stem + "_ABD.BAK";
  if (!copy_with_retry(pass.input, temporary)) return PassOutcome::cancelled;

  // The input must be writable.
  for (;;) {
    std::string probe;
    if (!read_with_retry(pass.input, probe, message_a)) return PassOutcome::cancelled;
    if (writable(pass.input)) break;
    if (message_r(pass.input) == Answer::give_up) return PassOutcome::cancelled;
  }

  // The rewrite; a file without a complete block is left as it was.
  std::string source;
  if (!read_with_retry(temporary, source, message_t)) return PassOutcome::cancelled;
  std::string rewritten;
  if (!rewrite_text(in, pass.stage, source, rewritten))
    return message_d(pass.input) == Answer::retry ? PassOutcome::done : PassOutcome::cancelled;
  while (!save_bytes(pass.input, rewritten))
    if (message_a(pass.input) == Answer::give_up) return PassOutcome::cancelled;
  return PassOutcome::done;
}

}  // namespace

std::string grid_section_value_field(double value) {
  std::string field = fmt_f(value, value_width, value_decimals);
  // A finite value always fits some width; the loop ends at the first that holds it.
  for (int w = value_width + 1; std::isfinite(value) && field.find('*') != std::string::npos; ++w)
    field = fmt_f(value, w, value_decimals);
  return "  " + field;
}

std::string stiffness_pass_number(std::string_view data_path, std::string_view base_name) {
  return three_digits(
      next_backup_number(std::string(trim_right(data_path)) + "_計算結果/"_sj + std::string(trim_right(base_name))));
}

std::vector<GridSectionRow> grid_section_read_rows(std::string_view abd_bytes) {
  std::vector<std::string> lines, ends;
  split_lines(abd_bytes, lines, ends);
  std::vector<GridSectionRow> rows;
  bool in_block = false;
  for (const auto& raw : lines) {
    const std::string_view line = trim_left(raw);
    if (!in_block) {
      in_block = begins(line, "[GRID_SECT") || begins(line, "[grid_sect");
      continue;
    }
    if (begins(line, "[END") || begins(line, "[end")) {
      in_block = false;
      continue;
    }
    if (line.empty() || line[0] == '!') continue;
    GridSectionRow r;
    if (list_read(line, r.member, r.from, r.to, r.area, r.iy, r.iz, r.torsion, r.material) == IoStatus::ok)
      rows.push_back(r);
  }
  return rows;
}

void grid_section_rewrite(std::int32_t& request_code, const std::int32_t& nG, const std::int32_t& nC,
                          const Array1<FixedText<20>>& girder_names, const Array1<FixedText<20>>& line_names,
                          const Array1<std::int32_t>& girder_first_point,
                          const Array1<std::int32_t>& girder_panel_count, ConstantTable cross_actual_iy,
                          ConstantTable cross_assumed_iy, ConstantTable cross_area, ConstantTable cross_iz,
                          ConstantTable cross_torsion, ConstantTable assumed_area, ConstantTable assumed_iy,
                          ConstantTable assumed_iz, ConstantTable assumed_torsion, ConstantTable actual_area,
                          ConstantTable actual_iy, ConstantTable actual_iz, ConstantTable actual_torsion) {
  const RewriteInput in{nG,
                        nC,
                        girder_names,
                        line_names,
                        girder_first_point,
                        girder_panel_count,
                        cross_actual_iy,
                        cross_assumed_iy,
                        cross_area,
                        cross_iz,
                        cross_torsion,
                        {assumed_area, assumed_iy, assumed_iz, assumed_torsion},
                        {actual_area, actual_iy, actual_iz, actual_torsion}};
  const auto& names = areas().run_file_names_area;
  const auto& companion = areas().companion_program_area;
  const std::string data_path = names.input_base_path.trimmed_str();
  const std::string result_folder = data_path + "_計算結果/"_sj;
  pf::make_folder(result_folder);

  std::vector<Pass> passes;
  const bool composite = companion.grid_girder_type == composite_code;
  passes.push_back({data_path + ".ABD", names.input_name.trimmed_str(), composite ? 2 : 1});
  // Without a before-composite file there is no second pass (the solver start skips it too):
  // the placeholder name is never a file.
  const std::string before = companion.before_composite_name.trimmed_str();
  if (composite && !before.empty() && before != no_before_file())
    passes.push_back({names.input_drive.trimmed_str() + names.input_folder.trimmed_str() + before + ".ABD", before, 1});

  for (const auto& pass : passes)
    if (rewrite_pass(in, pass, result_folder) == PassOutcome::cancelled) {
      request_code = 0;
      return;
    }
  // The caller designs again on the new forces only when the solver has run.
  if (launch_analysis(false, 1) == -1) request_code = 0;
}

}  // namespace kavo::section
