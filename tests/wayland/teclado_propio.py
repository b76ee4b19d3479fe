"""One keyboard of the test's own on the compositor's seat, kept for the whole
game as a player's is: a client of the virtual-keyboard protocol, spoken on
the Wayland socket directly, with one keymap (a US keyboard) given once.

wtype makes a new keyboard with a new keymap at each call. Through XWayland
each of those keymaps goes to the X server, which tells its clients that the
map changed, and a key sent with the new map could reach the game before that
news and be read with the old one (a Tab lost, seen under load). With one
keyboard and one keymap nothing changes between keys, so nothing has to be
waited for between them."""
import array
import os
import socket
import struct
import time

from lector import fallar  # tests/atspi, on the path the keyboard game sets

# Modifier and key names as the keyboard game spells them, and the Linux
# input codes of a US keyboard's keys (linux/input-event-codes.h).
MODIFICADORES = {"shift": (42, 1), "ctrl": (29, 4), "alt": (56, 8)}  # key, X mask
CODIGOS = {"Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "space": 57,
           "Up": 103, "Left": 105, "Right": 106, "Down": 108, "Home": 102, "End": 107,
           "Delete": 111, "minus": 12, "period": 52, "comma": 51}
CODIGOS.update({"F%d" % (n + 1): c for n, c in enumerate(
    [59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88])})
for fila, primero in (("1234567890", 2), ("qwertyuiop", 16), ("asdfghjkl", 30),
                      ("zxcvbnm", 44)):
    CODIGOS.update({letra: primero + i for i, letra in enumerate(fila)})
CARACTERES = {" ": "space", "-": "minus", ".": "period", ",": "comma"}

MAPA = b"""xkb_keymap {
  xkb_keycodes { include "evdev+aliases(qwerty)" };
  xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols { include "pc+us+inet(evdev)" };
};
"""


def _cadena(texto):
    datos = texto.encode() + b"\0"
    return struct.pack("=I", len(datos)) + datos + b"\0" * (-len(datos) % 4)


class TecladoPropio:
    def __init__(self, socket_wayland, espera):
        self.espera = espera  # seconds a compositor's answer may take
        self.conexion = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.conexion.settimeout(espera)
        self.conexion.connect(socket_wayland)
        self.recibido = b""
        self.siguiente = 2  # 1 is the display
        self.globales = {}
        registro = self._nuevo()
        self._pedir(1, 1, struct.pack("=I", registro))  # wl_display.get_registry
        self._sincronizar(registro)
        asiento = self._atar(registro, "wl_seat", 1)
        gestor = self._atar(registro, "zwp_virtual_keyboard_manager_v1", 1)
        self.teclado = self._nuevo()
        self._pedir(gestor, 0, struct.pack("=II", asiento, self.teclado))
        memoria = os.memfd_create("mapa")
        os.write(memoria, MAPA + b"\0")
        # keymap: XKB_V1, its file and size.
        self._pedir(self.teclado, 0, struct.pack("=II", 1, len(MAPA) + 1), memoria)
        os.close(memoria)
        self._sincronizar()

    def cerrar(self):
        self._pedir(self.teclado, 3, b"")  # destroy
        self._sincronizar()
        self.conexion.close()

    # The wire: each message is the object, the size and opcode, the arguments.
    def _nuevo(self):
        self.siguiente += 1
        return self.siguiente - 1

    def _pedir(self, objeto, codigo, argumentos, fd=None):
        mensaje = struct.pack("=II", objeto, (8 + len(argumentos)) << 16 | codigo) + argumentos
        auxiliar = [] if fd is None else [(socket.SOL_SOCKET, socket.SCM_RIGHTS,
                                           array.array("i", [fd]))]
        self.conexion.sendmsg([mensaje], auxiliar)

    def _leer_evento(self):
        while len(self.recibido) < 8 or len(self.recibido) < struct.unpack_from(
                "=I", self.recibido, 4)[0] >> 16:
            try:
                datos = self.conexion.recv(65536)
            except socket.timeout:
                fallar("the compositor did not answer the keyboard within %g s" % self.espera)
            if not datos:
                fallar("the compositor closed the keyboard's connection")
            self.recibido += datos
        objeto, tamano_codigo = struct.unpack_from("=II", self.recibido)
        tamano = tamano_codigo >> 16
        argumentos, self.recibido = self.recibido[8:tamano], self.recibido[tamano:]
        return objeto, tamano_codigo & 0xFFFF, argumentos

    def _sincronizar(self, registro=None):
        """Every answer to what was asked so far: the globals, or the error."""
        retorno = self._nuevo()
        self._pedir(1, 0, struct.pack("=I", retorno))  # wl_display.sync
        while True:
            objeto, codigo, argumentos = self._leer_evento()
            if objeto == retorno:
                return
            if objeto == 1 and codigo == 0:  # wl_display.error
                _, numero, largo = struct.unpack_from("=III", argumentos)
                fallar("the compositor refused the keyboard: error %d, %s" %
                       (numero, argumentos[12:12 + largo - 1].decode()))
            if objeto == registro and codigo == 0:  # wl_registry.global
                nombre, largo = struct.unpack_from("=II", argumentos)
                interfaz = argumentos[8:8 + largo - 1].decode()
                self.globales[interfaz] = nombre

    def _atar(self, registro, interfaz, version):
        if interfaz not in self.globales:
            fallar("the compositor offers no %s" % interfaz)
        objeto = self._nuevo()
        self._pedir(registro, 0, struct.pack("=I", self.globales[interfaz]) + _cadena(interfaz) +
                    struct.pack("=II", version, objeto))
        return objeto

    # Keys.
    def _tecla(self, codigo, pulsada):
        momento = int(time.monotonic() * 1000) & 0xFFFFFFFF
        self._pedir(self.teclado, 1, struct.pack("=III", momento, codigo, int(pulsada)))

    def _modificadores(self, mascara):
        self._pedir(self.teclado, 2, struct.pack("=IIII", mascara, 0, 0, 0))

    def pulsar(self, nombre):
        """A key as a player types it: 'Tab', 'alt+n', 'shift+a'."""
        partes = nombre.split("+")
        modificadores = [MODIFICADORES[m] for m in partes[:-1]]
        mascara = 0
        for codigo, bit in modificadores:
            self._tecla(codigo, True)
            mascara |= bit
            self._modificadores(mascara)
        self._tecla(CODIGOS[partes[-1]], True)
        self._tecla(CODIGOS[partes[-1]], False)
        for codigo, bit in reversed(modificadores):
            self._tecla(codigo, False)
            mascara &= ~bit
            self._modificadores(mascara)
        self._sincronizar()

    def teclas(self, *nombres):
        for nombre in nombres:
            self.pulsar(nombre)

    def escribir(self, texto):
        for letra in texto:
            nombre = CARACTERES.get(letra, letra.lower())
            self.pulsar("shift+" + nombre if letra.isupper() else nombre)
