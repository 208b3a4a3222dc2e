/*
 * Works out where the main window opens and how wide its tree pane is, and keeps that in QSettings
 * under the "window/..." keys. At start, a saved layout with a valid geometry is fitted onto the
 * screen it overlaps most. Otherwise a default layout is centred on the first screen, or on an
 * area of the preferred size plus the frame allowance when no screens are given.
 */
#include "app/window_layout.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString MaximizedKey = QStringLiteral("window/maximized");
const QString TreeWidthKey = QStringLiteral("window/treeWidth");

// The part of a screen's free area the window itself may take.
QRect roomOn(const QRect &available)
{
    // Removes WindowFrameAllowance for the frame. On a screen too small for that, the whole area
    // is used, so the room is never empty.
    QRect room = available.marginsRemoved(WindowFrameAllowance);
    if (room.width() < 1 || room.height() < 1)
        room = available;
    return room;
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    // Widens to qint64 so the area of large rectangles cannot overflow int.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

int treeWidthFor(int treeWidth, int windowWidth)
{
    // Keeps at least MinimumPageAreaWidth for the page. When the window is too narrow for both
    // widths, widest falls back to MinimumTreeWidth, so clamp's range stays valid and the tree
    // minimum wins.
    const int widest = std::max(MinimumTreeWidth, windowWidth - MinimumPageAreaWidth);
    return std::clamp(treeWidth, MinimumTreeWidth, widest);
}

} // namespace

WindowLayout defaultWindowLayout(const QRect &available)
{
    const QRect room = roomOn(available);
    WindowLayout layout;
    const QSize size = PreferredWindowSize.boundedTo(room.size());
    layout.geometry = QRect(QPoint(), size);
    layout.geometry.moveCenter(room.center());
    layout.treeWidth = treeWidthFor(DefaultTreeWidth, size.width());
    return layout;
}

WindowLayout fittedWindowLayout(const WindowLayout &saved, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return saved;
    // The first screen is the fallback when the saved geometry overlaps none of them; best then
    // stays 0.
    QRect screen = screens.first();
    qint64 best = 0;
    for (const QRect &candidate : screens) {
        const qint64 area = overlap(saved.geometry, candidate);
        if (area > best) {
            best = area;
            screen = candidate;
        }
    }
    const QRect room = roomOn(screen);
    WindowLayout layout = saved;
    const QSize size = saved.geometry.size().expandedTo(MinimumWindowSize).boundedTo(room.size());
    // Keeps the saved position only when the window overlaps the chosen screen. The clamps then
    // pull it fully inside the room, and since size is bounded to the room, each upper bound is at
    // least the lower.
    QPoint topLeft = best > 0 ? saved.geometry.topLeft() : room.topLeft();
    topLeft.setX(std::clamp(topLeft.x(), room.left(), room.right() + 1 - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), room.top(), room.bottom() + 1 - size.height()));
    layout.geometry = QRect(topLeft, size);
    layout.treeWidth = treeWidthFor(saved.treeWidth, size.width());
    return layout;
}

std::optional<WindowLayout> readWindowLayout(const QSettings &settings)
{
    // A missing or unreadable key gives an invalid rectangle, which is treated as no saved layout.
    const QRect geometry = settings.value(GeometryKey).toRect();
    if (!geometry.isValid())
        return std::nullopt;
    WindowLayout layout;
    layout.geometry = geometry;
    layout.maximized = settings.value(MaximizedKey, false).toBool();
    bool ok = false;
    const int treeWidth = settings.value(TreeWidthKey).toInt(&ok);
    // A missing or non-integer tree width falls back to the default; it is fitted to the window
    // later.
    layout.treeWidth = ok ? treeWidth : DefaultTreeWidth;
    return layout;
}

void writeWindowLayout(QSettings &settings, const WindowLayout &layout)
{
    settings.setValue(GeometryKey, layout.geometry);
    settings.setValue(MaximizedKey, layout.maximized);
    settings.setValue(TreeWidthKey, layout.treeWidth);
}

WindowLayout startWindowLayout(const QSettings &settings, const QList<QRect> &screens)
{
    if (const std::optional<WindowLayout> saved = readWindowLayout(settings))
        return fittedWindowLayout(*saved, screens);
    return defaultWindowLayout(screens.isEmpty() ? QRect(QPoint(), PreferredWindowSize.grownBy(WindowFrameAllowance))
                                                 : screens.first());
}
