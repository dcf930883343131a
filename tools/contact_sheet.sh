#!/usr/bin/env bash
# A contact sheet of the game: one screenshot of every level's first stage as it offers its items, labelled
# with the level, tiled into one PNG, so that forty levels can be seen to be forty different scenes (and a
# misplaced prop or a character off screen is found without playing). Normal levels first, then the premium
# levels. One headless run of the game plays them all.
#
#   bash tools/contact_sheet.sh                        # build/contact_sheet.png at 540x960 a shot
#   bash tools/contact_sheet.sh sheet.png 1536x2048    # another file, another screen shape
#
# Uses the debug build's quarn (QUARN=... for another) and ImageMagick's montage (tools/setup.sh installs it).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$here/build/contact_sheet.png}"
size="${2:-540x960}"
quarn="${QUARN:-$here/build/debug/quarn}"
content="${CONTENT:-$here/content}"
if [ ! -x "$quarn" ]; then
  echo "contact_sheet: no quarn at $quarn (build it: cmake --preset debug && cmake --build --preset debug)" >&2
  exit 2
fi
command -v montage >/dev/null || { echo "contact_sheet: montage is missing (bash tools/setup.sh)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shots"
numbers() { ls "$content/$1" 2>/dev/null | sed -n 's/^Level\([0-9]\+\)\.json$/\1/p' | sort -n; }

# A returning player, so that the game starts at home; the introductions are skipped (as after a restart), so
# that each shot shows the level itself.
"$quarn" save set Tutorial_Done_Key 1 --data-dir "$work/data" >/dev/null
{
  echo "wait 1"
  first=1
  for n in $(numbers LevelNormal); do
    echo "set GameManager.isFailRestartLevel true"
    echo "set GameManager.levelDataNormal.Current $((n - 1))"
    if [ $first = 1 ]; then echo "call Menu OnPlayButtonClick"; first=0; else echo "call GamePlayController StartCurrentLevel"; fi
    echo "wait until active /Canvas/ChooseStagePopup 60"
    echo "wait 1"
    printf 'screenshot %s/shots/Level%02d.png\n' "$work" "$n"
    echo "call ChooseStagePopup OnClose"
  done
  for id in $(numbers LevelPremium); do
    echo "set GameManager.isFailRestartLevel true"
    echo "call GamePlayController SelectLevelPremium $id"
    echo "wait until active /Canvas/ChooseStagePopup 60"
    echo "wait 1"
    printf 'screenshot %s/shots/Premium%02d.png\n' "$work" "$id"
    echo "call ChooseStagePopup OnClose"
  done
} >"$work/sheet.qs"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$quarn" --headless --content "$content" --data-dir "$work/data" --size "$size" --script "$work/sheet.qs"

shots=("$work"/shots/*.png)
mkdir -p "$(dirname "$out")"
montage -label '%t' "${shots[@]}" -font DejaVu-Sans-Bold -pointsize 18 -tile 8x -geometry 270x480+6+6 \
  -background '#2b2140' -fill white "$out"
echo "contact_sheet: ${#shots[@]} levels in $out"
