// Icons read or built when first wanted: the size a file serves, the file
// read only then, and a deferred icon built once for all its copies.

#include "app/command_states.h"
#include "application_icon.h"
#include "lazy_icon.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A square image of one colour, so a test can tell the files apart.
bool writeSquare(const QString &path, int side, QColor colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

QColor centreColour(const QPixmap &pixmap)
{
    return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
}

} // namespace

class LazyIconTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString small_, large_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        small_ = dir_.filePath("16.png");
        large_ = dir_.filePath("48.png");
    }

    // The smallest file at least as large as asked, scaled down to fit;
    // the largest for anything larger.
    void sizeServedByFile_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("exact small") << QSize(16, 16) << QSize(16, 16) << QColor(Qt::red);
        QTest::newRow("below the smallest") << QSize(8, 8) << QSize(8, 8) << QColor(Qt::red);
        QTest::newRow("between: the larger scaled") << QSize(24, 24) << QSize(24, 24) << QColor(Qt::blue);
        QTest::newRow("exact large") << QSize(48, 48) << QSize(48, 48) << QColor(Qt::blue);
        QTest::newRow("above the largest: not enlarged") << QSize(64, 64) << QSize(48, 48) << QColor(Qt::blue);
        QTest::newRow("wide box") << QSize(32, 16) << QSize(16, 16) << QColor(Qt::red);
    }
    void sizeServedByFile()
    {
        QFETCH(QSize, asked);
        QVERIFY(writeSquare(small_, 16, Qt::red));
        QVERIFY(writeSquare(large_, 48, Qt::blue));
        const QIcon icon = fileIconBySize({{48, large_}, {16, small_}});
        const QPixmap pixmap = icon.pixmap(asked);
        QTEST(pixmap.size(), "size");
        QTEST(centreColour(pixmap), "colour");
        QTEST(icon.actualSize(asked), "size");
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
    }

    // Nothing is read when the icon is made: the files may come later, and
    // a file is read once.
    void filesReadWhenFirstWanted()
    {
        QTemporaryDir later;
        const QString path = later.filePath("32.png");
        const QIcon icon = fileIconBySize({{32, path}});
        QVERIFY(!icon.isNull());
        QVERIFY(writeSquare(path, 32, Qt::green));
        QCOMPARE(centreColour(icon.pixmap(32, 32)), QColor(Qt::green));
        QVERIFY(writeSquare(path, 32, Qt::yellow));
        QCOMPARE(centreColour(icon.pixmap(32, 32)), QColor(Qt::green));
    }

    void missingFileDrawsNothing()
    {
        const QIcon icon = fileIconBySize({{16, dir_.filePath("none.png")}});
        QVERIFY(icon.pixmap(16, 16).isNull());
        QPixmap canvas(16, 16);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        icon.paint(&painter, canvas.rect());
        painter.end();
        QCOMPARE(centreColour(canvas), QColor(Qt::white));
        QVERIFY(fileIconBySize({}).isNull());
    }

    // The disabled look comes from the style, as for any icon.
    void disabledLook()
    {
        QVERIFY(writeSquare(small_, 16, Qt::red));
        const QIcon icon = fileIconBySize({{16, small_}});
        const QColor normal = centreColour(icon.pixmap(QSize(16, 16), QIcon::Normal));
        const QColor disabled = centreColour(icon.pixmap(QSize(16, 16), QIcon::Disabled));
        QCOMPARE(normal, QColor(Qt::red));
        QVERIFY(disabled != normal);
    }

    void deferredBuiltOnceWhenUsed()
    {
        int built = 0;
        const QIcon icon = deferredIcon([&built] {
            ++built;
            QPixmap pixmap(20, 20);
            pixmap.fill(Qt::magenta);
            return QIcon(pixmap);
        });
        const QIcon copy = icon; // a copy shares what is built
        QCOMPARE(built, 0);
        QCOMPARE(centreColour(copy.pixmap(20, 20)), QColor(Qt::magenta));
        QCOMPARE(icon.actualSize(QSize(64, 64)), QSize(20, 20));
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(20, 20)});
        QCOMPARE(built, 1);

        const QIcon empty = deferredIcon([] { return QIcon(); });
        QVERIFY(empty.isNull());
    }

    // Every command's picture is checked below through the command table;
    // here the size a picture is drawn at, and a picture Qt keeps elsewhere
    // than its files (the style's whole icon stands in).
    void stylePictures_data()
    {
        QTest::addColumn<int>("standard");
        QTest::newRow("one of Qt's files") << int(QStyle::SP_DialogSaveButton);
        QTest::newRow("not among the files") << int(QStyle::SP_MessageBoxWarning);
    }
    void stylePictures()
    {
        QFETCH(int, standard);
        const auto pixmap = QStyle::StandardPixmap(standard);
        const QIcon icon = stylePictureIcon(pixmap);
        QVERIFY(!icon.isNull());
        const QPixmap drawn = icon.pixmap(24, 24);
        QVERIFY(!drawn.isNull());
        QVERIFY(drawn.width() <= 24 && drawn.height() <= 24);
    }

    // Offscreen there is no desktop theme, so every command's icon comes
    // from the style picture it names: a misspelt name would leave its tool
    // button blank.
    void commandIconsFallBackToTheStyle()
    {
        for (const CommandInfo &info : commandTable()) {
            const QIcon icon = themeOrStyleIcon(info.themeIcon, info.styleIcon);
            QCOMPARE(icon.isNull(), info.styleIcon.isEmpty());
            if (!info.styleIcon.isEmpty())
                QVERIFY2(!icon.pixmap(16, 16).isNull(), qPrintable(info.styleIcon));
        }
        QVERIFY(themeOrStyleIcon(QString(), QStringLiteral("SP_NoSuchPicture")).isNull());
    }

    // The program's own icon, from the resources, at every size installed.
    void applicationIconSizes()
    {
        const QIcon icon = applicationIcon();
        QCOMPARE(icon.availableSizes().size(), 8);
        for (int side : {16, 32, 256})
            QCOMPARE(icon.pixmap(side, side).size(), QSize(side, side));
    }
};

QTEST_MAIN(LazyIconTest)
#include "tst_lazy_icon.moc"
