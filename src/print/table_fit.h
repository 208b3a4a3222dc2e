#pragma once

// Keeps the words of a report's tables whole.
//
// QTextDocument gives each column of a table at least the width of its
// widest word only while it wraps lines at word boundaries alone; in its
// default mode a table with long headings has words broken anywhere
// ("Пользова|тель"), and in word mode a table whose widest words do not fit
// side by side runs past the page. So, before the layout, the heading row
// of a table too wide is set in a smaller type, step by step, until the
// widest words fit; if they still do not, the texts kept on one line may
// wrap between their words too. When every table fits, the document wraps at
// word boundaries alone; otherwise QTextDocument's default breaks words
// wherever a table needs it.

class QPaintDevice;
class QTextDocument;

// The smallest type a heading row is set in, in points: still legible on
// paper, and what a zone table of twelve columns needs on a portrait page.
inline constexpr double SmallestHeadingPointSize = 5;

// textWidth: the width the document will be laid out at, in device units.
// False when some table's words do not fit even in the smallest heading.
bool fitTableWords(QTextDocument &document, QPaintDevice &device, double textWidth);
