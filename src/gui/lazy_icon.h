#pragma once

// Icons that read or draw their images only when one is first wanted, so the
// window starts without decoding pictures it does not show yet (a window
// icon at sizes no desktop asked for, tool bar icons of a hidden tool bar).

#include <QIcon>
#include <QList>
#include <QString>
#include <QStyle>

#include <functional>
#include <utility>

// An icon made of image files, one per pixel size; a file is read the first
// time a pixmap is wanted that this size serves best.
QIcon fileIconBySize(QList<std::pair<int, QString>> files);

// An icon that `make` builds the first time it is drawn or asked about.
QIcon deferredIcon(std::function<QIcon()> make);

// The style's own picture for `standard`, read one size at a time when first
// drawn: asking the style for the whole icon decodes every size it has
// (up to 128 px) for each tool bar button before the window can show.
QIcon stylePictureIcon(QStyle::StandardPixmap standard);

// The desktop theme's icon `themeName` where the theme has one, else the
// style's own picture named by its QStyle::StandardPixmap key ("SP_FileIcon"),
// looked up and read when first drawn. Without either name, no icon.
QIcon themeOrStyleIcon(const QString &themeName, const QString &styleName);
