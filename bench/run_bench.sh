#!/bin/sh
# Runs the core, the terminal, the export, the box score and the import benchmarks of a bench build and
# prints their figures as one table under the machine's CPU model.
#   bench/run_bench.sh [BUILD-FOLDER]     (default build-bench, as `make bench` uses)
set -eu
build="${1:-build-bench}"
cpu=$(sed -n 's/^model name[[:space:]]*:[[:space:]]*//p' /proc/cpuinfo | head -n 1)
[ -n "$cpu" ] || cpu=$(uname -m)
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
program="$build/dugout"
echo "Running the core benchmarks, then the terminal and the export benchmarks (about a minute) ..." >&2
"$build/bench/dugout_core_bench" >>"$rows"
"$build/bench/dugout_terminal_bench" "$program" >>"$rows"
"$build/bench/dugout_export_bench" "$program" >>"$rows"
"$build/bench/dugout_box_score_bench" "$program" "$(dirname "$0")/../tests/data/box-1956-05-16" >>"$rows"
"$build/bench/dugout_import_bench" "$program" >>"$rows"
awk -F '\t' -v cpu="$cpu" -v cpus="$(nproc)" '
    { what[NR] = $1; measured[NR] = $2; goal[NR] = $3
      if (length($1) > w1) w1 = length($1)
      if (length($2) > w2) w2 = length($2) }
    END {
        printf "Dugout figures on %s (%s CPUs)\n\n", cpu, cpus
        printf "  %-" w1 "s  %-" w2 "s  %s\n", "Figure", "Measured", "Goal"
        for (i = 1; i <= NR; i++) {
            if (measured[i] == "" && goal[i] == "") { printf "\n%s\n", what[i]; continue }
            printf "  %-" w1 "s  %-" w2 "s  %s\n", what[i], measured[i], goal[i]
        }
    }' "$rows"
