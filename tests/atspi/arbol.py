#!/usr/bin/env python3
"""Starts the built game with accessibility on and reads its tree over AT-SPI,
as a screen reader does: the dice, the cup and the score sheet must be there
by name, the cup with its description. Then plays a whole two-player game
through accessibility actions only, no key at all (the start dialog's count
and names, the cup, the dice, the options, "&Seguir", the winner's continue,
the about window, the help menu), reading after each step what a screen reader would:
names, descriptions, states, the focus and what the game announces. Every
name and the current player are read whole, as Orca reads a line; the count
is said after each change; every window has a focused object; every action
answers at once, one that brings a message box while the box is up and
nothing acts under it; the winner is said once, with this game's name. The
refusals of a table held by the scoring dialog and the choice of an option
by its action are regressions. On into the next game.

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


def con_foco(j, ventana, donde):
    """The window has a focused object, as a reader needs to say where the
    keys act."""
    return j.esperar(lambda: j.foco(ventana), "a focused object in %s" % donde)


def caja_que_contesta(j, nodo, intentos):
    """Presses `nodo`, whose action brings a message box: the answer comes
    while the box is still to show or showing (the check closes it only after
    the answer, so an answer held by the box's loop never comes), and under
    the box nothing acts: each of `intentos` (a press, and what it would have
    changed) answers too and changes nothing. Returns the box's words."""
    segundos = j.hacer(nodo)
    caja = j.esperar(lambda: j.ventana(nombre="Quintara"), "the box of '%s'" % nodo.name)
    for otro, cambio in intentos:
        antes = cambio()
        try:
            otro.queryAction().doAction(0)
        except j.glib.GError as error:
            if "Did not receive a reply" in str(error):
                fallar("a press under the box got no answer")
        j.esperar(lambda: True, "")
        if cambio() != antes:
            fallar("a press on '%s' acted under the box: %s, then %s" % (otro.name, antes, cambio()))
    if j.ventana(nombre="Quintara") is None:
        fallar("the box closed by itself")
    texto = " ".join(e.name for e in j.todos(caja, "label") if e.name)
    j.hacer(j.todos(caja, "push button")[0])
    j.esperar(lambda: j.ventana(nombre="Quintara") is None, "the message box to close")
    print("'%s' answered in %.0f ms, before its box: %s" % (nodo.name, segundos * 1000, texto))
    return texto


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


def turno(j, principal, primero, leidos, nombre):
    j.enfocado = None
    actual = j.buscar(principal, "Jugador Actual", "text")
    j.esperar(lambda: j.leido(actual) == nombre, "the current player read whole as %s (read "
              "'%s')" % (nombre, j.leido(actual)))
    con_foco(j, principal, "the table")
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
        cajas, j.enfocado = len(leidos), None
        tirar(j, principal, leidos, abre)
    opciones = j.esperar(lambda: j.ventana("Que desea Hacer?", "dialog"), "the scoring dialog")
    puntaje = j.buscar(opciones, "Puntaje", "text")
    if len(leidos) == cajas:
        # Where the focus went, as a screen reader follows it: by the events.
        elegida = j.esperar(lambda: j.enfocado, "the focus in the scoring dialog")
    else:
        # The box the last throw brought came over the dialog: where the focus
        # is once it is closed.
        elegida = con_foco(j, opciones, "the scoring dialog")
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
    lista = j.buscar(dialogo, "Cantidad de Jugadores", "combo box")
    j.esperar(lambda: j.estado(lista, "focused"), "the count list focused")
    comenzar_ = j.buscar(dialogo, "Comenzar", "push button")
    if nombres:
        items = {i.name: i for i in j.todos(lista, "list item")}
        # With no count, "Comenzar" says so in a box, and under it the list
        # takes no choice.
        texto = caja_que_contesta(j, comenzar_, [(items["3"], lambda: lista.description),
                                                 (comenzar_, lambda: len(j.ventanas()))])
        if "Cantidad de Jugadores" not in texto:
            fallar("'Comenzar' with no count says '%s'" % texto)
        # The count chosen by the list's own items, no key: said each time.
        for cantidad in ("4", str(len(nombres))):
            j.hacer(items[cantidad], "Toggle")
            j.esperar(lambda: lista.description == cantidad, "the count said as " + cantidad)
        if lista.name != "Cantidad de Jugadores":
            fallar("the count list reads '%s' once chosen" % lista.name)
        cajas = [j.buscar(dialogo, "Nombre / Apodo Jugador %d" % (i + 1), "text")
                 for i in range(4)]
        j.esperar(lambda: j.estado(cajas[0], "editable"), "the name boxes writable")
        for caja in cajas[len(nombres):]:  # read-only: nothing written into it
            if j.estado(caja, "editable"):
                fallar("'%s' is read-only and says it is editable" % caja.name)
            caja.queryEditableText().setTextContents("Zoe")
            j.esperar(lambda: True, "")
            if j.texto(caja):
                fallar("'%s' is read-only and took '%s'" % (caja.name, j.texto(caja)))
        for caja, nombre in zip(cajas, nombres):
            caja.queryEditableText().setTextContents(nombre)
            j.esperar(lambda: j.leido(caja) == nombre, "'%s' read whole as %s (read '%s')" %
                      (caja.name, nombre, j.leido(caja)))
    j.hacer(comenzar_)
    j.esperar(lambda: j.ventana(rol="dialog", empieza="Quintara 1.0!!") is None,
              "the start dialog gone")
    con_foco(j, principal, "the table")


def partida(j, principal):
    leidos = []
    comenzar(j, principal, ["Ana", "Beto"])
    tabla = j.buscar(principal, "Planilla de puntajes", "table").queryTable()
    for n in range(22):
        if n == 4:  # heard enough of them: quicker without the boxes
            mensajes = j.buscar(principal, "Activar Mensajes", "check box")
            j.hacer(mensajes, "Toggle")
            j.esperar(lambda: not j.estado(mensajes, "checked"), "the announcements off")
        if n == 21:  # the game's last score: what the windows say from here on
            oidas = len(j.ventanas_oidas)
        jugador, fila, puntos = turno(j, principal, n == 0, leidos, ["Ana", "Beto"][n % 2])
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
    titulo = ganador.name
    continuar = j.buscar(ganador, "Continuar", "push button")
    j.esperar(lambda: j.estado(continuar, "focused"), "the focus on the continue picture")
    if j.combinacion(continuar) != ";;Return, Enter, Space, Esc":
        fallar("the continue picture tells the keys %s" % j.combinacion(continuar))
    j.hacer(continuar)
    j.esperar(lambda: j.ventana(rol="dialog", empieza="El Ganador es ") is None,
              "the winner screen gone")
    j.ganador_dicho_una_vez(oidas, titulo)
    if j.texto(j.buscar(principal, "Jugador Actual", "text")):
        fallar("the table still names a player after the game")
    acerca(j, principal)
    ayuda(j, principal)
    comenzar(j, principal)  # the next game, with the same names
    tirar(j, principal, leidos)
    lento = max(j.respuestas, key=lambda r: r[1])
    print("a whole game through accessibility actions: %s won; %d announcements, message "
          "boxes: %s; %d actions, the slowest answer %.0f ms (%s)" %
          (nombre, len(j.anuncios), "; ".join(leidos[:3]) + ("…" if leidos else ""),
           len(j.respuestas), lento[1] * 1000, lento[0]))


def ayuda(j, principal):
    """The help menu by its button, on its first item; its last item's text
    in a box that comes after the press's answer, with the menu gone."""
    j.enfocado = None
    j.hacer(j.buscar(principal, "Ayuda", "push button"))
    primera = j.esperar(lambda: j.enfocado.name == "Quintara" and j.estado(j.enfocado, "focused")
                        and j.enfocado, "the focus on the help menu's first item")
    menu = primera.parent
    ultima = menu.getChildAtIndex(menu.childCount - 1)
    nuevo = j.buscar(principal, "Nuevo juego")
    texto = caja_que_contesta(j, ultima, [(nuevo, lambda: len(j.ventanas()))])
    if not texto.startswith("El Juego consiste"):
        fallar("the help menu's last item shows '%s'" % texto)


def acerca(j, principal):
    """The about window by its button, the focus on its back picture, and
    back to the table."""
    j.hacer(j.buscar(principal, "Acerca de Quintara"))
    ventana = j.esperar(lambda: j.ventana("Acerca De...", "dialog"), "the about window")
    volver = j.buscar(ventana, "Volver", "push button")
    j.esperar(lambda: j.estado(volver, "focused"), "the focus on the back picture")
    j.hacer(volver)
    j.esperar(lambda: j.ventana(rol="frame", empieza="Quintara "), "the table back")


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
