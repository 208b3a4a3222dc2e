// The main window's layout: the default fits a laptop screen with its task
// bar, and the layout of the last run comes back fitted to the screens of
// this one, from the program's own settings.

#include "app/window_layout.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Registers WindowLayout with the meta-type system, so it can be a column type in
// savedLayoutIsFitted_data.
Q_DECLARE_METATYPE(WindowLayout)

namespace {

// 1366 × 768 with a 40-pixel task bar along the bottom.
const QRect Laptop(0, 0, 1366, 728);

// The window and its frame, as the desktop draws them.
QRect framed(const QRect &window)
{
    // Grows the rectangle by WindowFrameAllowance on each side. The tests require this framed
    // rectangle, not just the window, to fit inside the screen.
    return window.marginsAdded(WindowFrameAllowance);
}

// Builds a saved or expected layout in one expression for the data tables. maximized defaults to
// false.
WindowLayout layout(const QRect &geometry, int treeWidth, bool maximized = false)
{
    WindowLayout l;
    l.geometry = geometry;
    l.treeWidth = treeWidth;
    l.maximized = maximized;
    return l;
}

} // namespace

class WindowLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultFitsTheScreen_data()
    {
        // "available" is the screen area the window may use, and "size" is the expected window
        // size inside the frame.
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        // On a wide enough screen the preferred size is kept unchanged, wherever the task bar is.
        QTest::newRow("laptop with task bar") << Laptop << PreferredWindowSize;
        QTest::newRow("task bar on the left") << QRect(48, 0, 1318, 768) << PreferredWindowSize;
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1040) << PreferredWindowSize;
        // On a smaller screen both sides shrink, to 1008 × 660 here.
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 728) << QSize(1008, 660);
        QTest::newRow("second screen right of the first")
            << QRect(1920, 0, 1280, 984) << PreferredWindowSize.boundedTo(QSize(1264, 936));
    }
    void defaultFitsTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        const WindowLayout l = defaultWindowLayout(available);
        QCOMPARE(l.geometry.size(), size);
        QVERIFY2(available.contains(framed(l.geometry)), "the frame leaves the screen");
        // The centre is taken within the available area less the frame allowance, not within the
        // raw area, so uneven frame sides do not push the window off centre.
        QCOMPARE(l.geometry.center(), available.marginsRemoved(WindowFrameAllowance).center());
        QCOMPARE(l.treeWidth, DefaultTreeWidth);
        QVERIFY(!l.maximized);
    }

    // The page area beside the default tree keeps its room on the smallest
    // screen the window fits.
    void defaultTreeLeavesThePageItsRoom()
    {
        const WindowLayout l = defaultWindowLayout(QRect(0, 0, 640, 560));
        QCOMPARE(l.geometry.size(), QSize(624, 512));
        // The tree gets what remains of the 624-pixel window once the page area has its minimum
        // width.
        QCOMPARE(l.treeWidth, 624 - MinimumPageAreaWidth);
    }

    void savedLayoutIsFitted_data()
    {
        // Each row gives a saved layout, the screens it meets and the layout it must be fitted to.
        // Screens are given as available areas, the first one in the list being the primary.
        QTest::addColumn<WindowLayout>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<WindowLayout>("fitted");
        const QList<QRect> laptop{Laptop};
        const QList<QRect> two{Laptop, QRect(1366, 0, 1920, 1080)};
        QTest::newRow("fits as saved") << layout({100, 60, 1000, 600}, 250, true) << laptop
                                       << layout({100, 60, 1000, 600}, 250, true);
        // 1900 × 1000 becomes 1350 × 680 at (8, 40). That is 1366 − 16 = 1350 and 728 − 48 = 680,
        // leaving 8 pixels at the sides, 40 above and 8 below.
        QTest::newRow("larger than the screen shrinks")
            << layout({0, 0, 1900, 1000}, 300) << laptop << layout({8, 40, 1350, 680}, 300);
        // The right edge at 900 + 800 = 1700 passes 1366. The window moves left to 558, because
        // 558 + 800 + 8 = 1366, and its size is kept.
        QTest::newRow("partly off the right edge moves back")
            << layout({900, 100, 800, 500}, 300) << laptop << layout({558, 100, 800, 500}, 300);
        // y −200 is lifted to 40, the top margin seen in the other rows.
        QTest::newRow("above the top moves down")
            << layout({100, -200, 800, 500}, 300) << laptop << layout({100, 40, 800, 500}, 300);
        // x 2000 lies on no screen, so the window moves to (8, 40) on the primary. Its width of
        // 1200 fits and stays, while its height is cut from 700 to 680.
        QTest::newRow("on a monitor unplugged since goes to the primary")
            << layout({2000, 100, 1200, 700}, 300) << laptop << layout({8, 40, 1200, 680}, 300);
        // The window spans 1300 to 2800. It covers 66 pixels of the first screen and 1434 of the
        // second, so it goes to the second, at 1366 + 8. Its size of 1500 × 800 fits there, and y
        // is kept.
        QTest::newRow("mostly on the second screen stays there")
            << layout({1300, 100, 1500, 800}, 320) << two << layout({1366 + 8, 100, 1500, 800}, 320);
        // 100 × 80 grows to 640 × 480, the minimum size, keeping its position.
        QTest::newRow("tiny grows to the minimum")
            << layout({10, 50, 100, 80}, 200) << laptop << layout({10, 50, 640, 480}, 200);
        // Only the tree width changes: 20 is raised to MinimumTreeWidth.
        QTest::newRow("tree too narrow") << layout({10, 50, 1000, 600}, 20) << laptop
                                         << layout({10, 50, 1000, 600}, MinimumTreeWidth);
        // A 900-pixel tree leaves the 1000-pixel window too little page area, so the tree is cut
        // to 1000 − MinimumPageAreaWidth.
        QTest::newRow("tree leaves the page no room")
            << layout({10, 50, 1000, 600}, 900) << laptop << layout({10, 50, 1000, 600}, 1000 - MinimumPageAreaWidth);
        // With no screen known there is nothing to fit to, so even an off-screen window with a
        // 5-pixel tree is returned as saved.
        QTest::newRow("no screen known keeps it")
            << layout({-5000, 0, 300, 200}, 5) << QList<QRect>{} << layout({-5000, 0, 300, 200}, 5);
    }
    void savedLayoutIsFitted()
    {
        QFETCH(WindowLayout, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(WindowLayout, fitted);
        const WindowLayout got = fittedWindowLayout(saved, screens);
        // Fields are compared one at a time, so a failure names the field that differs.
        QCOMPARE(got.geometry, fitted.geometry);
        QCOMPARE(got.treeWidth, fitted.treeWidth);
        QCOMPARE(got.maximized, fitted.maximized);
    }

    void keptInTheProgramSettings()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            QSettings settings(file, QSettings::IniFormat);
            // An empty settings file holds no layout, so startWindowLayout falls back to the
            // default for the given screen.
            QVERIFY(!readWindowLayout(settings));
            QCOMPARE(startWindowLayout(settings, {Laptop}), defaultWindowLayout(Laptop));
            // Leaving the block destroys this QSettings object, which writes the ini file before
            // the second object reads it.
            writeWindowLayout(settings, layout({20, 60, 1100, 640}, 333, true));
        }
        QSettings settings(file, QSettings::IniFormat);
        // The tree width is kept under the key window/treeWidth, readable without the layout
        // reader.
        QCOMPARE(settings.value(QStringLiteral("window/treeWidth")).toInt(), 333);
        const std::optional<WindowLayout> read = readWindowLayout(settings);
        QVERIFY(read);
        QCOMPARE(*read, layout({20, 60, 1100, 640}, 333, true));
        // Read again on a smaller screen, it is fitted there.
        QCOMPARE(startWindowLayout(settings, {QRect(0, 0, 1024, 728)}), layout({8, 60, 1008, 640}, 333, true));
    }

    // Settings written by hand or by a damaged file never give a broken window.
    void odditiesInTheSettings_data()
    {
        // A null string means the key is left out of the file altogether. "usable" says whether
        // readWindowLayout returns a layout, and treeWidthRead gives the tree width that layout
        // then holds.
        QTest::addColumn<QString>("geometry");
        QTest::addColumn<QString>("treeWidth");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("treeWidthRead");
        QTest::newRow("no geometry") << QString() << "250" << false << 0;
        QTest::newRow("not a rectangle") << "abc"
                                         << "250" << false << 0;
        // "@Rect(x y w h)" is how QSettings stores a QRect in an ini file. A rectangle of zero
        // size does not count as a layout.
        QTest::newRow("empty rectangle") << "@Rect(0 0 0 0)"
                                         << "250" << false << 0;
        // A bad tree width, or a missing one, still leaves the layout usable, with
        // DefaultTreeWidth.
        QTest::newRow("tree width not a number") << "@Rect(0 0 900 600)"
                                                 << "wide" << true << DefaultTreeWidth;
        QTest::newRow("tree width missing") << "@Rect(0 0 900 600)" << QString() << true << DefaultTreeWidth;
    }
    void odditiesInTheSettings()
    {
        QFETCH(QString, geometry);
        QFETCH(QString, treeWidth);
        QFETCH(bool, usable);
        QFETCH(int, treeWidthRead);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            // The file is written by hand rather than through QSettings, so values QSettings would
            // never produce reach the reader. Closing the block closes the file before it is read.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("[window]\n");
            if (!geometry.isNull())
                out.write("geometry=" + geometry.toUtf8() + "\n");
            if (!treeWidth.isNull())
                out.write("treeWidth=" + treeWidth.toUtf8() + "\n");
        }
        QSettings settings(file, QSettings::IniFormat);
        const std::optional<WindowLayout> read = readWindowLayout(settings);
        QCOMPARE(bool(read), usable);
        if (read)
            QCOMPARE(read->treeWidth, treeWidthRead);
        // Whatever was read, the start layout fits the laptop area together with its frame and
        // keeps at least the minimum tree width.
        const WindowLayout start = startWindowLayout(settings, {Laptop});
        QVERIFY(Laptop.contains(framed(start.geometry)));
        QVERIFY(start.treeWidth >= MinimumTreeWidth);
    }
};

QTEST_GUILESS_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
