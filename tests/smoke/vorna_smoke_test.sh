#!/usr/bin/env bash
# The real game end to end in a virtual screen (Xvfb): the start window, a new game, a month of
# days with Enter (its month end writes the autosave, on in the shipped settings), the month's
# report closed with Enter, then Esc and "Kyllä" to the quit question; the game must end by itself
# with exit status 0. A fresh data folder with the shipped settings; the platform's boxes (no sound
# device) are answered with Enter. Skipped (77) without Xvfb or xdotool.
set -uo pipefail
vorna=$1
command -v xvfb-run > /dev/null && command -v xdotool > /dev/null || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/run.sh" <<'SCRIPT'
set -u
vorna=$1
data=$2
screen=$3/Xvfb_screen0
source "$4"
XDG_DATA_HOME=$data QT_QPA_PLATFORM=xcb "$vorna" & pid=$!
startnewgame
# Returns, spaced so that a day has time to run (a key that comes while the game is busy is passed
# over), until the month end's autosave is there; then one more, which closes the report if it is
# still open or runs a day of the new month.
autosave=$data/vorna/Data/Autosave.sav
end=$((SECONDS + 90))
until [[ -s $autosave ]]; do
  ((SECONDS < end)) || { echo "FAIL: no autosave after 90 s of Returns" >&2; kill $pid; exit 1; }
  press Return
  sleep 0.2
done
sleep 0.5
press Return
sleep 0.5
quitgame
SCRIPT

start=$SECONDS
mkdir -p "$work/screen"
timeout 150 xvfb-run -a -s "-screen 0 800x600x24 -fbdir $work/screen" bash "$work/run.sh" "$vorna" "$work/data" "$work/screen" "$(dirname "$0")/game_driver.sh" \
  2> "$work/log"
rc=$?
if ((rc != 0)); then
  cat "$work/log" >&2
  echo "FAIL: the game ended with status $rc" >&2
  exit 1
fi
[[ -s $work/data/vorna/Data/Autosave.sav ]] || { echo "FAIL: no month end: no autosave" >&2; exit 1; }
echo "vorna: start, a month and quit in $((SECONDS - start)) s"
