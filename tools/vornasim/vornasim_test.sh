#!/usr/bin/env bash
# vornasim's checks: the player's actions and their usage errors; ten years on each difficulty
# without an error report, the same run twice writes the same save, and every month's autosave
# loads as day 1 of the new month with no second month end on the next day.
set -euo pipefail
sim=$1
key=$2 # the save signature's key, for saves made by hand
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

settings() { # the nine settings lines, autosave on, sound effects off
    printf 'False\r\nFalse\r\n50\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n' > "$1/Asetukset.dat"
}

# Actions: selling milk or looking at the charts on a fresh game changes nothing and shows what the
# window shows; a save made before ten days and opened after them brings the first day back.
dir=$work/toimet
mkdir -p "$dir"
settings "$dir"
uusi=(--data "$dir" --name Testi --difficulty 1 --goal 0)
"$sim" "${uusi[@]}" --save Ilman > /dev/null 2> "$dir/err" || fail "plain new game"
"$sim" "${uusi[@]}" --act 0:sell:Maito --save Myyty > "$dir/out" 2> "$dir/err" || fail "sell:Maito exited $?"
cmp -s "$dir/Ilman.sav" "$dir/Myyty.sav" || fail "sell:Maito on a fresh game changed the game"
grep -qx 'info: Maito / .* / x Tuotteita : 0 / Yhteensä : 0' "$dir/out" || fail "no info box line: $(cat "$dir/out")"
"$sim" "${uusi[@]}" --act 0:chart:Rahatila --act 0:products:gross --save Katsottu > "$dir/out" 2> "$dir/err" \
    || fail "chart:Rahatila exited $?"
cmp -s "$dir/Ilman.sav" "$dir/Katsottu.sav" || fail "the charts on a fresh game changed the game"
grep -qx 'points: 549:3,28571428571428' "$dir/out" || fail "no one-item cash chart: $(cat "$dir/out")"
"$sim" "${uusi[@]}" --days 10 --act 0:save:Eka --act 10:open:Eka > "$dir/out" 2> "$dir/err" || fail "save and open"
[[ $(tail -n 2 "$dir/out" | head -n 1) == "date 1.6.1980" ]] || fail "open after ten days: $(cat "$dir/out")"
grep -qx 'notice: Tilanne avattu onnistuneesti' "$dir/out" || fail "no notice of the open"

# A barn place ordered on the first day is built by the days and stays in the save.
"$sim" "${uusi[@]}" --act 0:build:Navetta --days 60 --save Navetta > "$dir/out" 2> "$dir/err" || fail "build:Navetta"
grep -qx 'sizes: Navetta 6 / Siilo 100 / Varasto 100' "$dir/out" || fail "no capacity line: $(cat "$dir/out")"
grep -qx 'info: Navetta / määrä 1 / Hinta : 2000 / Rakennus : 7 päivää' "$dir/out" || fail "no order line"
grep -qx 'Navettasi laajennustyö on nyt valmis!' "$dir/out" || fail "the barn was not finished"
"$sim" --data "$dir" --load Navetta --act 0:build:Siilo:50 > "$dir/out" 2> "$dir/err" || fail "build after the load"
grep -qx 'sizes: Navetta 7 / Siilo 100 / Varasto 100' "$dir/out" || fail "the save's barn: $(cat "$dir/out")"
grep -qx 'status: 30päivää' "$dir/out" || fail "no silo order: $(cat "$dir/out")"

# Land: ten hectares of field bought at the start of a new game without the star system (on the
# secret name's cash) grow grain through the year, with no error report.
dir=$work/pelto
mkdir -p "$dir"
settings "$dir"
"$sim" --data "$dir" --name kuusipuro --difficulty 1 --goal 0 --stars no --days 365 \
    --act 0:buy-land:Pelto:10 --act 365:sell:Vilja > "$dir/out" 2> "$dir/err" || fail "buy-land:Pelto:10 exited $?"
grep -q '^areas: Metsä 0 / Pelto 10 / ' "$dir/out" || fail "no field bought: $(cat "$dir/out")"
grep -q '^info: Vilja / .* / x Tuotteita : [1-9]' "$dir/out" || fail "the field grew no grain: $(grep info "$dir/out")"
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --act 0:buy-land:Pelto:1 > "$dir/out" 2> "$dir/err"
grep -q '^unavailable: buy-land: the star system is on' "$dir/out" || fail "the land button's star lock"

# The end of a game: retiring answered no goes on; answered yes tells the story, ranks the game
# into the free list of a fresh folder and ends the days. A new game inside the game starts over
# on 1.6.1980 with the easy start's cash.
dir=$work/loppu
mkdir -p "$dir"
settings "$dir"
uusi=(--data "$dir" --name Testi --difficulty 1 --goal 0 --days 10 --act 5:retire)
"$sim" "${uusi[@]}" --answers no > "$dir/out" 2> "$dir/err" || fail "retire answered no exited $?"
! grep -q '^story: \|^rank ' "$dir/out" || fail "retire answered no ended the game"
[[ $(tail -n 2 "$dir/out" | head -n 1) == "date 11.6.1980" ]] || fail "retire answered no stopped the days"
"$sim" "${uusi[@]}" --answers yes > "$dir/out" 2> "$dir/err" || fail "retire answered yes exited $?"
grep -qx 'story:        Loppu.......' "$dir/out" || fail "no story: $(cat "$dir/out")"
grep -qx 'rank Topten 1' "$dir/out" || fail "not first on a fresh list: $(cat "$dir/out")"
[[ $(tail -n 2 "$dir/out" | head -n 1) == "date 6.6.1980" ]] || fail "the days went on after the story"
[[ -s "$dir/Topten.dat" ]] || fail "the free list was not written"
"$sim" --data "$dir" --name Testi --difficulty 2 --goal 1 --days 100 --act 100:new-game:Toinen:0:0 --save Toinen \
    > "$dir/out" 2> "$dir/err" || fail "new-game exited $?"
[[ $(tail -n 2 "$dir/out") == $'date 1.6.1980\ncash 15000' ]] || fail "new-game: $(tail -n 2 "$dir/out")"

# After the story only the status window acts: its save panel stays shut and no trade is made. A
# next game whose name is refused stops the run, leaving no save.
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 5 --answers yes --act 5:retire \
    --act 5:save:Jälkeen --act 5:sell:Maito --save Lopussa > "$dir/out" 2> "$dir/err" || fail "acts after the story exited $?"
grep -qx 'unavailable: save: the game has ended: the save panel does not open' "$dir/out" || fail "saved after the story"
grep -q '^unavailable: sell: the game has ended' "$dir/out" || fail "traded after the story"
[[ ! -e "$dir/Jälkeen.sav" && ! -e "$dir/Lopussa.sav" ]] || fail "a save after the story"
grep -qx 'unavailable: --save: the game has ended: the save panel does not open' "$dir/out" || fail "--save after the story"
rc=0
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 10 --act 5:new-game:☃:0:0 --save Kielletty \
    > "$dir/out" 2> "$dir/err" || rc=$?
[[ $rc == 3 ]] || fail "a refused next game exited $rc, not 3"
grep -q '^unavailable: new-game: the next game could not be started' "$dir/out" || fail "no unavailable line"
[[ ! -e "$dir/Kielletty.sav" ]] || fail "a refused next game was saved"

# The player's lists are kept: nine good records and one value that is no number take no game and
# stay byte for byte; a folder in the list's place is named, and the player gives up after a few
# tries. A link planted at the last save name's temporary file is not followed.
dir=$work/listat
mkdir -p "$dir"
settings "$dir"
python3 -c 'import sys
rivit = ["Testi"] * 10 + ["500", "450", "x400", "350", "300", "250", "200", "150", "100", "50"]
sys.stdout.buffer.write(b"".join(bytes((c + 3) & 255 for c in r.encode()) + b"\r\n" for r in rivit))' > "$dir/Topten.dat"
cp "$dir/Topten.dat" "$work/Topten.alku"
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 30 --answers yes --act 30:retire \
    > "$dir/out" 2> "$dir/err" || fail "retire on a damaged list exited $?"
grep -qx 'rank Topten none' "$dir/out" || fail "a damaged list took the game: $(grep '^rank' "$dir/out")"
grep -qx 'notice: Harmi, et päässyt Topten listalle' "$dir/out" || fail "no notice of no place"
cmp -s "$work/Topten.alku" "$dir/Topten.dat" || fail "the damaged list was written over"
rm "$dir/Topten.dat"
mkdir "$dir/Topten.dat"
timeout 60 "$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 5 --answers yes --act 5:retire \
    > "$dir/out" 2> "$dir/err" || fail "a folder in the list's place exited $?"
[[ $(grep -c "^notice: Ennätyslistaa ei voitu tallentaa, sillä tiedoston .*/Topten.dat paikalla on kansio" "$dir/out") == 4 ]] \
    || fail "the folder in the list's place: $(grep -c Ennätyslistaa "$dir/out") questions"
echo "ei pelin tiedosto" > "$work/muualla"
ln -s "$work/muualla" "$dir/Savetus.dat.tmp"
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --save Linkki > /dev/null 2> "$dir/err" || fail "save beside a link"
[[ $(cat "$work/muualla") == "ei pelin tiedosto" ]] || fail "the save wrote through a link"
[[ -f "$dir/Savetus.dat" && ! -L "$dir/Savetus.dat" ]] || fail "Savetus.dat is no file of its own"

# The ten-year goal: told on every day step of 1990 (30 a month), never from 1991 on, and the game
# goes on; retiring then tells the story and ranks the game into the ten-year list.
dir=$work/kymmenen
mkdir -p "$dir"
settings "$dir"
uusi=(--data "$dir" --name Testi --difficulty 1 --goal 2)
kymmenen='notice: 10 vuotta on kulunut, kun aloitit tilasi pitämisen. Olet päässyt nyt tavoitteeseen.'
"$sim" "${uusi[@]}" --days 3900 > "$dir/out" 2> "$dir/err" || fail "goal 2 exited $?"
[[ $(grep -cx "$kymmenen" "$dir/out") == 360 ]] || fail "goal 2: told $(grep -cx "$kymmenen" "$dir/out") times"
! grep -q '^story: \|^rank ' "$dir/out" || fail "goal 2: the ten years ended the game"
[[ $(tail -n 2 "$dir/out" | head -n 1) == "date 1.4.1991" ]] || fail "goal 2: $(tail -n 2 "$dir/out")"
"$sim" "${uusi[@]}" --days 3700 --answers yes --act 3700:retire > "$dir/out" 2> "$dir/err" || fail "retire exited $?"
grep -qx 'story:    eläkkeelle vuonna 1990. Tavoitteenasi oli ' "$dir/out" || fail "goal 2: no story"
grep -qx 'rank Top10v 1' "$dir/out" || fail "goal 2: not first on a fresh list"
[[ -s "$dir/Top10v.dat" ]] || fail "goal 2: the list was not written"

# Workers: a bookkeeper hired on the first day, ten years with every question answered no, then
# yes, without an error report. Cleaners negotiate: a no ends in resignations, a yes in a raise.
dir=$work/työvoima
mkdir -p "$dir"
settings "$dir"
uusi=(--data "$dir" --name Testi --difficulty 1 --goal 0 --days 3650)
declare -A tulos=([no]='^Siivooja otti lopputilin$' [yes]='^Siivooja sai palkankorotuksen$')
for a in no yes; do
    "$sim" "${uusi[@]}" --act 0:hire:Kirjanpitäjä --act 3650:chart:Netto --answers $a > "$dir/out" 2> "$dir/err" \
        || fail "hire:Kirjanpitäjä with --answers $a exited $?"
    grep -q '^workers: Kirjanpitäjä / .* / Työntekijöitä 1 /' "$dir/out" || fail "no workers line: $(head -n 3 "$dir/out")"
    [[ $(grep "^points:" "$dir/out" | wc -w) == 122 ]] || fail "the 121 month ends of 3650 days are not 121 points"
    "$sim" "${uusi[@]}" --act 0:hire:Siivooja --act 0:hire:Siivooja --answers $a > "$dir/out" 2> "$dir/err" \
        || fail "cleaners with --answers $a exited $?"
    grep -q 'Palkkaneuvottelu :' "$dir/out" || fail "--answers $a: no wage talks in ten years"
    grep -q "${tulos[$a]}" "$dir/out" || fail "--answers $a: no line ${tulos[$a]}"
done

# The bank: a loan taken on day 0 runs through thirteen month ends with no error report; the save
# holds it, so the loaded game refuses a second loan until the first is repaid.
dir=$work/pankki
mkdir -p "$dir"
settings "$dir"
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --act 0:loan:5000:12 --days 400 --save Laina \
    > "$dir/out" 2> "$dir/err" || fail "loan run exited $?: $(cat "$dir/err")"
grep -qx 'info: Pankki lainasi sinulle juuri 5000 rahaa.' "$dir/out" || fail "no loan: $(cat "$dir/out")"
"$sim" --data "$dir" --load Laina --act 0:loan:100:6 --act 0:repay --act 0:loan:100:6 > "$dir/out" 2> "$dir/err" \
    || fail "loaded loan exited $?"
grep -qx 'notice: Sinulla on rästissä edellisiä velkoja, huolehdi ne ensin pois.' "$dir/out" || fail "the loan was not saved"
grep -qx 'info: Pankki lainasi sinulle juuri 100 rahaa.' "$dir/out" || fail "no new loan after repaying"

# A bad --act is a usage error that names it and touches no file.
dir=$work/virheet
mkdir -p "$dir"
settings "$dir"
for act in 0:sel:Maito 0:sell 0:sell:Maitoo 0:autosell:Maito:all 11:save:Eka x:save:Eka 0:build:Lato \
    0:build:Navetta:10:1 0:production-rate:Saha:75 0:buy-item:traktori; do
    set +e
    "$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 10 --act 0:save:A --act "$act" \
        --save B > /dev/null 2> "$dir/../err"
    rc=$?
    set -e
    [[ $rc == 2 ]] || fail "--act $act exited $rc, not 2"
    grep -qF -- "--act $act:" "$dir/../err" || fail "--act $act: the error does not name it"
    [[ $(ls "$dir") == Asetukset.dat ]] || fail "--act $act touched a file"
done

# The head counts of a save (entries 11 to 34, character codes shifted by 3), one a line.
counts() { python3 -c 'import sys; r=open(sys.argv[1],"rb").read().split(b"\r\n"); [print(bytes((c-3)&255 for c in l).decode().strip()) for l in r[10:34]]' "$1"; }

for d in 0 1 2; do
    for run in a b; do
        dir=$work/$d$run
        mkdir -p "$dir"
        settings "$dir"
        "$sim" --data "$dir" --name Testi --difficulty $d --goal $d --act 0:buy-animal:Lehmä:1 --days 3650 \
            --save Loppu > "$dir/out" 2> "$dir/err" || fail "difficulty $d run $run exited $?"
    done
    grep -qx 'herd: Lehmä 1' "$work/${d}a/out" || fail "difficulty $d: the cow was not bought"
    counts "$work/${d}a/Loppu.sav" | grep -q -- '-' && fail "difficulty $d: a negative head count"
    cmp -s "$work/${d}a/Loppu.sav" "$work/${d}b/Loppu.sav" || fail "difficulty $d: saves differ"
    cmp -s "$work/${d}a/Loppu.fxf" "$work/${d}b/Loppu.fxf" || fail "difficulty $d: signatures differ"
    cmp -s "$work/${d}a/out" "$work/${d}b/out" || fail "difficulty $d: event lines differ"
    [[ $(tail -n 2 "$work/${d}a/out" | head -n 1) == "date 21.7.1990" ]] || fail "difficulty $d: wrong date"
    ! grep -q '^story:\|^rank ' "$work/${d}a/out" || fail "difficulty $d: the game ended"
    [[ -s "$work/${d}a/Autosave.sav" ]] || fail "difficulty $d: no autosave"
done

# A save whose year entry does not read, continued with "go on": the game plays past its month end,
# and the autosave it writes over the good one loads without a report.
dir=$work/jatko
mkdir -p "$dir"
settings "$dir"
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 40 > /dev/null 2> "$dir/err" || fail "the good game"
forge() { # forge SAVE NAME LINE:TEXT...: the save with the lines (from 0) replaced, signed as NAME
    python3 - "$key" "$@" <<'PY'
import sys, zlib
avain, sav, kohde = sys.argv[1].encode(), sys.argv[2], sys.argv[3]
rivit = open(sav, "rb").read().split(b"\r\n")
for muutos in sys.argv[4:]:
    rivi, teksti = muutos.split(":", 1)
    rivit[int(rivi)] = bytes(c + 3 for c in teksti.encode())
tavut = b"\r\n".join(rivit)
open(kohde + ".sav", "wb").write(tavut)
heksa = b"%X" % zlib.crc32(tavut)
open(kohde + ".fxf", "wb").write(bytes(c ^ avain[(i + 1) % 6] for i, c in enumerate(heksa)) + b"\r\n")
PY
}
forge "$dir/Autosave.sav" "$dir/Vuosi" 8:19x80 # entry 9, the year
cp "$dir/Autosave.sav" "$work/Autosave.hyvä"
rc=0
"$sim" --data "$dir" --load Vuosi --answers yes --days 30 > "$dir/out" 2> "$dir/err" || rc=$?
[[ $rc == 1 ]] || fail "going on over the year exited $rc, not 1 (the year's report)"
[[ $(grep -c 'vikanro' "$dir/err") == 1 ]] || fail "going on over the year: $(grep vikanro "$dir/err")"
! grep -q 'notice: Tilannetta' "$dir/out" || fail "a save refused: $(grep 'notice: Tilannetta' "$dir/out")"
cmp -s "$work/Autosave.hyvä" "$dir/Autosave.sav" && fail "no month end after the bad year"
"$sim" --data "$dir" --load Autosave > "$dir/out" 2> "$dir/err" || fail "the autosave after going on exited $?"
! grep -q 'vikanro' "$dir/err" || fail "the autosave after going on: $(cat "$dir/err")"

# A save whose month and year both do not read, continued with "go on": the date starts no earlier
# than the game's first day, 1.6.1980, so the autosave of the month end is of July 1980.
forge "$work/Autosave.hyvä" "$dir/Kausi" 7:13 8:19x80 # entries 8 and 9
rc=0
"$sim" --data "$dir" --load Kausi --answers yes --days 40 > "$dir/out" 2> "$dir/err" || rc=$?
[[ $rc == 1 ]] || fail "going on over the month and year exited $rc, not 1 (their reports)"
[[ $(grep -c 'vikanro' "$dir/err") == 2 ]] || fail "going on over the month and year: $(grep vikanro "$dir/err")"
pvm=$("$sim" --data "$dir" --load Autosave 2> "$dir/err" | tail -n 2 | head -n 1) || fail "the autosave after the month and year"
[[ $pvm == "date 1.7.1980" ]] || fail "the autosave after going on over the month and year: $pvm, not date 1.7.1980"

# The settings: nine good lines followed by 70 KB of other bytes are read (the autosave on, so the
# month end writes its Autosave) with no notice of a missing file. A folder at the settings file's
# name is named in the report, not told as a missing file.
dir=$work/asetukset
mkdir -p "$dir"
settings "$dir"
printf '%.0s0123456789abcdef' {1..4480} >> "$dir/Asetukset.dat"
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 40 > "$dir/out" 2> "$dir/err" \
    || fail "nine lines and 70 KB more exited $?: $(cat "$dir/err")"
! grep -q '^notice: Vorna ei löytänyt' "$dir/out" || fail "a long settings file told as missing"
[[ -s "$dir/Autosave.sav" ]] || fail "a long settings file: no autosave"
rm -r "$dir/Asetukset.dat" "$dir/Autosave.sav" "$dir/Autosave.fxf"
mkdir "$dir/Asetukset.dat"
rc=0
"$sim" --data "$dir" --name Testi --difficulty 1 --goal 0 --days 40 > "$dir/out" 2> "$dir/err" || rc=$?
[[ $rc == 1 ]] || fail "a folder at the settings file's name exited $rc, not 1 (its report)"
grep -q 'vikanro.75 .*Tiedoston .*/Asetukset.dat paikalla on kansio' "$dir/err" \
    || fail "the folder at the settings file's name: $(grep vikanro "$dir/err")"
[[ $(grep -c 'vikanro' "$dir/err") == 1 ]] || fail "the folder at the settings file's name: $(grep -c vikanro "$dir/err") reports"
! grep -q '^notice: Vorna ei löytänyt' "$dir/out" || fail "a folder at the settings file's name told as missing"
[[ ! -e "$dir/Autosave.sav" ]] || fail "the autosave ran with the settings unread"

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
