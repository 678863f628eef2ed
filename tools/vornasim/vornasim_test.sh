#!/usr/bin/env bash
# vornasim's checks: ten years on each difficulty without an error report, the same run twice
# writes the same save, and every month's autosave loads as day 1 of the new month with no second
# month end on the next day.
set -euo pipefail
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

settings() { # the nine settings lines, autosave on, sound effects off
    printf 'False\r\nFalse\r\n50\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n' > "$1/Asetukset.dat"
}

for d in 0 1 2; do
    for run in a b; do
        dir=$work/$d$run
        mkdir -p "$dir"
        settings "$dir"
        "$sim" --data "$dir" --name Testi --difficulty $d --goal $d --days 3650 --save Loppu \
            > "$dir/out" 2> "$dir/err" || fail "difficulty $d run $run exited $?"
    done
    cmp -s "$work/${d}a/Loppu.sav" "$work/${d}b/Loppu.sav" || fail "difficulty $d: saves differ"
    cmp -s "$work/${d}a/Loppu.fxf" "$work/${d}b/Loppu.fxf" || fail "difficulty $d: signatures differ"
    cmp -s "$work/${d}a/out" "$work/${d}b/out" || fail "difficulty $d: event lines differ"
    [[ $(tail -n 2 "$work/${d}a/out" | head -n 1) == "date 21.7.1990" ]] || fail "difficulty $d: wrong date"
    [[ -s "$work/${d}a/Autosave.sav" ]] || fail "difficulty $d: no autosave"
done

# Month by month through a year and its turn (the core tests load every month of two years): the
# autosave opens as day 1 of its month, so the day after the load is day 2, with no month end.
dir=$work/kuukaudet
mkdir -p "$dir"
settings "$dir"
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 30 > "$dir/out" 2> "$dir/err" || fail "first month"
kk=7
vuosi=1980
for ((i = 0; i < 13; i++)); do
    seuraava=$("$sim" --data "$dir" --load Autosave --days 1 2> "$dir/err" | tail -n 2 | head -n 1) || fail "load $i"
    [[ $seuraava == "date 2.$kk.$vuosi" ]] || fail "the day after loading month $i is '$seuraava', not 2.$kk.$vuosi"
    "$sim" --data "$dir" --load Autosave --days 30 > /dev/null 2> "$dir/err" || fail "month $i"
    kk=$((kk + 1))
    if ((kk == 13)); then kk=1; vuosi=$((vuosi + 1)); fi
done
echo "vornasim: all checks passed"
