#!/usr/bin/env python3
"""Starts the built game with accessibility on and reads its tree over AT-SPI,
as a screen reader does: the dice, the cup and the score sheet must be there
by name, the cup with its description.

    arbol.py <program> <game folder>

Run inside a session bus and a display (atspi.sh sets both up). Prints the
tree it saw when something is missing; every wait has a time limit."""
import os
import signal
import subprocess
import sys
import time

LIMITE = 30  # seconds for the whole check
BUSCADOS = ["Dado A", "Dado B", "Dado C", "Dado D", "Dado E", "Cubilete",
            "Planilla de puntajes"]


def fallar(mensaje, arbol=None):
    print("FAIL: " + mensaje, file=sys.stderr)
    if arbol:
        print("The tree seen over AT-SPI:", file=sys.stderr)
        for linea in arbol:
            print("  " + linea, file=sys.stderr)
    sys.exit(1)


def recorrer(nodo, nivel=0, salida=None, encontrados=None):
    if salida is None:
        salida, encontrados = [], {}
    if nodo is None or nivel > 12:
        return salida, encontrados
    nombre = nodo.name or ""
    descripcion = nodo.description or ""
    salida.append("%s%s '%s'%s" % ("  " * nivel, nodo.getRoleName(), nombre,
                                    " (%s)" % descripcion if descripcion else ""))
    encontrados.setdefault(nombre, descripcion)
    for i in range(nodo.childCount):
        recorrer(nodo.getChildAtIndex(i), nivel + 1, salida, encontrados)
    return salida, encontrados


def aplicacion(pyatspi):
    escritorio = pyatspi.Registry.getDesktop(0)
    for i in range(escritorio.childCount):
        app = escritorio.getChildAtIndex(i)
        if app is not None and (app.name or "").lower() == "quintara":
            return app
    return None


def main():
    if len(sys.argv) != 3:
        fallar("usage: arbol.py <program> <game folder>")
    programa, carpeta = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    signal.signal(signal.SIGALRM, lambda *_: fallar("no answer within %d s" % LIMITE))
    signal.alarm(LIMITE)

    # The accessibility bus, as a desktop session starts it.
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    entorno = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    juego = subprocess.Popen([programa], cwd=carpeta, env=entorno)
    try:
        import pyatspi  # after the bus is up: it connects on import

        app, fin = None, time.monotonic() + LIMITE - 5
        while time.monotonic() < fin:
            if juego.poll() is not None:
                fallar("the game ended with status %d" % juego.returncode)
            app = aplicacion(pyatspi)
            if app is not None:
                arbol, encontrados = recorrer(app)
                if all(n in encontrados for n in BUSCADOS):
                    break
            time.sleep(0.3)
        if app is None:
            fallar("the game never appeared on the accessibility bus")
        arbol, encontrados = recorrer(app)
        faltan = [n for n in BUSCADOS if n not in encontrados]
        if faltan:
            fallar("not found by name: " + ", ".join(faltan), arbol)
        if not encontrados["Cubilete"].startswith("tirar los dados"):
            fallar("the cup has no description", arbol)
        print("found over AT-SPI: " + ", ".join(
            "%s (%s)" % (n, encontrados[n]) if encontrados[n] else n for n in BUSCADOS))
    finally:
        # Terminated, not killed: the launcher then takes its bus daemon with it.
        for proceso in (juego, bus):
            proceso.terminate()
            try:
                proceso.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proceso.kill()
                proceso.wait()


if __name__ == "__main__":
    main()
