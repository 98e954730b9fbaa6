#!/usr/bin/env bash
# Renders the app's pictures from their SVG sources and writes the manifest.
#
#   scripts/render-images.sh            redraw the SVG sources, then render
#   scripts/render-images.sh --no-draw  render the SVG sources as they stand
#   scripts/render-images.sh --sheet    also redraw docs/images-contact-sheet.png
#
# Sources live under assets/images-src/, mirroring the resource root app/:
# assets/images-src/Imagenes/navbar.svg becomes app/Imagenes/navbar.png and
# assets/images-src/Imagenes/background.jpg.svg becomes app/Imagenes/background.jpg.
# Each picture is rendered at the size its SVG declares (one pixel per content
# unit). app/Imagenes/manifest.tsv lists every picture as "path<TAB>width<TAB>height"
# with the path relative to app/, sorted. Needs rsvg-convert (librsvg2-bin) and
# ImageMagick (convert, identify); the generated files are committed, so builds
# need neither.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="$root/assets/images-src"
out="$root/app"
manifest="$out/Imagenes/manifest.tsv"

draw=1
sheet=0
for arg in "$@"; do
    case "$arg" in
        --no-draw) draw=0 ;;
        --sheet) sheet=1 ;;
        *) echo "usage: $0 [--no-draw] [--sheet]" >&2; exit 2 ;;
    esac
done

if ((draw)); then
    python3 -B "$src/tools/draw_images.py"
fi

for tool in rsvg-convert convert identify; do
    command -v "$tool" >/dev/null || { echo "render-images: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Words inside the pictures are set in the app's own Ubuntu fonts, whatever
# fonts the machine has installed.
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$root/assets/fonts</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
EOF
export FONTCONFIG_FILE="$work/fonts.conf"

: >"$work/manifest"
: >"$work/rendered"
count=0
while IFS= read -r svg; do
    rel="${svg#"$src"/}"
    rel="${rel%.svg}"
    case "$rel" in
        *.jpg) target="$out/$rel" ;;
        *) target="$out/$rel.png" ;;
    esac
    mkdir -p "$(dirname "$target")"
    if [[ "$target" == *.jpg ]]; then
        rsvg-convert "$svg" -o "$work/frame.png"
        convert "$work/frame.png" -background white -flatten -strip -quality 90 "$target"
    else
        rsvg-convert "$svg" -o "$work/frame.png"
        # Stripped of ancillary chunks so a re-render is byte-identical.
        convert "$work/frame.png" -strip -define png:compression-level=9 "PNG32:$target"
    fi
    read -r width height < <(identify -format '%w %h\n' "$target")
    printf '%s\t%s\t%s\n' "${target#"$out"/}" "$width" "$height" >>"$work/manifest"
    printf '%s\n' "$target" >>"$work/rendered"
    count=$((count + 1))
done < <(find "$src" -name '*.svg' -not -path "$src/tools/*" | LC_ALL=C sort)

# Pictures whose source is gone leave the folders with it.
while IFS= read -r old; do
    grep -qxF "$old" "$work/rendered" || { rm -f "$old"; echo "removed ${old#"$out"/}"; }
done < <(find "$out/Imagenes" "$out/Calendario/Imagenes" -type f \( -name '*.png' -o -name '*.jpg' \) | LC_ALL=C sort)

LC_ALL=C sort "$work/manifest" >"$manifest"
echo "render-images: $count pictures, manifest $(realpath --relative-to="$root" "$manifest")"

if ((sheet)); then
    # Every picture on a light and on a dark ground, to look the set over.
    mapfile -t pictures < <(cut -f1 "$manifest" | sed "s|^|$out/|")
    font="$root/assets/fonts/Ubuntu_400Regular.ttf"
    montage -font "$font" -pointsize 10 -label '%t' "${pictures[@]}" -geometry 96x96+5+5 -tile 18x \
        -background '#F3F2F1' -fill '#333333' "$work/light.png"
    montage -font "$font" -pointsize 10 -label '%t' "${pictures[@]}" -geometry 96x96+5+5 -tile 18x \
        -background '#2B2B2B' -fill '#EEEEEE' "$work/dark.png"
    mkdir -p "$root/docs"
    convert "$work/light.png" "$work/dark.png" -append -strip -colors 256 "PNG8:$root/docs/images-contact-sheet.png"
    echo "render-images: contact sheet docs/images-contact-sheet.png"
fi
