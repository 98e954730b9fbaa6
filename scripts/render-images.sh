#!/usr/bin/env bash
# Renders the app's pictures from their SVG sources and writes the manifest.
#
#   scripts/render-images.sh            redraw the SVG sources, then render
#   scripts/render-images.sh --no-draw  render the SVG sources as they stand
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

if [[ "${1:-}" != "--no-draw" ]]; then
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
