#!/usr/bin/env bash
# Plays the walkthrough script through the headless player and writes a
# screenshot at the end of each of its steps into DIR (NN_step_name.png),
# and, when ImageMagick's montage is there, all of them on DIR/contact.png.
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi
out=$1
cd "$(dirname "$0")/.."
script=tests/game/data/walkthrough.script
cmake --preset release >/dev/null
cmake --build --preset release --target housecrash-headless >/dev/null
mkdir -p "$out"

# "# at FRAME: NAME" marks the end of a step.
shots=()
last=0
n=0
while read -r frame name; do
  n=$((n + 1))
  file=$(printf '%s/%02d_%s.png' "$out" "$n" "${name// /_}")
  shots+=(--shot "$frame:$file")
  last=$frame
done < <(sed -n 's/^# at \([0-9]*\): \(.*\)$/\1 \2/p' "$script")
if [[ $n -eq 0 ]]; then
  echo "$script has no steps" >&2
  exit 1
fi

./build/release/src/players/headless/housecrash-headless --frames "$last" --script "$script" \
  "${shots[@]}"
echo "$n screenshots in $out"

if command -v montage >/dev/null; then
  # Each picture labelled with its file's name (the step).
  montage -font DejaVu-Sans -pointsize 14 -label '%t' "$out"/[0-9][0-9]_*.png -tile 4x \
    -geometry 320x240+4+4 "$out/contact.png"
  echo "contact sheet: $out/contact.png"
fi
