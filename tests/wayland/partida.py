#!/usr/bin/env python3
"""A whole two-player game by the keyboard on a real Wayland compositor
(sway, headless), natively or through its XWayland, as a player on a Wayland
desktop plays it: keys typed with wtype (through XWayland by one keyboard of
the test's own, teclado_propio.py), what the compositor did read from its
tree (swaymsg -t get_tree), what the game did read over AT-SPI as a screen
reader reads it (tests/atspi/lector.py). Checked:

- the table is never unmapped and never moves: the same window, at the same
  place, after each of the 22 scores (a compositor places a window shown
  again as a new one);
- every dialog shown over the table is its transient child and stacked over
  it: the scoring dialog, the announcements' boxes, the winner screen;
- no window of the game offers to be minimized or maximized: the compositor
  draws every frame, with no buttons (Qt's own frame would draw them);
- F1 pops up the help menu, which then takes the keys;
- started with a Wayland socket that nobody holds, the game says so in one
  line and ends with status 1;
- given the launcher, that it starts the game through XWayland.

    partida.py <program> <game folder> wayland|xcb|x11 [launcher]

Run inside tools/wayland-virtual.sh and a session bus (dbus-run-session);
x11 asks the same of an X server under openbox, for the figures beside
X11's, inside tools/pantalla-virtual.sh.
Every wait has a time limit and says what it waited for."""
import json
import os
import select
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import teclado  # noqa: E402
from lector import Fallo, Juego, fallar, segundos  # noqa: E402
from teclado_propio import TecladoPropio  # noqa: E402

LIMITE = 900  # seconds for the whole check, on a loaded machine
TITULO_MESA = "Quintara "
TITULO_OPCIONES = "Que desea Hacer?"
LINEA = ("quintara: no se puede abrir la pantalla, hace falta una sesión gráfica / "
         "cannot open a display, a graphical session is needed")


def teclado_fijo():
    """A keyboard that stays for the whole game, as a player's does: wtype
    reading what to type from a pipe kept open, typing nothing. Without one
    the seat has a keyboard only while a wtype call runs: the game is told
    that the keyboard went after each call, which closes an open menu, and a
    key typed at once by the next call comes before the game has bound the
    keyboard again, and is lost."""
    return subprocess.Popen(["wtype", "-"], stdin=subprocess.PIPE)


def teclas(*nombres):
    """Keys as a player types them, through a keyboard of their own that the
    compositor hands to the game's keyboard before the first key."""
    orden = ["wtype"]
    for nombre in nombres:
        partes = nombre.split("+")
        modificadores, tecla = partes[:-1], partes[-1]
        for m in modificadores:
            orden += ["-M", {"alt": "alt", "ctrl": "ctrl", "shift": "shift"}[m]]
        orden += ["-k", tecla]
        for m in reversed(modificadores):
            orden += ["-m", m]
    subprocess.run(orden, check=True, timeout=60)


def escribir(texto):
    subprocess.run(["wtype", "-d", "20", texto], check=True, timeout=60)


# The keyboard game of tests/atspi types through wtype here natively, through
# a keyboard of the test's own through XWayland (teclado_propio.py), through
# xdotool on X11.
teclas_x11, escribir_x11 = teclado.teclas, teclado.escribir
teclado.teclas = teclas
teclado.escribir = escribir


class Compositor:
    """sway's tree, and its window events to wait on."""

    def __init__(self):
        self.eventos = subprocess.Popen(
            ["stdbuf", "-oL", "swaymsg", "-m", "-r", "-t", "subscribe", '["window"]'],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def terminar(self):
        self.eventos.terminate()
        self.eventos.wait(timeout=10)

    def atender(self, espera):
        """Waits up to `espera` s for the compositor to tell of a window."""
        listos, _, _ = select.select([self.eventos.stdout], [], [], espera)
        if listos:
            os.read(self.eventos.stdout.fileno(), 65536)

    def arbol(self):
        salida = subprocess.run(["swaymsg", "-r", "-t", "get_tree"], capture_output=True,
                                text=True, timeout=30, check=True).stdout
        return json.loads(salida)

    def ventanas(self):
        """The windows with a client, in stacking order (the last on top)."""
        hallados = []

        def recorrer(nodo):
            if nodo.get("pid") and nodo.get("type") in ("con", "floating_con"):
                hallados.append(nodo)
            for hijo in nodo.get("nodes", []) + nodo.get("floating_nodes", []):
                recorrer(hijo)
        recorrer(self.arbol())
        return hallados

    def ventana(self, empieza, exacto=False):
        for v in self.ventanas():
            nombre = v.get("name") or ""
            if nombre == empieza or (not exacto and nombre.startswith(empieza)):
                return v
        return None


class ServidorX11:
    """The same questions asked of an X server under openbox, for the figures
    beside X11's (tests/atspi's window manager, keys by xdotool). X has no
    stream of window events to wait on here: a wait asks again every 0.2 s."""

    def __init__(self):
        self.wm = teclado.gestor()

    def terminar(self):
        self.wm.terminate()
        self.wm.wait(timeout=10)

    def atender(self, espera):
        time.sleep(espera)

    @staticmethod
    def _leer(orden):
        return subprocess.run(orden, capture_output=True, text=True, timeout=30).stdout

    def ventanas(self):
        pila = self._leer(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
        hallados = []
        for texto in pila.split("#", 1)[-1].split(","):
            if not texto.strip().startswith("0x"):
                continue
            ventana = int(texto, 16)
            propiedades = self._leer(["xprop", "-id", str(ventana), "WM_CLASS", "_NET_WM_NAME",
                                      "WM_TRANSIENT_FOR"])
            if '"Quintara"' not in propiedades:
                continue
            info = self._leer(["xwininfo", "-id", str(ventana)])
            if "IsViewable" not in info:
                continue
            valores = dict(linea.strip().split(":", 1) for linea in info.splitlines()
                           if linea.strip().startswith(("Absolute upper-left", "Width",
                                                        "Height")))
            nombre = propiedades.split("_NET_WM_NAME(UTF8_STRING) = ", 1)[-1].split("\n")[0]
            transitoria = None
            if "window id # " in propiedades:
                transitoria = int(propiedades.split("window id # ", 1)[1].split()[0], 16)
            hallados.append({
                "id": ventana, "window": ventana, "pid": 1, "shell": "x11", "border": "normal",
                "name": nombre.split("\n")[0].strip().strip('"'),
                "rect": {"x": int(valores["Absolute upper-left X"]),
                         "y": int(valores["Absolute upper-left Y"]),
                         "width": int(valores["Width"]), "height": int(valores["Height"])},
                "window_properties": {"transient_for": transitoria}})
        return hallados

    def ventana(self, empieza, exacto=False):
        return Compositor.ventana(self, empieza, exacto)


def lugar(v):
    r = v["rect"]
    return (r["x"], r["y"])


def describir(v):
    r = v["rect"]
    return "'%s' #%d at %d,%d %dx%d (%s, border %s)" % (
        v.get("name"), v["id"], r["x"], r["y"], r["width"], r["height"], v.get("shell"),
        v.get("border"))


class PartidaWayland(teclado.Partida):
    def __init__(self, j, sway, plataforma):
        self.sway = sway
        self.plataforma = plataforma
        self.mesa = None  # the table's window in the compositor, once the game runs
        self.lugares = []  # where the table was after each score
        self.dialogos = set()  # the titles of the dialogs seen over the table
        super().__init__(j)

    # The buttons pressed by Alt and a letter natively. Through XWayland the
    # focus is taken to the button by Tab and Space presses it, as a player
    # who does not know the mnemonics does, so that walk is checked too.
    MNEMONICOS = {"alt+n": "Nuevo juego", "alt+s": "Seguir"}

    def en(self, ventana, *nombres):
        if self.plataforma == "xcb" and nombres and nombres[0] in self.MNEMONICOS:
            self.j.esperar(lambda: self.j.estado(ventana, "active"),
                           "'%s' active" % ventana.name, 30)
            self.enfocar(self.MNEMONICOS[nombres[0]], "push button")
            nombres = ("space",) + nombres[1:]
        super().en(ventana, *nombres)

    def esperar_arbol(self, condicion, que, limite=60):
        """A wait on the compositor: the condition is asked again whenever a
        window event comes, and at least every 0.2 s while the game's own
        events are heard."""
        fin = time.monotonic() + limite
        while True:
            self.j.atender()
            valor = condicion()
            if valor:
                return valor
            if time.monotonic() >= fin:
                break
            self.sway.atender(0.2)
        fallar("waited %d s for %s" % (limite, que),
               [describir(v) for v in self.sway.ventanas()])

    def comprobar_ventanas(self):
        """What every window of the game shows now: a frame with no buttons,
        and a dialog over the table while the table is up."""
        ventanas = self.sway.ventanas()
        for v in ventanas:
            # sway draws a frame of its own, with a title and no buttons; Qt's
            # own frame ("csd") would add minimize and maximize.
            if v.get("border") == "csd":
                fallar("the window draws its own frame: %s" % describir(v))
            if v.get("shell") != {"wayland": "xdg_shell", "xcb": "xwayland",
                                  "x11": "x11"}[self.plataforma]:
                fallar("the window is not on the platform asked for: %s" % describir(v))
        if self.mesa is None:
            return
        orden = [v["id"] for v in ventanas]
        mesa = next((v for v in ventanas if v["id"] == self.mesa["id"]), None)
        for v in ventanas:
            if v["id"] == self.mesa["id"] or mesa is None:
                continue
            if orden.index(v["id"]) < orden.index(mesa["id"]):
                fallar("%s is under the table %s" % (describir(v), describir(mesa)))
            # An X window tells whose transient child it is (a Wayland one
            # tells only the compositor): the table's, or a box's dialog's.
            if v.get("shell") in ("xwayland", "x11"):
                duenos = [w.get("window") for w in ventanas if w["id"] != v["id"]]
                if (v.get("window_properties") or {}).get("transient_for") not in duenos:
                    fallar("%s is no transient child of the game's windows: %s" %
                           (describir(v), v.get("window_properties")))
            r, m = v["rect"], mesa["rect"]
            centro = (r["x"] + r["width"] // 2, r["y"] + r["height"] // 2)
            if not (m["x"] <= centro[0] < m["x"] + m["width"] and
                    m["y"] <= centro[1] < m["y"] + m["height"]):
                fallar("%s is not over the table %s" % (describir(v), describir(mesa)))
            self.dialogos.add(v.get("name"))

    def avisos(self):
        if self.j.ventana(nombre="Quintara") is not None:
            self.esperar_arbol(lambda: self.sway.ventana("Quintara", exacto=True),
                               "the message box in the compositor")
            self.comprobar_ventanas()
        super().avisos()

    def tirar(self, marcar=None):
        """The dice thrown, after a die marked in the same go."""
        j = self.j
        antes = len(j.anuncios)
        self.en(self.principal, *([marcar] if marcar else []), "F5")
        j.esperar(lambda: len(j.anuncios) > antes or j.ventana(nombre="Quintara"), "a throw", 60)
        self.avisos()
        j.esperar(lambda: len(j.anuncios) > antes, "the throw announced", 60)

    def turno(self, n):
        j = self.j
        self.tirar()
        self.tirar("F6")
        self.tirar("F7")  # the third throw opens the scoring dialog
        opciones = j.esperar(lambda: j.ventana(TITULO_OPCIONES, "dialog"),
                             "the scoring dialog after the third throw", 60)
        self.esperar_arbol(lambda: self.sway.ventana(TITULO_OPCIONES),
                           "the scoring dialog in the compositor")
        if self.mesa is None:
            # Where the table stands, settled since the start dialog left
            # (a compositor places and frames a window once it is mapped).
            self.mesa = self.sway.ventana(TITULO_MESA)
        self.comprobar_ventanas()
        foco = j.esperar(lambda: j.enfocado, "the focus in the scoring dialog", 30)
        if not [o for o in j.todos(opciones, "radio button") if j.estado(o, "checked")]:
            libre = foco
            self.en(opciones, "space")
            j.esperar(lambda: j.estado(libre, "checked"), "a row chosen by Space", 30)
        self.en(opciones, "alt+s")
        j.esperar(lambda: j.ventana(TITULO_OPCIONES, "dialog") is None, "\"&Seguir\"", 60)
        ultimo = n == 21
        self.esperar_arbol(
            lambda: self.sway.ventana(TITULO_OPCIONES) is None and
            (ultimo or self.sway.ventana(TITULO_MESA) is not None),
            "the scoring dialog gone from the compositor, and the table there")
        self.avisos()
        mesa = self.sway.ventana(TITULO_MESA)
        if mesa is None or mesa["id"] != self.mesa["id"]:
            fallar("score %d: the table was mapped anew: %s, before %s" %
                   (n + 1, mesa and describir(mesa), describir(self.mesa)))
        self.lugares.append(lugar(mesa))
        if lugar(mesa) != lugar(self.mesa):
            fallar("score %d: the table moved from %s to %s" %
                   (n + 1, lugar(self.mesa), lugar(mesa)))

    def ayuda_f1(self):
        """F1 pops the help menu up, which then takes the keys: up from the
        bottom to its last item, "Como Jugar?", and Enter show its text."""
        j = self.j
        mostrados = []
        escucha = mostrados.append  # only noted: asked about later, out of the handler
        j.pyatspi.Registry.registerEventListener(escucha, "object:state-changed:showing")
        self.en(self.principal, "F1")

        def menu():
            for evento in mostrados:
                try:
                    if evento.detail1 == 1 and evento.source.getRoleName() == "popup menu":
                        return evento.source
                except Exception:  # gone in between
                    pass
            return None
        j.esperar(menu, "the help menu shown by F1", 30)
        j.pyatspi.Registry.deregisterEventListener(escucha, "object:state-changed:showing")
        captura = os.environ.get("CAPTURA_AYUDA")
        if captura:
            subprocess.run(["grim", captura], check=True, timeout=30)
        teclado.teclas("Up", "Return")
        caja = j.esperar(lambda: j.ventana(nombre="Quintara"), "a help text", 30)
        texto = " ".join(e.name for e in j.todos(caja, "label") if e.name)
        if not texto.startswith("El Juego consiste"):
            fallar("the help menu's last item shows '%s'" % texto)
        teclado.Partida.avisos(self)


def sin_socket(programa, carpeta):
    """The game against a Wayland socket that nobody holds, and no X display."""
    entorno = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    entorno["WAYLAND_DISPLAY"] = os.environ["WAYLAND_DISPLAY"] + "-nadie"
    fin = subprocess.run([programa], cwd=carpeta, env=entorno, capture_output=True, text=True,
                         timeout=60)
    if fin.returncode != 1 or fin.stderr.splitlines() != [LINEA]:
        fallar("with no Wayland socket the game ended with %d and said %r" %
               (fin.returncode, fin.stderr))


def por_el_lanzador(lanzador, sway):
    """The launcher, on a Wayland desktop with XWayland and no platform named,
    starts the game through XWayland."""
    entorno = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
    juego = subprocess.Popen([lanzador], env=entorno, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        fin = time.monotonic() + 60
        while (mesa := sway.ventana(TITULO_MESA)) is None:
            if juego.poll() is not None or time.monotonic() >= fin:
                fallar("the launcher's game showed no table (status %s)" % juego.poll())
            sway.atender(0.2)
        if mesa.get("shell") != "xwayland":
            fallar("the launcher started the game on %s, not through XWayland" %
                   mesa.get("shell"))
    finally:
        juego.terminate()
        juego.wait(timeout=30)
    while sway.ventana(TITULO_MESA) is not None:
        sway.atender(0.2)


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[3] not in ("wayland", "xcb", "x11"):
        fallar("usage: partida.py <program> <game folder> wayland|xcb|x11 [launcher]")
    programa, carpeta = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    plataforma = sys.argv[3]
    signal.signal(signal.SIGALRM, lambda *_: fallar("no answer within %d s" % LIMITE))
    signal.alarm(LIMITE)
    os.environ["QT_QPA_PLATFORM"] = "xcb" if plataforma == "x11" else plataforma
    sway, j, fijo = None, None, None
    try:
        if plataforma == "x11":
            teclado.teclas, teclado.escribir = teclas_x11, escribir_x11
            sway = ServidorX11()
        else:
            sin_socket(programa, carpeta)
            sway = Compositor()
            if plataforma == "xcb":
                fijo = TecladoPropio(os.environ["WAYLAND_DISPLAY"], segundos(30))
                teclado.teclas, teclado.escribir = fijo.teclas, fijo.escribir
            else:
                fijo = teclado_fijo()
        if len(sys.argv) == 5:
            por_el_lanzador(os.path.abspath(sys.argv[4]), sway)
        j = Juego(programa, carpeta)
        # The keyboard game's waits guard against hangs only: with a
        # compositor, XWayland and the game on a loaded machine, room for them.
        esperar = j.esperar
        j.esperar = lambda condicion, que, limite=10: esperar(condicion, que, max(limite, 60))
        p = PartidaWayland(j, sway, plataforma)
        p.esperar_arbol(lambda: p.sway.ventana(TITULO_MESA), "the table in the compositor")
        p.comprobar_ventanas()
        p.ayuda_f1()
        p.comenzar(["Ana", "Beto"])
        p.esperar_arbol(lambda: p.sway.ventana(TITULO_MESA),
                        "the table in the compositor after the start dialog")
        for n in range(22):
            if n == 3:  # boxes seen: quicker without them
                mensajes = p.buscar("Activar Mensajes", "check box")
                j.hacer(mensajes, "Toggle" if "Toggle" in j.acciones(mensajes) else "Press")
                j.esperar(lambda: not j.estado(mensajes, "checked"), "the announcements off")
            p.turno(n)
        ganador = j.esperar(lambda: j.ventana(rol="dialog", empieza="El Ganador es "),
                            "the winner screen", 60)
        p.esperar_arbol(lambda: p.sway.ventana("El Ganador es "),
                        "the winner screen in the compositor")
        p.comprobar_ventanas()
        continuar = j.buscar(ganador, "Continuar", "push button")
        # Its arrow takes the focus as it opens: Enter only once it has.
        j.esperar(lambda: j.estado(continuar, "focused"), "'Continuar' focused", 60)
        p.en(ganador, "Return")
        j.esperar(lambda: j.ventana(rol="dialog", empieza="El Ganador es ") is None,
                  "the winner screen gone", 60)
        mayor = max(abs(x - p.mesa["rect"]["x"]) + abs(y - p.mesa["rect"]["y"])
                    for x, y in p.lugares)
        print("%s: a whole game, %d scores, the table at %s throughout (largest "
              "displacement %d px); dialogs over it: %s" %
              (plataforma, len(p.lugares), lugar(p.mesa), mayor, sorted(p.dialogos)))
    except Fallo:
        sys.exit(1)
    finally:
        if j is not None:
            j.terminar()
        if sway is not None:
            sway.terminar()
        if isinstance(fijo, TecladoPropio):
            fijo.cerrar()
        elif fijo is not None:
            fijo.stdin.close()
            fijo.wait(timeout=10)


if __name__ == "__main__":
    main()
