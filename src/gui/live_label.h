#pragma once

// Labels that show a changing value ("Показано 12 из 2048 записей", the
// state of a connection or of a memory-module operation): screen readers
// and UI automation read the current text as the label's name, and what the
// label is for as its description, instead of a fixed name.

#include <QString>

class QLabel;

// Names the label by what it shows (its description) until it has a text.
void makeLiveLabel(QLabel *label, const QString &role);
// Shows the text and makes it the label's accessible name (the role while empty).
void setLiveText(QLabel *label, const QString &text);
