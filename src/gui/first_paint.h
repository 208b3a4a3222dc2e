#pragma once

// Work that waits until a window has painted its first frame, so the window
// appears at once and what takes longer (opening the file the program was
// started with) fills it a moment later.

#include <functional>

class QWidget;

// Calls `then` once, on the event loop, after `window` (already shown) was
// first exposed and painted; at the latest after one second, so a window
// started minimized still gets its work done.
void afterFirstPaint(QWidget *window, std::function<void()> then);
