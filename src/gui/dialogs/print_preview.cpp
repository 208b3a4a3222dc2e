#include "dialogs/print_preview.h"

#include "app/configuration_printout.h"
#include "named_widget.h"
#include "print/report_document.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

namespace {

// Qt's preview tool bar speaks English where its translations are not
// installed: each action is found by its English text or by Qt's own
// translation of it, and gets its name and hint here.
struct PreviewAction {
    const char *english;
    const char *objectName;
    const char *russian;
};
constexpr PreviewAction previewActions[] = {
    {"Next page", "nextPage", "Следующая страница"},
    {"Previous page", "previousPage", "Предыдущая страница"},
    {"First page", "firstPage", "Первая страница"},
    {"Last page", "lastPage", "Последняя страница"},
    {"Fit width", "fitWidth", "По ширине"},
    {"Fit page", "fitPage", "Страница целиком"},
    {"Zoom in", "zoomIn", "Увеличить"},
    {"Zoom out", "zoomOut", "Уменьшить"},
    {"Portrait", "portrait", "Книжная"},
    {"Landscape", "landscape", "Альбомная"},
    {"Show single page", "singlePage", "Одна страница"},
    {"Show facing pages", "facingPages", "Две страницы"},
    {"Show overview of all pages", "allPages", "Все страницы"},
    {"Print", "print", "Печать"},
    {"Page setup", "pageSetup", "Параметры страницы"},
};

void nameAction(QToolBar *bar, QAction *action, const QString &objectName, const QString &text)
{
    action->setObjectName(objectName);
    action->setText(text);
    action->setToolTip(text);
    if (QWidget *button = bar->widgetForAction(action))
        named(button, objectName + QStringLiteral("Button"), text);
}

void prepareToolBar(QToolBar *bar, const QString &html, Prompter &prompter)
{
    named(bar, QStringLiteral("previewToolBar"), QStringLiteral("Панель предварительного просмотра"));
    for (QAction *action : bar->actions()) {
        const QString shown = action->text().remove(u'&');
        for (const PreviewAction &known : previewActions) {
            const QString translated = QCoreApplication::translate("QPrintPreviewDialog", known.english).remove(u'&');
            if (shown.compare(QLatin1String(known.english), Qt::CaseInsensitive) == 0 || shown == translated)
                nameAction(bar, action, QLatin1String(known.objectName), QString::fromUtf8(known.russian));
        }
    }
    // The zoom field is an editable drop-down; the other field is the page number.
    auto *zoom = bar->findChild<QComboBox *>();
    if (zoom)
        named(zoom, "zoomFactor", QStringLiteral("Масштаб"));
    for (QLineEdit *field : bar->findChildren<QLineEdit *>()) {
        if (zoom && field->parent() == zoom)
            named(field, "zoomFactorEdit", QStringLiteral("Масштаб"));
        else
            named(field, "pageNumber", QStringLiteral("Номер страницы"));
    }
    for (QLabel *label : bar->findChildren<QLabel *>())
        named(label, "pageCount", QStringLiteral("Число страниц"));

    // Beside "Печать", the other way to paper.
    QAction *pdf = new QAction(QStringLiteral("Сохранить в PDF"), bar);
    pdf->setIcon(QIcon::fromTheme(QStringLiteral("document-save-as")));
    const QList<QAction *> actions = bar->actions();
    qsizetype after = 0;
    while (after < actions.size() && actions.at(after)->objectName() != QLatin1String("print"))
        ++after;
    ++after; // past "Печать"; at the end when there is none
    bar->insertAction(after < actions.size() ? actions.at(after) : nullptr, pdf);
    nameAction(bar, pdf, QStringLiteral("savePdf"), pdf->text());
    // Without an icon the button shows its caption.
    if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(pdf)))
        button->setToolButtonStyle(pdf->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    QObject::connect(pdf, &QAction::triggered, bar, [html, &prompter] {
        saveReportPdf(prompter,
                      [&html](const QString &path, QString *reason) { return writeReportPdf(html, path, reason); });
    });
}

} // namespace

QPrintPreviewDialog *createPrintPreview(const QString &title, const QString &html, Prompter &prompter, QWidget *parent)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(title);
    setUpReportPage(*printer); // A4 portrait, the report's margins; the installer may change them
    auto *dialog = new QPrintPreviewDialog(printer, parent);
    // The dialog only borrows the printer: it goes once the dialog and its
    // preview widget are gone.
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    dialog->setObjectName(QStringLiteral("printPreviewDialog"));
    dialog->setWindowTitle(title);
    dialog->setAccessibleName(title);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [html](QPrinter *device) { printReport(html, *device); });
    if (QToolBar *bar = dialog->findChild<QToolBar *>())
        prepareToolBar(bar, html, prompter);
    if (auto *pages = dialog->findChild<QPrintPreviewWidget *>())
        named(pages, "previewPages", QStringLiteral("Страницы"));
    // Wide enough for the whole tool bar, "Сохранить в PDF" included.
    dialog->resize(qMax(parent ? parent->width() : 0, 1000), qMax(parent ? parent->height() : 0, 700));
    return dialog;
}

PrintPreview::PrintPreview(const QString &title, const QString &html, Prompter &prompter, QWidget *parent)
    : dialog_(createPrintPreview(title, html, prompter, parent))
{ }

PrintPreview::~PrintPreview()
{
    delete dialog_;
}

int PrintPreview::exec()
{
    return dialog_->exec();
}
