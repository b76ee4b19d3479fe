/*
 * Sends text to widgets as key presses and releases, one character per event pair, with a key code
 * and modifiers chosen per character. TeclaDe maps each character to a key. Teclear sends both
 * events, carrying the character as the event's text. Pegar selects all of a box's contents and
 * replaces them by pasting from the clipboard, or clears them when the text is empty.
 */
#include "teclado.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

namespace {

struct Tecla {
    int codigo;
    Qt::KeyboardModifiers modificadores;
};

Tecla TeclaDe(char32_t c) {
    switch (c) {
        case U'\r':
            return {Qt::Key_Return, {}};
        case U'\t':
            return {Qt::Key_Tab, {}};
        case U'\b':
            return {Qt::Key_Backspace, {}};
        case 0x1b:
            return {Qt::Key_Escape, {}};
        case 0x7f:
            return {Qt::Key_Delete, {}};
        default:
            break;
    }
    // Codes 1 to 26 become Ctrl+letter, so 0x01 sends Ctrl+A.
    if (c >= 1 && c <= 26) return {Qt::Key_A + int(c) - 1, Qt::ControlModifier};
    if (c < 0x20) return {Qt::Key_unknown, Qt::ControlModifier};
    // Lowercase letters share the uppercase key codes. Case reaches the widget only through the
    // event text.
    if (c >= U'a' && c <= U'z') return {Qt::Key_A + int(c - U'a'), {}};
    if (c < 0x7f) return {int(c), {}};  // Qt's codes for the ASCII keys are the characters
    return {Qt::Key_unknown, {}};
}

}  // namespace

void Teclear(QWidget* control, const QString& texto) {
    // Code points rather than UTF-16 units, so a character outside the basic plane is one event,
    // not two surrogates.
    for (char32_t c : texto.toUcs4()) {
        const Tecla t = TeclaDe(c);
        const QString escrito = QString::fromUcs4(&c, 1);
        QKeyEvent pulsa(QEvent::KeyPress, t.codigo, t.modificadores, escrito);
        QKeyEvent suelta(QEvent::KeyRelease, t.codigo, t.modificadores, escrito);
        QApplication::sendEvent(control, &pulsa);
        QApplication::sendEvent(control, &suelta);
    }
}

void Pegar(QWidget* caja, const QString& texto) {
    // Ctrl+A selects everything first, so the paste or Backspace replaces the old text instead of
    // adding to it.
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty()) {
        QTest::keyClick(caja, Qt::Key_Backspace);
        return;
    }
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
}
