/*
 * Builds the modal About box: the product name in bold, "Версия" with this build's version string,
 * a rich-text link to the data folder and a centred OK button. Every key press in the box is
 * reported through keyPressedInBox by one of two paths. The event filter reports keys that go to
 * the children, and keyPressEvent reports keys that go to the box itself only when no child has
 * the focus. A key that a child passes up to the box is therefore not reported a second time.
 */
#include "dialogs/about_dialog.h"

#include "app/data_folder.h"
#include "app/object_description.h"
#include "named_widget.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#ifndef VELNAR_VERSION
#error "VELNAR_VERSION comes from the project version in src/gui/CMakeLists.txt"
#endif

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setModal(true);
    setWindowTitle(QStringLiteral("О программе"));

    // The same text serves as the label's caption and as its accessible name.
    auto *name = named(new QLabel(initialWindowCaption()), "productNameLabel", initialWindowCaption());
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    const QString version = QStringLiteral("Версия ") + versionText();
    auto *versionLabel = named(new QLabel(version), "versionLabel", version);

    // The shown path uses native separators. The href is built from the unconverted path as a
    // fully encoded file URL, so spaces and non-ASCII letters survive. The shown text is
    // HTML-escaped because the label is rich text.
    const QString folder = QDir::toNativeSeparators(dataFolder());
    // The accessible name carries the plain path, without the link markup set below.
    auto *link = named(new QLabel, "dataFolderLink", QStringLiteral("Папка данных: ") + folder);
    link->setText(QStringLiteral("Папка данных: <a href=\"%1\">%2</a>")
                      .arg(QUrl::fromLocalFile(dataFolder()).toString(QUrl::FullyEncoded), folder.toHtmlEscaped()));
    link->setTextFormat(Qt::RichText);
    // A click hands the file URL to the desktop, which opens the folder.
    link->setOpenExternalLinks(true);

    auto *ok = named(new QPushButton(QStringLiteral("ОК")), "okButton", QStringLiteral("ОК"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(versionLabel);
    layout->addWidget(link);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Keys reach the focused child first (the OK button, the link), so
    // each of them is watched as well as the box itself.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

QString AboutDialog::versionText()
{
    // The #error above makes the build fail when this macro is not defined.
    return QStringLiteral(VELNAR_VERSION);
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        Q_EMIT keyPressedInBox(static_cast<QKeyEvent *>(event)->key());
    // The key is only reported, not consumed, so the child still acts on it (Space or Enter on
    // OK).
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent *event)
{
    // Only keys that no child saw: a child's keys were reported by the filter.
    if (focusWidget() == nullptr || focusWidget() == this)
        Q_EMIT keyPressedInBox(event->key());
    // The base handler keeps Escape closing the box.
    QDialog::keyPressEvent(event);
}
