#!/usr/bin/env bash
# Sizing benchmark, for a person to run (no test runs it): wall time and peak memory of a design
# run (RUN) of the section program on the sample bridge and on the same bridge lengthened to
# ten times its length (26 spans instead of 3), printed as one table. It judges no speed: it
# fails only when a run ends with a status other than 0 (done) or 5 (a design stage not built
# yet; the table names the stage).
#
#   tools/bench-sizing.sh [--spans N] [--runs K] [--build-dir DIR]
#
#   --spans N      spans of the longer bridge (default 26: 1150 m against the sample's 115 m)
#   --runs K       runs of each bridge; the table keeps the fastest (default 3)
#   --build-dir D  build folder (default build/release, configured by its preset)
set -uo pipefail
cd "$(dirname "$0")/.."

spans=26
runs=3
build=build/release
usage() { sed -n '8,13s/^# \{0,1\}//p' "$0"; }
while (($#)); do
  case $1 in
    --spans) spans=${2-}; shift 2 || break ;;
    --runs) runs=${2-}; shift 2 || break ;;
    --build-dir) build=${2-}; shift 2 || break ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
done
[[ $spans =~ ^[0-9]+$ ]] && ((spans >= 4)) || { echo "bench-sizing: --spans takes a whole number of 4 or more" >&2; exit 2; }
[[ $runs =~ ^[0-9]+$ ]] && ((runs >= 1)) || { echo "bench-sizing: --runs takes a whole number of 1 or more" >&2; exit 2; }

bash tools/setup.sh || exit 1
timer=/usr/bin/time
"$timer" -f %e -o /dev/null true 2>/dev/null || { echo "bench-sizing: $timer is not GNU time" >&2; exit 1; }

# Build only what the benchmark runs.
if [ "$build" = build/release ]; then
  [ -f "$build/build.ninja" ] || cmake --preset release >/dev/null || exit 1
else
  [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
fi
cmake --build "$build" --target VORN5_W_GIRDER_SECTION_Win32 kavo_sample_bridge || exit 1
kind=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
case $kind in Release | RelWithDebInfo) ;; *) echo "bench-sizing: note: $build is a '$kind' build, not an optimised one" >&2 ;; esac
program=$PWD/$build/section/shell/VORN5_W_GIRDER_SECTION_Win32
generator=$PWD/$build/tools/sample_bridge/kavo_sample_bridge

work=$(mktemp -d "${TMPDIR:-/tmp}/kavo-bench-sizing.XXXXXX") || exit 3
trap 'rm -rf "$work"' EXIT

# The sample as the generator writes it (the same bytes as examples/three_span), and the long
# bridge; the long one takes minutes, nearly all in the live-load influence lines.
echo "generating the 3-span sample and the $spans-span bridge in $work ..." >&2
for n in 3 "$spans"; do
  "$generator" --spans "$n" "$work/gen" >"$work/gen-$n.log" 2>&1 || {
    echo "bench-sizing: the generator failed for $n spans:" >&2
    tail -n 5 "$work/gen-$n.log" >&2
    exit 1
  }
done

# Counts of a data file, read as bytes (cp932 lead bytes never start a line, and no trail byte
# is a blank): girders and cross lines from the grid block, field splices from block 321.
counts() {
  LC_ALL=C awk '
    /^\[CBD_GRID\]/ { grid = 1; row = 0; next }
    /^\[SEC_SPLICE_POINT\]/ { splice = 1; next }
    /^\[E/ { grid = 0; splice = 0 }
    grid && !/^!/ && NF { if (++row == 1) girders = $2; if (row == 3) lines = $2 }
    splice && /^  J[0-9]+ / { joints++ }
    END { print girders + 0, lines + 0, girders * (joints + 1) }' "$1"
}

failed=0
rows=()
for zoz in "$work/gen/THREE_SPAN.ZOZ" "$work/gen/SPANS_$spans.ZOZ"; do
  stem=$(basename "$zoz" .ZOZ)
  read -r girders lines sections < <(counts "$zoz")
  best_wall="" peak_kb=0 passes="-" end=""
  for ((r = 1; r <= runs; r++)); do
    dir=$work/run-$stem-$r
    mkdir -p "$dir/settings"
    cp "$zoz" "$dir/"
    KAVO_ROOT=$dir/settings KAVO_TRANSCRIPT=$dir/transcript.txt KAVO_UPDATE_SERVER= \
      "$timer" -f '%e %M' -o "$dir/time.txt" "$program" "$dir/$stem.ZOZ" RUN >"$dir/stdout" 2>"$dir/stderr"
    status=$?
    # GNU time puts "Command exited with non-zero status" first; its own line is the last.
    read -r wall kb < <(tail -n 1 "$dir/time.txt")
    reason=$(tail -n 1 "$dir/stderr")
    case $status in
      0) end="0 done" ;;
      5) end="5 ${reason##*not built yet: }" ;;
      *)
        end="$status FAILED"
        failed=1
        echo "bench-sizing: $stem run $r ended with status $status: ${reason:-no reason given}" >&2
        ;;
    esac
    if [ -z "$best_wall" ] || LC_ALL=C awk -v a="$wall" -v b="$best_wall" 'BEGIN { exit !(a < b) }'; then
      best_wall=$wall
    fi
    ((kb > peak_kb)) && peak_kb=$kb
    # One progress line per sized section, ending with its count of sizing passes.
    passes=$(LC_ALL=C awk '/i_STEP=/ { sub(/.*i_STEP=/, ""); n++; s += $3 } END { if (n) print s; else print "-" }' \
      "$dir/transcript.txt" 2>/dev/null)
    [ -n "$passes" ] || passes="-"
  done
  rows+=("$stem $sections $lines $passes $best_wall $peak_kb $end")
done

LC_ALL=C awk -v runs="$runs" '
  BEGIN { printf "%-12s %9s %12s %8s %8s %8s %10s %9s  %s\n", "bridge", "sections", "cross lines", "passes",
          "wall s", "peak MB", "s/section", "ms/pass", "end (status, stage)" }
  {
    end = $7; for (i = 8; i <= NF; i++) end = end " " $i
    per_pass = $4 == "-" ? "-" : sprintf("%.3f", 1000 * $5 / $4)
    printf "%-12s %9d %12d %8s %8.2f %8.1f %10.5f %9s  %s\n", $1, $2, $3, $4, $5, $6 / 1024, $5 / $2, per_pass, end
    n++; s[n] = $2; p[n] = $4; w[n] = $5; m[n] = $6
  }
  END {
    if (n == 2 && s[1] > 0 && w[1] > 0) {
      printf "longer / sample: sections x%.1f", s[2] / s[1]
      if (p[1] != "-" && p[2] != "-" && p[1] > 0) printf ", passes x%.1f", p[2] / p[1]
      printf ", wall time x%.1f, peak memory x%.1f (fastest of %d runs each)\n", w[2] / w[1], m[2] / m[1], runs
    }
  }' < <(printf '%s\n' "${rows[@]}")
exit $failed
