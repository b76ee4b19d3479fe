#!/usr/bin/env python3
"""Games per second through the logic, alone or beside another commit's.

Usage: bench/logica.py BUILD_DIR [COMMIT [RUNS]]

Alone, runs BUILD_DIR's quintara_bench_logica once. With COMMIT, builds that
commit's benchmark in a folder of its own (BUILD_DIR/comparada/<commit>, kept
for the next run), then runs each game of both alternately RUNS times (9 by
default) and prints the medians side by side with their ratio, and what noting
every decision costs this build. The figure is Google Benchmark's
items_per_second, counted on the CPU time.
"""

import json
import os
import statistics
import subprocess
import sys

PROGRAMA = "quintara_bench_logica"
CON_REGISTRO = "PartidasDeCuatro"
SIN_REGISTRO = "PartidasDeCuatroSinNotar"
NOMBRES = [CON_REGISTRO, "PartidaDeReferencia"]
DESCRIPCION = {
    CON_REGISTRO: "four players, every decision noted as the game notes it",
    "PartidaDeReferencia": "the tests' reference game of two, on their stand-in controls",
}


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
    medidas = {}
    for nombre in NOMBRES:
        medidas[(nombre, "this build")] = (este, nombre)
        medidas[(nombre, f"commit {hash_}")] = (otro, nombre)
    medidas[(CON_REGISTRO, "this build, nothing noted")] = (este, SIN_REGISTRO)
    cifras = {clave: [] for clave in medidas}
    antes = carga()
    claves = list(medidas)
    for vez in range(veces):
        # Each round starts from another one, so none is always first after a pause.
        for clave in claves[vez % len(claves):] + claves[:vez % len(claves)]:
            cifra = correr(*medidas[clave])
            if cifra is not None:
                cifras[clave].append(cifra)

    print(f"games per second, {veces} alternated runs of each; "
          f"load average {antes} at the start, {carga()} at the end")
    mediana = {clave: statistics.median(c) for clave, c in cifras.items() if c}
    for nombre in NOMBRES:
        print(f"  {nombre} ({DESCRIPCION[nombre]})")
        for (n, quien), m in mediana.items():
            if n == nombre:
                c = cifras[(n, quien)]
                print(f"    {quien:<28} median {m:9,.0f} (min {min(c):,.0f}, max {max(c):,.0f})")
        if (nombre, f"commit {hash_}") in mediana:
            razon = mediana[(nombre, "this build")] / mediana[(nombre, f"commit {hash_}")]
            print(f"    this build / commit {hash_}: {razon:.3f}")
    sin = mediana.get((CON_REGISTRO, "this build, nothing noted"))
    if sin:
        con = mediana[(CON_REGISTRO, "this build")]
        print(f"  noting every decision costs {100 * (1 - con / sin):.1f} % of "
              f"{CON_REGISTRO}'s games per second")


if __name__ == "__main__":
    main()
