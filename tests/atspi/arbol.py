#!/usr/bin/env python3
"""Starts the built game with accessibility on and reads its tree over AT-SPI,
as a screen reader does: the dice, the cup and the score sheet must be there
by name, the cup with its description. Then plays a whole two-player game
through accessibility actions only (the cup, the dice, the options,
"&Seguir", the winner's continue), reading after each step what a screen
reader would: names, descriptions, states, the focus and what the game
announces; with the refusals of a table held by the scoring dialog and the
choice of an option by its action as regressions. On into the next game.

    arbol.py <program> <game folder>

Run inside a session bus and a display (atspi.sh sets both up). Prints the
tree it saw when something is missing; every wait has a time limit."""
import os
import re
import signal
import sys

from lector import Fallo, Juego, fallar, segundos

LIMITE = round(segundos(200))  # seconds for the whole check
BUSCADOS = ["Dado A", "Dado B", "Dado C", "Dado D", "Dado E", "Cubilete",
            "Planilla de puntajes"]
DADOS = BUSCADOS[:5]
XK_DOWN = 0xff54
FILA_DE_OPCION = {"Quintara Doble": "Quintara Dbl."}  # the sheet's shorter label


def arbol_inicial(j):
    principal = j.esperar(lambda: j.ventana(rol="frame", empieza="Quintara "),
                          "the table as the application's frame")
    encontrados = j.esperar(
        lambda: all(j.buscar(principal, n) for n in BUSCADOS) and principal, "the controls by name")
    cubilete = j.buscar(principal, "Cubilete")
    if not cubilete.description.startswith("tirar los dados"):
        fallar("the cup has no description", j.arbol())
    if j.combinacion(cubilete) != ";;F5" or j.combinacion(j.buscar(principal, "Dado C")) != ";;F8":
        fallar("the cup and the dice do not tell their keys", j.arbol())
    print("found over AT-SPI: " + ", ".join(
        "%s (%s)" % (n, j.buscar(principal, n).description) for n in BUSCADOS))
    return encontrados


def cerrar_avisos(j, leidos):
    """The game's message boxes, read and closed by their button."""
    while True:
        caja = j.ventana(nombre="Quintara")
        if caja is None:
            return
        leidos.append(" ".join(e.name for e in j.todos(caja, "label") if e.name))
        boton = j.todos(caja, "push button")[0]
        if boton.name != "Aceptar":
            fallar("the message box's button reads '%s', not in Spanish" % boton.name)
        j.hacer(boton)
        j.esperar(lambda: j.ventana(nombre="Quintara") is None, "the message box to close")


def tirar(j, principal, leidos, abre_dialogo=False):
    """Presses the cup; returns the faces the game announced, once."""
    antes = len(j.anuncios)
    j.hacer(j.buscar(principal, "Cubilete"))
    j.esperar(lambda: len(j.anuncios) > antes or j.ventana(nombre="Quintara"), "a throw")
    cerrar_avisos(j, leidos)
    j.esperar(lambda: len(j.anuncios) > antes, "the throw announced")
    dichos = j.anuncios[antes:]
    if len(dichos) != 1 or not re.fullmatch(r"Salió [1-6](, [1-6]){4}", dichos[0]):
        fallar("a throw announced as %s" % dichos)
    caras = dichos[0][len("Salió "):].split(", ")
    if not abre_dialogo:
        vistas = [j.buscar(principal, d).description for d in DADOS]
        if vistas != caras:
            fallar("the dice read %s after '%s'" % (vistas, dichos[0]))
    return caras


def numero(texto):
    return int(texto.split(" ")[0])


def turno(j, principal, primero, leidos):
    j.enfocado = None
    cubilete = j.buscar(principal, "Cubilete")
    if not cubilete.description.endswith("quedan 3 tiros"):
        fallar("a turn starts with the cup saying '%s'" % cubilete.description)
    tirar(j, principal, leidos)
    # Nothing marked: the press throws nothing and says why.
    antes = len(j.anuncios)
    j.hacer(cubilete)
    j.esperar(lambda: "marque un dado" in cubilete.description, "the cup asking for a mark")
    j.esperar(lambda: j.anuncios[antes:] == ["Marque un dado para volver a tirar"],
              "the refusal announced")
    for dado, abre in (("Dado A", False), ("Dado B", True)):
        nodo = j.buscar(principal, dado)
        j.hacer(nodo)
        j.esperar(lambda: nodo.description.endswith(", marcado"), dado + " marked")
        tirar(j, principal, leidos, abre)
    opciones = j.esperar(lambda: j.ventana("Que desea Hacer?", "dialog"), "the scoring dialog")
    puntaje = j.buscar(opciones, "Puntaje", "text")
    # Where the focus went, as a screen reader follows it: by the events.
    elegida = j.esperar(lambda: j.enfocado, "the focus in the scoring dialog")
    marcadas = [o for o in j.todos(opciones, "radio button") if j.estado(o, "checked")]
    if marcadas and (elegida.getRoleName() != "radio button" or not j.estado(elegida, "checked")):
        fallar("the scoring dialog opens on '%s' with the focus on %s '%s'" %
               (marcadas[0].name, elegida.getRoleName(), elegida.name), j.arbol())
    if not marcadas:  # no row to choose in advance: the first open one
        elegida = next(o for o in j.todos(opciones, "radio button") if j.estado(o, "enabled"))
        j.hacer(elegida, j.acciones(elegida)[0])
        j.esperar(lambda: j.estado(elegida, "checked") and elegida.description, "a choice")
    if numero(elegida.description) != int(j.texto(puntaje)):
        fallar("'%s' reads '%s' and the points box %s" %
               (elegida.name, elegida.description, j.texto(puntaje)))
    if primero:
        retenida(j, principal)
        otra = next(o for o in j.todos(opciones, "radio button")
                    if j.estado(o, "enabled") and o is not elegida and o.name != elegida.name)
        j.hacer(otra, j.acciones(otra)[0])  # Qt's would only check it
        j.esperar(lambda: j.estado(otra, "checked") and otra.description, otra.name + " chosen")
        if numero(otra.description) != int(j.texto(puntaje)):
            fallar("'%s' chosen by its action reads '%s', the points box %s" %
                   (otra.name, otra.description, j.texto(puntaje)))
        elegida = otra
    # The tree a screen reader is sent can lag behind the game on a loaded
    # machine: the box is waited for, as a reader would.
    jugador = j.texto(j.esperar(lambda: j.buscar(principal, "Jugador Actual", "text"),
                                "the current player's box"))
    fila, puntos = elegida.name.strip(), j.texto(puntaje)
    j.hacer(j.buscar(opciones, "Seguir", "push button"))
    j.esperar(lambda: j.ventana("Que desea Hacer?", "dialog") is None, "the dialog gone")
    cerrar_avisos(j, leidos)
    return jugador, fila, puntos


def retenida(j, principal):
    """The table under the scoring dialog: nothing on it is enabled, and an
    action asked of it all the same does nothing."""
    cubilete, nuevo = j.buscar(principal, "Cubilete"), j.buscar(principal, "Nuevo juego")
    for nodo in (cubilete, nuevo, j.buscar(principal, "Dado C"),
                 j.buscar(principal, "Activar Mensajes")):
        if j.estado(nodo, "enabled") or j.acciones(nodo):
            fallar("'%s' is enabled under the scoring dialog" % nodo.name)
    dados = [j.buscar(principal, d).description for d in DADOS]
    antes = len(j.anuncios)
    for nodo in (cubilete, nuevo):
        try:
            nodo.queryAction().doAction(0)
        except j.glib.GError:
            pass  # refused outright: it offers no action

    j.esperar(lambda: True, "")
    if j.anuncios[antes:] or [j.buscar(principal, d).description for d in DADOS] != dados:
        fallar("a press on the held table threw: %s" % j.anuncios[antes:])
    if j.ventana(rol="dialog", empieza="Quintara 1.0!!"):
        fallar("a press on ' &Nuevo' under the scoring dialog opened the start dialog")


def comenzar(j, principal, nombres=None):
    j.hacer(j.buscar(principal, "Nuevo juego"))
    dialogo = j.esperar(lambda: j.ventana(rol="dialog", empieza="Quintara 1.0!!"),
                        "the start dialog")
    if nombres:
        lista = j.buscar(dialogo, "Cantidad de Jugadores", "combo box")
        j.esperar(lambda: j.estado(lista, "focused"), "the count list focused")
        # Choosing from a list is a key, as a screen reader's user does it.
        j.pyatspi.Registry.generateKeyboardEvent(XK_DOWN, None, j.pyatspi.KEY_SYM)
        caja = j.buscar(dialogo, "Nombre / Apodo Jugador 1", "text")
        j.esperar(lambda: j.estado(caja, "editable"), "the name boxes writable")
        if lista.name != "Cantidad de Jugadores":
            fallar("the count list reads '%s' once chosen" % lista.name)
        for i, nombre in enumerate(nombres):
            caja = j.buscar(dialogo, "Nombre / Apodo Jugador %d" % (i + 1), "text")
            caja.queryEditableText().setTextContents(nombre)
    j.hacer(j.buscar(dialogo, "Comenzar", "push button"))
    j.esperar(lambda: j.ventana(rol="dialog", empieza="Quintara 1.0!!") is None,
              "the start dialog gone")


def partida(j, principal):
    leidos = []
    comenzar(j, principal, ["Ana", "Beto"])
    tabla = j.buscar(principal, "Planilla de puntajes", "table").queryTable()
    for n in range(22):
        if n == 4:  # heard enough of them: quicker without the boxes
            mensajes = j.buscar(principal, "Activar Mensajes", "check box")
            j.hacer(mensajes, "Toggle")
            j.esperar(lambda: not j.estado(mensajes, "checked"), "the announcements off")
        jugador, fila, puntos = turno(j, principal, n == 0, leidos)
        columna = 1 + n % 2
        filas = [tabla.getAccessibleAt(f, 0).name for f in range(tabla.nRows)]
        fila = FILA_DE_OPCION.get(fila, fila)
        celda = tabla.getAccessibleAt(filas.index(fila), columna).name
        if celda != "%s, %s, %s" % (jugador, fila, puntos):
            fallar("after scoring %s %s for %s the cell reads '%s'" % (fila, puntos, jugador, celda))
    ganador = j.esperar(lambda: j.ventana(rol="dialog", empieza="El Ganador es "),
                        "the winner screen")
    nombre = j.buscar(ganador, "Nombre del ganador").description
    if not ganador.name.startswith("El Ganador es %s con " % nombre):
        fallar("the winner screen reads '%s' and its name '%s'" % (ganador.name, nombre))
    continuar = j.buscar(ganador, "Continuar", "push button")
    if j.combinacion(continuar) != ";;Return, Enter, Space, Esc":
        fallar("the continue picture tells the keys %s" % j.combinacion(continuar))
    j.hacer(continuar)
    j.esperar(lambda: j.ventana(rol="dialog", empieza="El Ganador es ") is None,
              "the winner screen gone")
    if j.texto(j.buscar(principal, "Jugador Actual", "text")):
        fallar("the table still names a player after the game")
    comenzar(j, principal)  # the next game, with the same names
    tirar(j, principal, leidos)
    print("a whole game through accessibility actions: %s won; %d announcements, message "
          "boxes: %s" % (nombre, len(j.anuncios), "; ".join(leidos[:3]) + ("…" if leidos else "")))


def main():
    if len(sys.argv) != 3:
        fallar("usage: arbol.py <program> <game folder>")
    programa, carpeta = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    signal.signal(signal.SIGALRM, lambda *_: fallar("no answer within %d s" % LIMITE))
    signal.alarm(LIMITE)
    j = None
    try:
        j = Juego(programa, carpeta)
        principal = arbol_inicial(j)
        partida(j, principal)
    except Fallo:
        sys.exit(1)
    finally:
        if j is not None:
            j.terminar()


if __name__ == "__main__":
    main()
