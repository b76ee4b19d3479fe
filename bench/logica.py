#!/usr/bin/env python3
"""Four-player games per second through the logic, alone or beside another commit's.

Usage: bench/logica.py BUILD_DIR [COMMIT [RUNS]]

Alone, runs BUILD_DIR's quintara_bench_logica once. With COMMIT, builds that
commit's benchmark in a folder of its own (BUILD_DIR/comparada/<commit>, kept
for the next run), then runs the two alternately RUNS times (9 by default) and
prints the medians side by side: the games as the game plays them (every
decision noted for the analysis), the same games with nothing noted where this
build can leave the record off, and the commit's games. The figure is
Google Benchmark's items_per_second, counted on the CPU time.
"""

import json
import os
import statistics
import subprocess
import sys

PROGRAMA = "quintara_bench_logica"
CON_REGISTRO = "PartidasDeCuatro"
SIN_REGISTRO = "PartidasDeCuatroSinNotar"


def carga():
    with open("/proc/loadavg", encoding="ascii") as f:
        return " ".join(f.read().split()[:3])


def correr(programa, nombre):
    """The benchmark `nombre`'s games per second, or None if the program has none."""
    salida = subprocess.run(
        [programa, f"--benchmark_filter=^{nombre}$", "--benchmark_format=json",
         "--benchmark_min_time=0.5"],
        check=True, capture_output=True, text=True).stdout
    for medida in json.loads(salida)["benchmarks"]:
        if medida["name"] == nombre:
            return medida["items_per_second"]
    return None


def tipo_de_compilacion(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        for linea in f:
            if linea.startswith("CMAKE_BUILD_TYPE:"):
                return linea.split("=", 1)[1].strip()
    return ""


def compilar(repositorio, build, commit):
    """Builds `commit`'s benchmark from its own sources, as `build` is built."""
    hash_ = subprocess.run(["git", "-C", repositorio, "rev-parse", "--short=12",
                            commit + "^{commit}"],
                           check=True, capture_output=True, text=True).stdout.strip()
    carpeta = os.path.join(build, "comparada", hash_)
    fuente = os.path.join(carpeta, "fuente")
    if not os.path.isdir(fuente):
        os.makedirs(fuente)
        archivo = subprocess.Popen(["git", "-C", repositorio, "archive", hash_],
                                   stdout=subprocess.PIPE)
        subprocess.run(["tar", "-x", "-C", fuente], stdin=archivo.stdout, check=True)
        if archivo.wait() != 0:
            sys.exit(f"git archive {hash_} failed")
    compilado = os.path.join(carpeta, "build")
    subprocess.run(["cmake", "-S", fuente, "-B", compilado, "-DQUINTARA_WINDOWS=OFF",
                    "-DQUINTARA_WERROR=OFF", "-DQUINTARA_FUZZ=OFF",
                    f"-DCMAKE_BUILD_TYPE={tipo_de_compilacion(build)}"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", compilado, "--target", PROGRAMA, "-j2"],
                   check=True, stdout=subprocess.DEVNULL)
    return hash_, os.path.join(compilado, "bench", PROGRAMA)


def main():
    if len(sys.argv) < 2 or len(sys.argv) > 4:
        sys.exit(__doc__.strip().splitlines()[2])
    build = os.path.abspath(sys.argv[1])
    este = os.path.join(build, "bench", PROGRAMA)
    if len(sys.argv) == 2:
        os.execv(este, [este])

    repositorio = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    hash_, otro = compilar(repositorio, build, sys.argv[2])
    veces = int(sys.argv[3]) if len(sys.argv) == 4 else 9
    medidas = {
        "this build, every decision noted": (este, CON_REGISTRO),
        "this build, nothing noted": (este, SIN_REGISTRO),
        f"commit {hash_}": (otro, CON_REGISTRO),
    }
    cifras = {etiqueta: [] for etiqueta in medidas}
    antes = carga()
    for vez in range(veces):
        # Each run starts from a different one, so none is always first after a pause.
        orden = list(medidas)[vez % 3:] + list(medidas)[:vez % 3]
        for etiqueta in orden:
            cifra = correr(*medidas[etiqueta])
            if cifra is not None:
                cifras[etiqueta].append(cifra)

    print(f"four-player games per second, {veces} alternated runs of each; "
          f"load average {antes} at the start, {carga()} at the end")
    medianas = {e: statistics.median(c) for e, c in cifras.items() if c}
    for etiqueta, mediana in medianas.items():
        c = cifras[etiqueta]
        print(f"  {etiqueta:<36} median {mediana:9,.0f} (min {min(c):,.0f}, max {max(c):,.0f})")
    base = medianas[f"commit {hash_}"]
    con = medianas["this build, every decision noted"]
    print(f"  ratio to commit {hash_}: {con / base:.3f}")
    if "this build, nothing noted" in medianas:
        sin = medianas["this build, nothing noted"]
        print(f"  noting every decision costs {100 * (1 - con / sin):.1f} % of the games per second")


if __name__ == "__main__":
    main()
