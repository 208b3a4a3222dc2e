#pragma once

// Text that came from a file (an object description, a zone text), with
// control and format characters shown as \xHH or \u{HHHH}, so that a crafted
// file cannot move a terminal's cursor, clear it, forge lines or hide text
// in a printed page.

#include <QString>

QString visibleText(const QString &text);
