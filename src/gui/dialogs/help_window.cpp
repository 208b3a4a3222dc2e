/*
 * Finds and shows the manual. manualUrl accepts a resource or file only if it opens and holds at
 * least one byte. It then turns the path into a qrc: or file: URL. HelpWindow is a modeless
 * top-level window whose QTextBrowser loads that URL and follows links itself. "Назад" is tied to
 * the browser's history, "Содержание" to its home and "Закрыть" closes the window.
 */
#include "dialogs/help_window.h"

#include "named_widget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

QString manualResourcePath()
{
    return QStringLiteral(":/help/manual.html");
}

std::optional<QUrl> manualUrl(const QString &path)
{
    QFile file(path);
    // Reading one byte is enough to tell an empty file from a real one; a file that cannot be
    // opened also gives nothing.
    if (!file.open(QIODevice::ReadOnly) || file.read(1).isEmpty())
        return std::nullopt;
    // The browser reads resources through "qrc:" and files through "file:";
    // either way it knows the manual's own place, so its history and its
    // links to its sections work.
    if (path.startsWith(u':'))
        return QUrl(QStringLiteral("qrc") + path);
    // The resource path ":/help/manual.html" has become "qrc:/help/manual.html" above. Any other
    // path, such as a plain file, becomes a file: URL.
    return QUrl::fromLocalFile(path);
}

HelpWindow::HelpWindow(const QUrl &manual, QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setAccessibleName(QStringLiteral("Справка"));
    setWindowTitle(QStringLiteral("Справка"));
    setModal(false);

    browser_ = named(new QTextBrowser, "helpBrowser", QStringLiteral("Текст справки"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(manual);

    back_ = named(new QPushButton(QStringLiteral("Назад")), "backButton", QStringLiteral("Назад"));
    // The button starts disabled and is enabled only while the browser reports history to go back
    // to.
    back_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);

    auto *contents
        = named(new QPushButton(QStringLiteral("Содержание")), "contentsButton", QStringLiteral("Содержание"));
    // Home returns to the first source loaded, which is the manual's start.
    connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);

    auto *close = named(new QPushButton(QStringLiteral("Закрыть")), "closeButton", QStringLiteral("Закрыть"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
    resize(640, 560);
}
