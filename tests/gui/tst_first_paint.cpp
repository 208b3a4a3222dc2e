// Work after a window's first frame: the frame is painted before the work
// runs, the work runs once, and a window that is never exposed still gets it.

#include "first_paint.h"

#include <QPainter>
#include <QWidget>
#include <QtTest>

namespace {

class CountingWidget : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

} // namespace

class FirstPaintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnceAfterTheFirstFrame()
    {
        CountingWidget window;
        window.resize(200, 100);
        window.show();
        int paintsBefore = -1;
        int runs = 0;
        afterFirstPaint(&window, [&] {
            paintsBefore = window.paints;
            ++runs;
        });
        QCOMPARE(runs, 0); // never from inside the call
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsBefore >= 1);
        window.hide();
        window.show(); // a later expose does not run it again
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void runsForAWindowNeverExposed()
    {
        CountingWidget window;
        int runs = 0;
        afterFirstPaint(&window, [&] { ++runs; });
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 3000);
        QCOMPARE(window.paints, 0);
    }
};

QTEST_MAIN(FirstPaintTest)
#include "tst_first_paint.moc"
