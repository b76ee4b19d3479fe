#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks what a desktop
# gets: the files, a valid desktop entry and metainfo, and a launcher that
# starts the game in its data folder from anywhere; then builds the Debian
# package and checks its dependencies, its files and lintian's verdict; and
# starts the game through the build tree's launcher the same way.
# Usage: tools/verificar-instalacion.sh BUILD_DIR
set -euo pipefail
# The package's listing names the accented letter files as they are only
# under a UTF-8 locale, which a minimal system may not set.
export LC_ALL=C.UTF-8
build=$(cd "${1:?build folder}" && pwd)
herramientas=$(cd "$(dirname "$0")" && pwd)
id=io.github.quintara.Quintara
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefijo=$tmp/usr
cmake --install "$build" --prefix "$prefijo" >/dev/null

falla() { echo "FAIL: $*" >&2; exit 1; }
esperados=(
  games/quintara libexec/quintara/quintara
  share/quintara/0.bm share/quintara/6.bm share/quintara/letras/A.bmp
  share/quintara/letras/a.bmp share/quintara/letras/Ñ.bmp share/quintara/letras/Espacio.bmp
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  share/doc/quintara/copyright share/doc/quintara/changelog.gz
)
for tamano in 16 32 48 64 128 256; do
  esperados+=("share/icons/hicolor/${tamano}x${tamano}/apps/$id.png")
done
for f in "${esperados[@]}"; do [ -e "$prefijo/$f" ] || falla "missing $f"; done
[ -x "$prefijo/games/quintara" ] || falla "launcher not executable"

entrada=$prefijo/share/applications/$id.desktop
desktop-file-validate "$entrada"
grep -qx "Path=$prefijo/share/quintara" "$entrada" ||
  falla "desktop entry does not start in the data folder"
# The window class a dock ties to this entry; the running game's is compared below.
clase=$(sed -n 's/^StartupWMClass=//p' "$entrada")
[[ -n $clase ]] || falla "the desktop entry has no StartupWMClass"
metainfo=$prefijo/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null
# Screenshots only from an address given to the build: none ships a made-up host.
capturas=$(sed -n 's/^QUINTARA_URL_CAPTURAS:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ -z $capturas ]]; then
  ! grep -q '<screenshot' "$metainfo" || falla "the metainfo lists screenshots with no address given"
  ! grep -qE 'https?://' "$metainfo" || falla "the metainfo names an address: $(grep -E 'https?://' "$metainfo")"
else
  grep -qF "<image>$capturas/principal.png</image>" "$metainfo" ||
    falla "the metainfo's screenshots are not at $capturas"
fi

# The Debian package: the same files under /usr, what a bare system needs to
# run them, and no lintian error.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paquete" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; falla "cpack could not build the Debian package"; }
deb=$(echo "$tmp"/paquete/quintara_*.deb)
[ -f "$deb" ] || falla "no package in $tmp/paquete"
depende=$(dpkg-deb -f "$deb" Depends)
# Qt's widgets, its window-system plugin, the face the windows ask for, and
# Qt's texts in Spanish.
for paquete in libqt6widgets6 qt6-qpa-plugins fonts-comic-neue qt6-translations-l10n; do
  [[ ", $depende," =~ ,\ ${paquete}[\ ,] ]] || falla "the package does not depend on $paquete: $depende"
done
[ "$(dpkg-deb -f "$deb" Package Section)" = $'Package: quintara\nSection: games' ] ||
  falla "package name or section: $(dpkg-deb -f "$deb" Package Section)"
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/contenido"
for f in "${esperados[@]}"; do
  grep -qxF "./usr/$f" "$tmp/contenido" || falla "the package lacks /usr/$f"
done
# Warnings are shown, not failed on: the ones this package has are listed,
# with the reasons they stay, in the README.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>&1 ||
  { cat "$tmp/lintian" >&2; falla "lintian found errors in the package"; }
sed 's/^/lintian: /' "$tmp/lintian"

# Start the game through a launcher from another folder, on a virtual
# display, and check that its main window shows, that it runs in its data
# folder, and that its window class is the one the desktop entry names. X11
# whatever the caller's environment asks for (offscreen shows no window).
# Fails with the game's own output when no window comes.
arrancar() {
  local lanzador=$1 datos=$2 version=$3 clase=$4 pid dir ventana wm_class espera
  espera=$(awk -v f="${QUINTARA_ESPERA:-1}" 'BEGIN { printf "%d", 60 * f + 0.5 }')
  QT_QPA_PLATFORM=xcb "$lanzador" >juego.log 2>&1 &
  pid=$!
  ventana=$(timeout "$espera" xdotool search --sync --onlyvisible --name "^Quintara ${version//./\\.}\$" | head -1)
  if [[ -z $ventana ]]; then
    kill "$pid" 2>/dev/null
    echo "FAIL: $lanzador showed no main window within $espera s; its output:" >&2
    sed 's/^/  /' juego.log >&2
    return 1
  fi
  dir=$(readlink "/proc/$pid/cwd")
  wm_class=$(timeout 10 xprop -id "$ventana" -notype WM_CLASS) || wm_class="(xprop failed: $wm_class)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [ "$dir" = "$datos" ] || { echo "FAIL: $lanzador started the game in $dir, not $datos" >&2; return 1; }
  # WM_CLASS = "instance", "class": docks match the class with StartupWMClass.
  [[ $wm_class == *", \"$clase\"" ]] ||
    { echo "FAIL: $lanzador's window has $wm_class; the desktop entry's StartupWMClass is $clase" >&2; return 1; }
  echo "started through $lanzador: ok, $wm_class"
}
cd "$tmp"
"$herramientas/pantalla-virtual.sh" bash -c "set -e; $(declare -f arrancar)"'
  arrancar "$1/games/quintara" "$1/share/quintara" "$3" "$4"
  arrancar "$2/quintara" "$2/juego" "$3" "$4"
' bash "$prefijo" "$build" "$(cat "$build/version")" "$clase"
echo "installed game, package and build launcher: ok"
