#!/usr/bin/env python3
"""Start-up time of the game against the Qt window with one label and one
button (bench/ventana_vacia.cpp), on a Wayland compositor: from launch to
the compositor mapping the program's first window (sway's "new" window
event), natively (QT_QPA_PLATFORM=wayland) or through XWayland (xcb). Runs
alternate between the two programs so that a change of load on the machine
touches both alike; the CPU time each took until its window was mapped is
printed too, and the load average beside it.

    bench/arranque_wayland.sh BUILD_DIR [wayland|xcb] [RUNS]"""
import json
import os
import select
import statistics
import subprocess
import sys
import time

RAZON_MAXIMA = 1.15


def programas(build):
    return [("Quintara", os.path.join(build, "windows", "quintara"), os.path.join(build, "juego")),
            ("label and button", os.path.join(build, "bench", "quintara_bench_ventana_vacia"),
             os.path.join(build, "bench"))]


def cpu_ms(pid):
    """The CPU the process's threads have had so far, to the nanosecond."""
    total = 0
    for hilo in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, hilo)) as f:
            total += int(f.read().split()[0])
    return total / 1e6


def suscribir():
    """sway's window events, one a line, from now until the end of the runs."""
    return subprocess.Popen(["stdbuf", "-oL", "swaymsg", "-m", "-r", "-t", "subscribe",
                             '["window"]'], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)


def medir(eventos, ruta, carpeta, plataforma):
    """Milliseconds from launch to the compositor mapping the program's first
    window, and the CPU the program took until then."""
    entorno = dict(os.environ, QT_QPA_PLATFORM=plataforma)
    inicio = time.monotonic()
    proceso = subprocess.Popen([ruta], cwd=carpeta, env=entorno, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    mapeo, cpu = None, None
    fin = inicio + 30
    while mapeo is None and time.monotonic() < fin:
        listos, _, _ = select.select([eventos.stdout], [], [], fin - time.monotonic())
        if not listos:
            break
        evento = json.loads(eventos.stdout.readline())
        if evento.get("change") == "new" and evento["container"].get("pid") == proceso.pid:
            mapeo = time.monotonic()
            cpu = cpu_ms(proceso.pid)
    proceso.terminate()
    proceso.wait(timeout=10)
    if mapeo is None:
        raise SystemExit("%s mapped no window within 30 s" % ruta)
    return (mapeo - inicio) * 1000.0, cpu


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = os.path.abspath(sys.argv[1])
    plataforma = sys.argv[2] if len(sys.argv) > 2 else "wayland"
    corridas = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    muestras = {nombre: ([], []) for nombre, _, _ in programas(build)}
    carga = os.getloadavg()
    eventos = suscribir()
    for _ in range(corridas):
        for nombre, ruta, carpeta in programas(build):
            ms, cpu = medir(eventos, ruta, carpeta, plataforma)
            muestras[nombre][0].append(ms)
            muestras[nombre][1].append(cpu)
    print("start-up on Wayland (%s), %d runs each, alternated; load average %.2f %.2f %.2f "
          "at the start, %.2f %.2f %.2f at the end" % ((plataforma, corridas) + carga +
                                                      os.getloadavg()))
    for nombre, (ms, cpu) in muestras.items():
        print("  %-16s start-up median %6.1f ms (min %.1f, max %.1f), CPU %.1f ms" %
              (nombre, statistics.median(ms), min(ms), max(ms), statistics.median(cpu)))
    eventos.terminate()
    eventos.wait(timeout=10)
    juego, vacia = (statistics.median(muestras[n][0]) for n, _, _ in programas(build))
    cpu_juego, cpu_vacia = (statistics.median(muestras[n][1]) for n, _, _ in programas(build))
    razon = juego / vacia
    print("  ratio %.2f (target %.2f), CPU ratio %.2f" % (razon, RAZON_MAXIMA,
                                                         cpu_juego / cpu_vacia))
    return 0


if __name__ == "__main__":
    sys.exit(main())
