#pragma once

// Where the main window stands and how wide its tree is: the default for
// the screen it starts on (a 1366 × 768 laptop screen with its task bar
// takes the whole window and its frame), and the layout of the last run,
// kept in the program's own settings and fitted to the screens of this one
// (a monitor unplugged since, a smaller screen, a tree dragged too wide).

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class QSettings;

// The window without its frame, when the screen has room for it.
constexpr QSize PreferredWindowSize{1240, 660};
// Room a desktop's window frame takes around the window: borders and title bar.
constexpr QMargins WindowFrameAllowance{8, 40, 8, 8};
// Below this the menus, the tool bar and a page no longer make sense.
constexpr QSize MinimumWindowSize{640, 480};

// Room for the longest node ("Список радиоканальных извещателей" under
// "Состав прибора") beside the tree's scroll bar.
constexpr int DefaultTreeWidth = 330;
constexpr int MinimumTreeWidth = 180;
// What a tree dragged wide must still leave to the page beside it.
constexpr int MinimumPageAreaWidth = 400;

struct WindowLayout {
    // The window without its frame, in screen coordinates.
    QRect geometry;
    int treeWidth = DefaultTreeWidth;
    bool maximized = false;

    bool operator==(const WindowLayout &) const = default;
};

// The default on a screen whose free area (the task bar left out) is
// `available`: the preferred size, smaller where the screen is, centred.
WindowLayout defaultWindowLayout(const QRect &available);

// A saved layout made usable on this run's screens (the free area of each,
// the primary first): on the screen it overlaps most, or the primary when
// it overlaps none; no larger than that screen leaves room for, no smaller
// than the minimum; inside the screen; the tree no narrower than its
// minimum and no wider than leaves the page its room.
WindowLayout fittedWindowLayout(const WindowLayout &saved, const QList<QRect> &screens);

// The layout of the last run: none when nothing usable was saved.
std::optional<WindowLayout> readWindowLayout(const QSettings &settings);
void writeWindowLayout(QSettings &settings, const WindowLayout &layout);

// The window's layout for this start: the last run's, fitted to these
// screens, or the default on the primary one.
WindowLayout startWindowLayout(const QSettings &settings, const QList<QRect> &screens);
