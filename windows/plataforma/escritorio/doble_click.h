// A double click on a control that gives a window back: the first click hides
// its own window, and the second lands on whatever lies under the pointer in
// the window now usable again, which the player never aimed at.
#pragma once

class QWidget;

namespace plataforma {

// Presses on the control are dropped while less than the platform's
// double-click interval has passed since its window last became usable (shown,
// or enabled again). The interval is measured on the input events' own clock,
// from the event that gave the window back.
void IgnorarDobleClickAlVolver(QWidget* control);

}  // namespace plataforma
