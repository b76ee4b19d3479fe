#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks what a desktop
# gets: the files, a valid desktop entry and metainfo, and a launcher that
# starts the game in its data folder from anywhere.
# Usage: tools/verificar-instalacion.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
id=io.github.quintara.Quintara
tmp=$(mktemp -d)
juego=
trap '[ -n "$juego" ] && kill "$juego" 2>/dev/null; rm -rf "$tmp"' EXIT
prefijo=$tmp/usr
cmake --install "$build" --prefix "$prefijo" >/dev/null

falla() { echo "FAIL: $*" >&2; exit 1; }
esperados=(
  bin/quintara libexec/quintara/quintara
  share/quintara/0.bm share/quintara/6.bm share/quintara/letras/A.bmp
  share/quintara/letras/a.bmp share/quintara/letras/Ñ.bmp share/quintara/letras/Espacio.bmp
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
)
for tamano in 16 32 48 64 128 256; do
  esperados+=("share/icons/hicolor/${tamano}x${tamano}/apps/$id.png")
done
for f in "${esperados[@]}"; do [ -e "$prefijo/$f" ] || falla "missing $f"; done
[ -x "$prefijo/bin/quintara" ] || falla "launcher not executable"

desktop-file-validate "$prefijo/share/applications/$id.desktop"
grep -qx "Path=$prefijo/share/quintara" "$prefijo/share/applications/$id.desktop" ||
  falla "desktop entry does not start in the data folder"
appstreamcli validate --no-net "$prefijo/share/metainfo/$id.metainfo.xml" >/dev/null

# Start the installed game from another folder, on a virtual display, and wait
# for its main window.
cd "$tmp"
xvfb-run -a sh -c '
  "$1/bin/quintara" & pid=$!
  if ! timeout 20 xdotool search --sync --onlyvisible --name "^Quintara $2\$" >/dev/null; then
    kill $pid; echo "FAIL: no main window" >&2; exit 1
  fi
  dir=$(readlink /proc/$pid/cwd)
  kill $pid
  [ "$dir" = "$1/share/quintara" ] || { echo "FAIL: started in $dir" >&2; exit 1; }
' sh "$prefijo" "$(sed 's/\./\\./g' "$build/version")"
echo "installed game: ok"
