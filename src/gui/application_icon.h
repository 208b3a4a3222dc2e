#pragma once

// The configurator's own icon (a shield with the panel's keypad), built
// into the window's library at every size the desktop asks for.

#include <QIcon>

QIcon applicationIcon();
