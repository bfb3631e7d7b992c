#pragma once
// The run's files: the result folder "<base path>_計算結果" beside the data file, the 22 run
// files on units 1001-1022 with their listing labels, the input work copy, file times on one
// scale with the dates the solver writes, and the deletion of scratch files of the folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavo::section {

inline constexpr int run_file_count = 22;
inline constexpr int work_copy_unit = 1000;  // the work copy while it is written
inline constexpr int first_run_unit = 1001;

// The extension of each run file, four characters each, file n at characters 4n-3..4n.
inline constexpr std::string_view run_file_extensions =
    ".ZOZ.SEC.CHK.TEM.SPE.FBD.Z1D.Z1F.Z1R.Z2D.Z2F.Z2R.Z0D.Z0F.Z0R.Z3D.Z3F.Z3R.ZFA.ZTR.ZTE.ZZS";
// Extension of run file n (1..22).
std::string_view run_file_extension(int n);
// Listing label of run file n (1..22), cp932, as messages name the file.
const std::string& run_file_label(int n);
// Files 1 to 6 are text files, 7 to 22 untyped byte streams.
inline bool run_file_binary(int n) { return n >= 7; }

// The result folder of a base path (drive, folder and name without extension), cp932.
std::string result_folder_of(std::string_view base_path);
// Path of run file n for the base path and name; file 1 is the data file itself.
std::string run_file_path(int n, std::string_view base_path, std::string_view name);
// The input work copy "<result folder>\<name>_KAVO_ZOZ.inn".
std::string work_copy_path_of(std::string_view base_path, std::string_view name);

// Copies the section data file on input_unit (from its position) into the work copy on
// work_unit for list-directed reading, then closes work_unit.
void zoz_make_work_copy(int input_unit, int work_unit);

// Deletes the files of folder whose names begin with prefix (compared byte for byte, as the
// names stand on disk in cp932). The folder is listed; no pattern is handed to a shell.
// Returns the number of files deleted.
int result_folder_delete_files(std::string_view folder, std::string_view prefix);

// File times in whole seconds on one scale: the last-write time of a file (nullopt when the
// file is missing or empty, as the results check counts it), and a local date and time
// packed the same way.
std::optional<std::int64_t> file_write_seconds(std::string_view path);
std::int64_t pack_date_time(int year, int month, int day, int hour, int minute, int second);

}  // namespace kavo::section
