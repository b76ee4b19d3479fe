// Keys as the window system hands them to a widget: one key event per
// character, control characters as the control-letter chords that type them.
#pragma once

#include <QString>
#include <QWidget>

void Teclear(QWidget* control, const QString& texto);
// Into a text box the way a player gets any text there, control characters
// included: through the clipboard and Ctrl+V, over what the box held.
void Pegar(QWidget* caja, const QString& texto);
