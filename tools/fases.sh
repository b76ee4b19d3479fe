# shellcheck shell=bash
# Sourced by the long scripts (tools/pruebas.sh, tools/sanitizadores.sh):
# `fase NAME COMMAND...` runs the command as one phase and notes its
# wall-clock seconds, the CPU seconds of its processes (user + system: on a
# shared machine the steadier figure) and the load average when it ended. The
# script that sources this first prints the table of every phase when it
# exits, also after a failure; a script it calls adds its phases to that table.

if [[ -z ${QUINTARA_TIEMPOS:-} ]]; then
  QUINTARA_TIEMPOS=$(mktemp -t quintara-tiempos.XXXXXX)
  export QUINTARA_TIEMPOS
  trap 'resumen_de_fases; rm -f "$QUINTARA_TIEMPOS"' EXIT
fi

# CPU ticks of this shell's finished children (cutime + cstime).
_ticks_hijos() { awk '{ print $16 + $17 }' "/proc/$$/stat"; }

fase() {
  local nombre=$1 inicio=$SECONDS antes estado=0
  shift
  antes=$(_ticks_hijos)
  "$@" || estado=$?
  printf '%s\t%d\t%d\t%d\t%s\n' "$nombre" $((SECONDS - inicio)) $(($(_ticks_hijos) - antes)) \
    "$estado" "$(cut -d' ' -f1 /proc/loadavg)" >>"$QUINTARA_TIEMPOS"
  return "$estado"
}

resumen_de_fases() {
  [[ -s $QUINTARA_TIEMPOS ]] || return 0
  echo
  echo "Time of each phase (wall clock; CPU: user + system of its processes; load: 1-minute average at its end):"
  awk -F'\t' -v hz="$(getconf CLK_TCK)" '
    { printf "  %-34s %6d s  %7.0f s CPU  load %5s%s\n", $1, $2, $3 / hz, $5, ($4 != 0 ? "  FAILED" : "")
      pared += $2; cpu += $3 }
    END { printf "  %-34s %6d s  %7.0f s CPU  (%d min %02d s)\n", "all", pared, cpu / hz,
                 int(pared / 60), pared % 60 }' "$QUINTARA_TIEMPOS"
}
