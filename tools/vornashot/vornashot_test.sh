#!/usr/bin/env bash
# vornashot's checks: the start window, the main window, a built feature window with a click and a
# hover, the status window with its save panel and with the story, the high-score window, the
# workers, bank and contracts windows (an offer picked from the list), the horse stable with the
# race window it opens, the land window with the sowing and harvest windows it opens, two years of
# the charts window, and a wage question with the event popup behind it give 800 x 600 pictures
# that differ; an unknown window or control is a usage error.
set -euo pipefail
shot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The nine settings lines: animations, music and sound effects off.
printf 'False\r\nFalse\r\n50\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n' > "$work/Asetukset.dat"
game=(--data "$work" --name Testi --difficulty 1 --goal 0)

size() { od -An -tu4 --endian=big -j 16 -N 8 "$1" | awk '{print $1 "x" $2}'; } # from the PNG header

draw() { # draw NAME OPTIONS...: the picture $work/NAME.png
    local name=$1
    shift
    "$shot" "$@" --out "$work/$name.png" > "$work/$name.out" 2> "$work/$name.err" || fail "$name exited $?: $(cat "$work/$name.err")"
    [[ $(size "$work/$name.png") == 800x600 ]] || fail "$name is $(size "$work/$name.png")"
}

draw alku "${game[@]}" --window Alku
draw vorna "${game[@]}" --days 2 --window Vorna
draw tuotteet "${game[@]}" --act 0:sell:Maito --window Tuotteet --click Picture2 --hover Command2
grep -q '^info: Maito' "$work/tuotteet.out" || fail "the act's line is missing"
draw tilanne "${game[@]}" --window Tilanne --click Command1
grep -qx 'notice: Tilanne tallennettu' "$work/tilanne.err" && fail "a notice that no action made"
draw tarina "${game[@]}" --answers yes --window Tilanne --click Command4
grep -qx 'notice: Haluatko varmasti siirtyä eläkkeelle?' "$work/tarina.err" || fail "no retirement question"
draw topten "${game[@]}" --window Topten
draw eläimet "${game[@]}" --act 0:buy-animal:Kana:2 --window Eläimet --click Image4 --hover Image4
grep -qx 'herd: Kana 2' "$work/eläimet.out" || fail "the hens were not bought: $(cat "$work/eläimet.out")"
draw nylky "${game[@]}" --act 0:hire:Nahkuri --window Eläimet --click NahkuriKuva
grep -q 'hidden or disabled' "$work/nylky.err" && fail "the tanner's picture cannot be clicked"
draw rakennukset "${game[@]}" --act 0:build:Navetta --window Rakennukset --click Picture1 --hover määräplus
grep -qx 'status: 7päivää' "$work/rakennukset.out" || fail "the order's line is missing"
draw tarvikkeet "${game[@]}" --window Tarvikkeet --click Command3
land=(--data "$work" --name kuusipuro --difficulty 1 --goal 0 --stars no --act 0:buy-land:Pelto:10)
draw pellot "${land[@]}" --window Pellot --click Image2 --hover Image2
draw kylvö "${land[@]}" --window Kylvö --click Picture2 --click plus --click Command3
grep -q "Pellot's Image4 is hidden" "$work/kylvö.err" || fail "the sowing picture is on offer in play"
draw nosto "${land[@]}" --window Nosto
draw työvoima "${game[@]}" --act 0:hire:Siivooja --window Työvoima --hover Command1
grep -q '^workers: Siivooja / .* / Työntekijöitä 1 /' "$work/työvoima.out" || fail "the hire's line is missing"
draw käyrät "${game[@]}" --days 730 --act 730:chart:Rahatila --window Käyrät --click Command6
points=$(grep '^points:' "$work/käyrät.out" | wc -w)
[[ $points == 26 ]] || fail "two years of cash are not 25 points: $(grep '^points:' "$work/käyrät.out")"
draw hevostalli "${game[@]}" --window Hevostalli --click Command3 --hover Command2
printf 'Ravuri %s\r\n' 1 2 3 4 5 6 7 8 9 10 11 12 > "$work/RaviHevoset.txt"
draw ravit "${game[@]}" --window Ravit --click Command10 --click 'RaviNimi(0)' --click Command4
grep -q '^box: HUOM! Tämä vornan versio' "$work/ravit.err" || fail "the race button's notice is missing"
grep -q 'Sinulta puuttuu Trio' "$work/ravit.err" || fail "an incomplete Trio was accepted"
draw pankki "${game[@]}" --act 0:loan:3000:24 --window Pankki --click vaku --click VakuutusPalo
grep -qx 'info: Pankki lainasi sinulle juuri 3000 rahaa.' "$work/pankki.out" || fail "no loan line"
draw sopimukset "${game[@]}" --window Sopimukset --click Command5 --click Command6
# A request for manure comes in on day 40 of this farm; the list's first row is its offer.
offer=(--data "$work" --name Testi --difficulty 0 --goal 0 --stars no --days 40 --act 0:buy-animal:Emakko:3
       --act 0:buy-animal:Kana:3 --act 0:hire:Metsuri --act 0:hire:Metsuri --act 0:buy-feed)
draw tarjous "${offer[@]}" --window Sopimukset --click Command5 --click Sopimuksia
# The forester's wage talk on day 48, the last message of the run, stays open over the main window.
talk=(--data "$work" --name Testi --difficulty 1 --goal 0 --stars no --days 48 --answers yes --act 0:hire:Metsuri)
draw viesti "${talk[@]}" --window Message
grep -q '^notice: .*Suostutko uuteen sopimukseen?$' "$work/viesti.err" || fail "no wage question"
draw ponnahdus "${talk[@]}" --window ikkuna
all="alku vorna tuotteet tilanne tarina topten eläimet nylky rakennukset tarvikkeet työvoima pellot kylvö nosto hevostalli ravit pankki sopimukset tarjous viesti ponnahdus käyrät"
for a in $all; do
    for b in $all; do
        [[ $a < $b ]] && cmp -s "$work/$a.png" "$work/$b.png" && fail "$a and $b are the same picture"
    done
done

set +e
"$shot" "${game[@]}" --window Olematon --out "$work/x.png" 2> /dev/null
[[ $? == 2 ]] || fail "an unknown window is no usage error"
"$shot" "${game[@]}" --window Tuotteet --click Olematon --out "$work/x.png" 2> /dev/null
[[ $? == 2 ]] || fail "an unknown control is no usage error"
set -e
[[ ! -e $work/x.png ]] || fail "a picture was written after a usage error"
echo "vornashot: all checks passed"
