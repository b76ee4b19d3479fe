#!/usr/bin/env python3
"""A whole game by the keyboard alone, on a virtual display of its own whose
number the X server picks: keys typed with xdotool as a player types them,
and what happened read over AT-SPI as a screen reader reads it. The start
dialog, two players' eleven turns each (throw, a press refused for want of a
mark, marks, throws again, the scoring dialog by itself and by "Anotar
Puntaje", "&Volver", "&Seguir"), the announcements' boxes, the winner screen,
the help menu and one of its texts, the about window and back, the next game,
and the exit button.

    teclado.py <program> <game folder>

Run on a virtual display (tools/pantalla-virtual.sh) inside a session bus
(dbus-run-session). Every wait has a time limit."""
import os
import signal
import subprocess
import sys
import time

from lector import Fallo, Juego, fallar, segundos

LIMITE = round(segundos(360))  # seconds for the whole check


def gestor():
    """A window manager, as on a player's desktop: it gives the keyboard to a
    window that shows and back to the table when a box closes."""
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    fin = time.monotonic() + segundos(20)
    while time.monotonic() < fin and wm.poll() is None:
        raiz = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                              capture_output=True, text=True).stdout
        if "window id" in raiz:
            return wm
        time.sleep(0.05)
    fallar("openbox did not start (%s)" % wm.poll())


def teclas(*nombres):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *nombres], check=True)


def escribir(texto):
    subprocess.run(["xdotool", "type", "--delay", "20", texto], check=True)


def foco_x11():
    """The title of the window the X server sends the keys to, if any."""
    foco = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True,
                          text=True)
    return foco.stdout.rstrip("\n") if foco.returncode == 0 else None


# What the keys go through (others may put their own in their place).
teclas_xdotool = teclas


class Partida:
    def __init__(self, j):
        self.j = j
        self.leidos = []
        self.principal = j.esperar(lambda: j.ventana(rol="frame", empieza="Quintara "),
                                   "the table")


    def en(self, ventana, *nombres):
        """Keys for a window once it is the active one, as a player waits to
        see it before typing."""
        self.j.esperar(lambda: self.j.estado(ventana, "active"), "'%s' active" % ventana.name)
        if teclas is teclas_xdotool:
            # Qt may call a window active a moment before the window manager
            # has given it the X server's keys (or after it took them away):
            # a key sent then went elsewhere, and the game never saw it.
            self.j.esperar(lambda: foco_x11() == ventana.name,
                           "the X server's keys for '%s'" % ventana.name)
        teclas(*nombres)

    def buscar(self, nombre, rol=None, en=None):
        return self.j.buscar(en or self.principal, nombre, rol)

    def avisos(self):
        """Each message box read and closed with Enter, as it comes."""
        j = self.j
        while True:
            caja = j.ventana(nombre="Quintara")
            if caja is None:
                return
            self.leidos.append(" ".join(e.name for e in j.todos(caja, "label") if e.name))
            self.en(caja, "Return")
            j.esperar(lambda: j.ventana(nombre="Quintara") is None, "the message box to close")

    def enfocar(self, nombre, rol, tecla="Tab"):
        """Tab until the focus is on the control (any of its role for no name),
        as a player finds it."""
        j = self.j
        vistos = []
        for _ in range(25):
            vistos.append(j.enfocado and "%s %s" % (j.enfocado.getRoleName(), j.enfocado.name))
            if j.enfocado is not None and nombre in (None, j.enfocado.name) and \
                    j.enfocado.getRoleName() == rol:
                return j.enfocado
            antes = j.enfocado
            teclas(tecla)
            j.esperar(lambda: j.enfocado is not antes, "the focus to move from %s" %
                      (antes and antes.name), 5)
        fallar("Tab never reached %s '%s': %s" % (rol, nombre, vistos))

    def tirar(self, tecla="F5"):
        j = self.j
        antes = len(j.anuncios)
        self.en(self.principal, tecla)
        j.esperar(lambda: len(j.anuncios) > antes or j.ventana(nombre="Quintara"), "a throw")
        self.avisos()
        j.esperar(lambda: len(j.anuncios) > antes, "the throw announced")
        if not j.anuncios[-1].startswith("Salió "):
            fallar("%s announced '%s'" % (tecla, j.anuncios[-1]))

    def comenzar(self, nombres=None):
        j = self.j
        self.en(self.principal, "alt+n")
        dialogo = j.esperar(lambda: j.ventana(rol="dialog", empieza="Quintara 1.0!!"),
                            "the start dialog")
        if nombres:
            lista = self.buscar("Cantidad de Jugadores", "combo box", dialogo)
            j.esperar(lambda: j.estado(lista, "focused"), "the count list focused")
            teclas("Down")
            caja = self.buscar("Nombre / Apodo Jugador 1", "text", dialogo)
            j.esperar(lambda: j.estado(caja, "editable"), "the name boxes writable")
            j.esperar(lambda: lista.description == "2", "the count said as 2")
            teclas("Tab")  # the form's order: the count, then the names
            for i, nombre in enumerate(nombres):
                caja = self.buscar("Nombre / Apodo Jugador %d" % (i + 1), "text", dialogo)
                j.esperar(lambda: j.estado(caja, "focused"), "name box %d focused" % (i + 1))
                escribir(nombre)
                j.esperar(lambda: j.texto(caja) == nombre, "name %s typed" % nombre)
                teclas("Tab")
        self.en(dialogo, "Return")
        j.esperar(lambda: j.ventana(rol="dialog", empieza="Quintara 1.0!!") is None,
                  "the start dialog gone")

    def turno(self, primero):
        j = self.j
        cubilete = self.buscar("Cubilete")
        self.tirar()
        antes = len(j.anuncios)
        self.en(self.principal, "F5")  # nothing marked
        j.esperar(lambda: j.anuncios[antes:] == ["Marque un dado para volver a tirar"],
                  "the refused throw announced (%s; boxes %s)" % (j.anuncios[antes - 1:],
                                                                  self.leidos))
        if "marque un dado" not in cubilete.description:
            fallar("the cup reads '%s' after a refused throw" % cubilete.description)
        for tecla, dado in (("F6", "Dado A"), ("F7", "Dado B")):
            nodo = self.buscar(dado)
            j.enfocado = None
            self.en(self.principal, tecla)
            j.esperar(lambda: nodo.description.endswith(", marcado"), dado + " marked by " + tecla)
            self.tirar()
        opciones = j.esperar(lambda: j.ventana("Que desea Hacer?", "dialog"),
                             "the scoring dialog after the third throw")
        if primero:
            self.en(opciones, "alt+v")
            j.esperar(lambda: j.ventana("Que desea Hacer?", "dialog") is None, "\"&Volver\"")
            j.esperar(lambda: j.estado(self.principal, "active"), "the table active")
            self.enfocar("Anotar Puntaje", "push button")
            j.enfocado = None
            self.en(self.principal, "space")
            opciones = j.esperar(lambda: j.ventana("Que desea Hacer?", "dialog"),
                                 "the scoring dialog by \"Anotar Puntaje\"")
        foco = j.esperar(lambda: j.enfocado, "the focus in the scoring dialog")
        marcadas = [o for o in j.todos(opciones, "radio button") if j.estado(o, "checked")]
        if marcadas and foco.name != marcadas[0].name:
            fallar("the dialog opens on '%s' with the focus on '%s'" %
                   (marcadas[0].name, foco.name))
        if not marcadas:  # no row chosen in advance: the first open one, by Space
            libre = foco
            if libre.getRoleName() != "radio button" or not j.estado(libre, "enabled"):
                fallar("with no row chosen in advance the focus is on %s '%s'" %
                       (libre.getRoleName(), libre.name))
            self.en(opciones, "space")
            j.esperar(lambda: j.estado(libre, "checked"), "a row chosen by Space")
        self.en(opciones, "alt+s")
        j.esperar(lambda: j.ventana("Que desea Hacer?", "dialog") is None, "\"&Seguir\"")
        self.avisos()

    def ayuda(self):
        j = self.j
        j.enfocado = None
        self.en(self.principal, "F1")
        # It opens on its first item, as Down would, so a reader says it.
        j.esperar(lambda: j.enfocado.name == "Quintara" and j.estado(j.enfocado, "focused"),
                  "the focus on the help menu's first item")
        # Then up, round to its last item, "Como Jugar?", and Enter.
        teclas("Up", "Return")
        caja = j.esperar(lambda: j.ventana(nombre="Quintara"), "a help text")
        texto = " ".join(e.name for e in j.todos(caja, "label") if e.name)
        if not texto.startswith("El Juego consiste"):
            fallar("the help menu's last item shows '%s'" % texto)
        self.avisos()

    def acerca(self):
        j = self.j
        self.en(self.principal, "F12")
        acerca = j.esperar(lambda: j.ventana("Acerca De...", "dialog"), "the about window")
        volver = self.buscar("Volver", "push button", acerca)
        j.esperar(lambda: j.estado(volver, "focused"), "the focus on the back picture")
        self.en(acerca, "Escape")
        j.esperar(lambda: j.ventana("Acerca De...", "dialog") is None, "the about window gone")
        j.esperar(lambda: j.ventana(rol="frame", empieza="Quintara "), "the table back")


def main():
    if len(sys.argv) != 3:
        fallar("usage: teclado.py <program> <game folder>")
    programa, carpeta = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    signal.signal(signal.SIGALRM, lambda *_: fallar("no answer within %d s" % LIMITE))
    signal.alarm(LIMITE)
    wm, j = None, None
    try:
        wm = gestor()
        j = Juego(programa, carpeta)
        p = Partida(j)
        p.comenzar(["Ana", "Beto"])
        for n in range(22):
            if n == 21:
                oidas = len(j.ventanas_oidas)
            if n == 4:  # heard enough of them: quicker without the boxes
                p.enfocar("Activar Mensajes", "check box")
                p.en(p.principal, "space")
                mensajes = p.buscar("Activar Mensajes", "check box")
                j.esperar(lambda: not j.estado(mensajes, "checked"), "the announcements off")
            p.turno(n == 0)
        ganador = j.esperar(lambda: j.ventana(rol="dialog", empieza="El Ganador es "),
                            "the winner screen")
        titulo = ganador.name
        continuar = p.buscar("Continuar", "push button", ganador)
        j.esperar(lambda: j.estado(continuar, "focused"), "the focus on the continue picture")
        p.en(ganador, "Return")
        j.esperar(lambda: j.ventana(rol="dialog", empieza="El Ganador es ") is None,
                  "the winner screen gone by Enter")
        j.ganador_dicho_una_vez(oidas, titulo)
        p.ayuda()
        p.acerca()
        p.comenzar()  # the next game, with the same names
        p.tirar()
        p.enfocar("Salir", "push button")
        p.en(p.principal, "space")
        try:
            estado = j.proceso.wait(timeout=segundos(60))
        except subprocess.TimeoutExpired:
            fallar("the exit button left the game running")
        if estado != 0:
            fallar("the game ended with status %d" % estado)
        print("a whole game by the keyboard: %s; %d announcements; message boxes read: %d" %
              (titulo, len(j.anuncios), len(p.leidos)))
    except Fallo:
        sys.exit(1)
    finally:
        if j is not None:
            j.terminar()
        if wm is not None:
            wm.terminate()
            wm.wait()


if __name__ == "__main__":
    main()
