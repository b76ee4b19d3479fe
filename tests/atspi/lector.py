"""What a screen reader reads of the running game, over AT-SPI: the game
started with accessibility on in its data folder, its windows and controls
found by role and name, their names, descriptions and states read, their
actions done, and the notifications it shows heard as they come.

Shared by arbol.py (the tree and a whole game through accessibility
actions) and teclado.py (a whole game by keys). Every wait has a limit and
fails with what was seen."""
import os
import subprocess
import sys
import time

# Every limit here only stops a hang; on a slow machine QUINTARA_ESPERA
# multiplies them all (tests/CMakeLists.txt).
ESPERA = float(os.environ.get("QUINTARA_ESPERA") or 1)


def segundos(limite):
    """A limit of `limite` seconds on a quiet machine, times QUINTARA_ESPERA."""
    return limite * ESPERA


class Fallo(Exception):
    pass


def fallar(mensaje, arbol=None):
    print("FAIL: " + mensaje, file=sys.stderr)
    for linea in arbol or []:
        print("  " + linea, file=sys.stderr)
    raise Fallo(mensaje)


class Juego:
    """The game under a session bus that a caller has set up (dbus-run-session)
    and a display in $DISPLAY: the accessibility bus started, then the game."""

    def __init__(self, programa, carpeta):
        self.anuncios = []  # what the notifications said, in order
        self.ventanas_oidas = []  # (window:activate or deactivate, its source, its title)
        self.respuestas = []  # (what was pressed, seconds to its answer)
        self._mostrados = []  # [object shown, questions tried] not yet asked about
        self.enfocado = None  # the last object that told it took the focus
        self.proceso, self.app = None, None
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        from gi.repository import Gio, GLib
        self.glib = GLib
        sesion = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.esperar(lambda: self._dueno(sesion, "org.a11y.Bus"), "the accessibility bus", 20)
        import pyatspi  # once the bus is up: it connects on import
        self.pyatspi = pyatspi
        # Every answer comes at once, an action's too (its message box comes
        # after it): the time limit only keeps a game that no longer answers
        # from hanging the check, with room for a loaded machine.
        pyatspi.setTimeout(int(segundos(10) * 1000), int(segundos(15) * 1000))
        pyatspi.Registry.registerEventListener(self._mostrado, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self._enfocado, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self._ventana, "window:activate", "window:deactivate")
        # Listening before the game starts, as a reader that runs before it:
        # Qt asks which events are listened to once, as it starts, and hears
        # of later listeners by a signal it connects to only after asking, so
        # a listener registered in between was never sent a single event.
        self.esperar(self._registrados, "the listeners in the accessibility registry", 20)
        entorno = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.proceso = subprocess.Popen([programa], cwd=carpeta, env=entorno)
        self.app = self.esperar(self._aplicacion, "the game on the accessibility bus", 20)

    @staticmethod
    def _dueno(bus, nombre):
        from gi.repository import GLib
        return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "NameHasOwner",
                             GLib.Variant("(s)", (nombre,)), None, 0, -1, None).unpack()[0]

    def _registrados(self):
        from gi.repository import Gio
        sesion = Gio.bus_get_sync(Gio.BusType.SESSION)
        direccion = sesion.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                     None, None, 0, -1, None).unpack()[0]
        a11y = Gio.DBusConnection.new_for_address_sync(
            direccion, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            eventos = a11y.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                     "org.a11y.atspi.Registry", "GetRegisteredEvents", None,
                                     None, 0, -1, None).unpack()[0]
        finally:
            a11y.close_sync(None)
        # The registry keeps them in the bus's spelling: Object:StateChanged:Showing.
        nombres = {e[1].lower().rstrip(":") for e in eventos}
        return {"object:statechanged:showing", "object:statechanged:focused",
                "window:activate", "window:deactivate"} <= nombres

    def terminar(self):
        # Terminated, not killed: the launcher then takes its bus daemon with it.
        for proceso in (self.proceso, self.bus):
            if proceso is None:
                continue
            proceso.terminate()
            try:
                proceso.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proceso.kill()
                proceso.wait()

    def _mostrado(self, evento):
        # Only noted here: asked from inside the handler, the game's answer can
        # take longer than the 1 s a question may wait on a loaded machine, and
        # an announcement was lost that way.
        if evento.detail1 == 1:
            self._mostrados.append([evento.source, 0])

    def _leer_mostrados(self):
        while self._mostrados:
            mostrado = self._mostrados[0]
            try:
                if mostrado[0].getRoleName() == "notification":
                    self.anuncios.append(mostrado[0].name)
            except Exception:  # no answer in time, or an object gone in between
                mostrado[1] += 1
                if mostrado[1] < 5:
                    return  # asked again at the next look
            self._mostrados.pop(0)

    def _enfocado(self, evento):
        if evento.detail1 == 1:
            self.enfocado = evento.source

    def _ventana(self, evento):
        # The title travels with the event: no question asked here.
        self.ventanas_oidas.append((evento.type.major, evento.source, str(evento.any_data)))

    def ganador_dicho_una_vez(self, desde, titulo):
        """Once the winner screen has gone (its last window event heard): the
        reader said it once, with this game's title."""
        self.esperar(lambda: any(t == "deactivate" and d.startswith("El Ganador es ")
                                 for t, _, d in self.ventanas_oidas[desde:]),
                     "the winner screen's window events")
        ganadoras = [d for d in self.dichas(desde) if d.startswith("El Ganador es ")]
        if ganadoras != [titulo]:
            fallar("the winner screen said as %s, not once as '%s' (window events: %s)" %
                   (ganadoras, titulo, [(t, d) for t, _, d in self.ventanas_oidas[desde:]]))

    def dichas(self, desde=0):
        """The window titles a reader says from event `desde` on: a window is
        said when it becomes the active one and was not already (a reader
        forgets the active window when it is deactivated)."""
        activa, dichas = None, []
        for tipo, fuente, titulo in self.ventanas_oidas[desde:]:
            if tipo == "activate" and fuente != activa:
                dichas.append(titulo)
                activa = fuente
            elif tipo == "deactivate" and fuente == activa:
                activa = None
        return dichas

    def _aplicacion(self):
        escritorio = self.pyatspi.Registry.getDesktop(0)
        for i in range(escritorio.childCount):
            app = escritorio.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == "quintara":
                return app
        return None

    def atender(self):
        """Lets the events that came in be heard."""
        contexto = self.glib.MainContext.default()
        while contexto.iteration(False):
            pass
        self._leer_mostrados()

    def esperar(self, condicion, que, limite=10):
        limite = segundos(limite)
        fin = time.monotonic() + limite
        while time.monotonic() < fin:
            if self.proceso is not None and self.proceso.poll() is not None:
                fallar("the game ended with status %d" % self.proceso.returncode)
            self.atender()
            try:
                valor = condicion()
            except Exception:  # the tree changed under the look-up
                valor = None
            if valor:
                return valor
            time.sleep(0.02)
        fallar("waited %g s for %s" % (limite, que), self.arbol() if que else None)

    # The tree.
    def ventanas(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def ventana(self, nombre=None, rol=None, empieza=None):
        for v in self.ventanas():
            if v is None or not self.estado(v, "showing"):
                continue
            if rol and v.getRoleName() != rol:
                continue
            if nombre is not None and v.name != nombre:
                continue
            if empieza is not None and not (v.name or "").startswith(empieza):
                continue
            return v
        return None

    def buscar(self, raiz, nombre, rol=None, profundidad=6):
        if raiz is None or profundidad < 0:
            return None
        if raiz.name == nombre and (rol is None or raiz.getRoleName() == rol):
            return raiz
        for i in range(raiz.childCount):
            hallado = self.buscar(raiz.getChildAtIndex(i), nombre, rol, profundidad - 1)
            if hallado is not None:
                return hallado
        return None

    def todos(self, raiz, rol, profundidad=6):
        if raiz is None or profundidad < 0:
            return []
        hallados = [raiz] if raiz.getRoleName() == rol else []
        for i in range(raiz.childCount):
            hallados += self.todos(raiz.getChildAtIndex(i), rol, profundidad - 1)
        return hallados

    def estado(self, nodo, nombre):
        return nodo.getState().contains(getattr(self.pyatspi, "STATE_" + nombre.upper()))

    def arbol(self, nodo=None, nivel=0, salida=None):
        salida = [] if salida is None else salida
        nodo = self.app if nodo is None else nodo
        if nodo is None or nivel > 6:
            return salida
        descripcion = nodo.description or ""
        salida.append("%s%s '%s'%s" % ("  " * nivel, nodo.getRoleName(), nodo.name or "",
                                        " (%s)" % descripcion if descripcion else ""))
        if nodo.getRoleName() != "table":
            for i in range(nodo.childCount):
                self.arbol(nodo.getChildAtIndex(i), nivel + 1, salida)
        return salida

    # Actions.
    def acciones(self, nodo):
        try:
            accion = nodo.queryAction()
        except NotImplementedError:
            return []
        return [accion.getName(i) for i in range(accion.nActions)]

    def hacer(self, nodo, nombre="Press"):
        """Does the action and returns the seconds its answer took; an action
        left unanswered (a message box's loop inside it) fails."""
        accion = nodo.queryAction()
        for i in range(accion.nActions):
            if accion.getName(i) == nombre:
                que = "%s on '%s'" % (nombre, nodo.name)
                inicio = time.monotonic()
                try:
                    accion.doAction(i)
                except self.glib.GError as error:
                    fallar("%s got no answer: %s" % (que, error))
                self.respuestas.append((que, time.monotonic() - inicio))
                return self.respuestas[-1][1]
        fallar("'%s' offers no %s; it offers %s" % (nodo.name, nombre, self.acciones(nodo)))

    def combinacion(self, nodo, nombre="Press"):
        accion = nodo.queryAction()
        for i in range(accion.nActions):
            if accion.getName(i) == nombre:
                return accion.getKeyBinding(i)
        return None

    def texto(self, nodo):
        texto = nodo.queryText()
        return texto.getText(0, texto.characterCount)

    def leido(self, nodo):
        """The text as Orca reads a line of it: the runs of attributes joined
        up to the text's length, and the word at the cursor asked for too
        (where a box whose text was just set has it, at the end)."""
        texto = nodo.queryText()
        largo, inicio, fin, offset = texto.characterCount, None, 0, 0
        while offset < largo:
            _, desde, hasta = texto.getAttributeRun(offset)
            inicio = max(desde, offset) if inicio is None else inicio
            fin = hasta
            offset = max(hasta, offset + 1)
        texto.getTextAtOffset(texto.caretOffset, self.pyatspi.TEXT_BOUNDARY_WORD_START)
        return "" if inicio is None else texto.getText(inicio, fin)

    def foco(self, raiz):
        if raiz is None:
            return None
        if self.estado(raiz, "focused"):
            return raiz
        for i in range(raiz.childCount):
            hallado = self.foco(raiz.getChildAtIndex(i))
            if hallado is not None:
                return hallado
        return None
