/*
 * Two icon engines that put off reading or building images until they are first wanted.
 * FileIconEngine keeps (side, path) pairs sorted by side, picks for each request the smallest file
 * that covers the box, reads that file once into a cache and only ever scales it down.
 * DeferredIconEngine holds a factory and builds the real icon on its first use, sharing the result
 * among its clones. stylePictureIcon uses a file engine when Qt's own style pictures are among the
 * resources, and otherwise defers to the style. themeOrStyleIcon defers a theme lookup that falls
 * back to stylePictureIcon.
 */
#include "lazy_icon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QMap>
#include <QMetaEnum>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The disabled and selected looks of a pixmap, as the style draws them for
// any icon.
QPixmap inMode(const QPixmap &pixmap, QIcon::Mode mode)
{
    // Normal mode and null pixmaps pass through unchanged. Without a QApplication there is no
    // widget style to ask, so the pixmap is returned as is.
    if (mode == QIcon::Normal || pixmap.isNull() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return pixmap;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
}

class FileIconEngine : public QIconEngine
{
public:
    explicit FileIconEngine(QList<std::pair<int, QString>> files)
        : files_(std::move(files))
    {
        // Pairs sort by side first, and bestFor relies on that order to return the smallest file
        // that suffices.
        std::sort(files_.begin(), files_.end());
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int index = bestFor(size);
        if (index < 0)
            return {};
        QPixmap image = loaded(index);
        // Images are only shrunk: a file smaller than the box is returned at its own size, never
        // enlarged.
        if (image.width() > size.width() || image.height() > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return inMode(image, mode);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int index = bestFor(size);
        if (index < 0)
            return {};
        // Every file is taken as a square of its side. For example, a 32 file asked for 20x24
        // gives 32x32, which is too large and scales to 20x20.
        const QSize own(files_.at(index).first, files_.at(index).first);
        return own.width() > size.width() || own.height() > size.height() ? own.scaled(size, Qt::KeepAspectRatio) : own;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is asked for in device pixels and then given the ratio back. At ratio 2 a
        // 16x16 rect asks for 32x32, which is drawn as 16x16 logical pixels, centred in the rect.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        const QSize shown = image.deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect), image);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &[side, path] : files_)
            sizes.append(QSize(side, side));
        return sizes;
    }

    bool isNull() override { return files_.isEmpty(); }
    QString key() const override { return QStringLiteral("VelnarFileIcon"); }
    QIconEngine *clone() const override { return new FileIconEngine(*this); }

private:
    // The smallest file at least as large as the square that fits the box
    // asked for, else the largest.
    int bestFor(const QSize &size) const
    {
        // With files of 16, 32 and 128, a 20x40 box wants 20 and gets index 1 (32), while a
        // 200x200 box finds none and gets the last (128). An empty list gives -1, which pixmap and
        // actualSize turn into an empty result.
        const int wanted = std::min(size.width(), size.height());
        for (int i = 0; i < files_.size(); ++i)
            if (files_.at(i).first >= wanted)
                return i;
        return int(files_.size()) - 1;
    }

    QPixmap loaded(int index)
    {
        auto found = loaded_.constFind(index);
        if (found == loaded_.constEnd())
            found = loaded_.insert(index, QPixmap(files_.at(index).second));
        return *found;
    }

    QList<std::pair<int, QString>> files_;
    QMap<int, QPixmap> loaded_;
};

class DeferredIconEngine : public QIconEngine
{
public:
    // The state sits behind a shared_ptr so that clones made by QIcon copies reach the same
    // factory and the same built icon.
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : state_(std::make_shared<State>(State{std::move(make), std::nullopt}))
    { }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The requested size is in device pixels; dividing it by scale gives the logical size that
        // this pixmap overload expects.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("VelnarDeferredIcon"); }
    // Copies share what was built, so the icon is built once for all of them.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    struct State {
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };

    const QIcon &icon()
    {
        // make runs at most once per shared state. Even a null icon it returns is kept, so make is
        // not called again.
        if (!state_->icon)
            state_->icon = state_->make();
        return *state_->icon;
    }

    std::shared_ptr<State> state_;
};

} // namespace

QIcon fileIconBySize(QList<std::pair<int, QString>> files)
{
    return QIcon(new FileIconEngine(std::move(files)));
}

QIcon deferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

QIcon stylePictureIcon(QStyle::StandardPixmap standard)
{
    // The pictures Qt's common style draws these with, by file name stem.
    const char *stem = nullptr;
    switch (standard) {
    case QStyle::SP_FileIcon:
        stem = "file";
        break;
    case QStyle::SP_DirIcon:
    case QStyle::SP_DirHomeIcon:
        stem = "dirclosed";
        break;
    case QStyle::SP_DialogOpenButton:
        stem = "standardbutton-open";
        break;
    case QStyle::SP_DialogSaveButton:
        stem = "standardbutton-save";
        break;
    case QStyle::SP_FileDialogContentsView:
        stem = "filecontents";
        break;
    case QStyle::SP_FileDialogDetailedView:
        stem = "viewdetailed";
        break;
    case QStyle::SP_FileDialogListView:
        stem = "viewlist";
        break;
    case QStyle::SP_ArrowDown:
        stem = "down";
        break;
    case QStyle::SP_ArrowUp:
        stem = "up";
        break;
    case QStyle::SP_ComputerIcon:
        stem = "computer";
        break;
    default:
        break;
    }
    QList<std::pair<int, QString>> files;
    if (stem) {
        // Only the sizes present among the resources are listed. QFile::exists checks for the file
        // without decoding any image.
        for (int side : {16, 32, 128}) {
            const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                     .arg(QLatin1String(stem))
                                     .arg(side);
            if (QFile::exists(path))
                files.append({side, path});
        }
    }
    // If none of the three sizes exists, or the pixmap has no stem here, the deferred style icon
    // is used instead.
    if (!files.isEmpty())
        return fileIconBySize(std::move(files));
    // A Qt without those pictures: the style's icon, built when first drawn.
    return deferredIcon([standard] { return QApplication::style()->standardIcon(standard); });
}

QIcon themeOrStyleIcon(const QString &themeName, const QString &styleName)
{
    // With no name at all there is a null QIcon with no engine, so nothing is ever deferred.
    if (themeName.isEmpty() && styleName.isEmpty())
        return {};
    return deferredIcon([themeName, styleName] {
        const QIcon themed = themeName.isEmpty() ? QIcon() : QIcon::fromTheme(themeName);
        if (!themed.isNull())
            return themed;
        bool known = false;
        // The style name is looked up as a QStyle::StandardPixmap key such as "SP_FileIcon". An
        // unknown key leaves known false, and the result is a null icon. The theme is tried first,
        // and only when it gives nothing.
        const int pixmap
            = QMetaEnum::fromType<QStyle::StandardPixmap>().keyToValue(styleName.toLatin1().constData(), &known);
        return known ? stylePictureIcon(QStyle::StandardPixmap(pixmap)) : QIcon();
    });
}
