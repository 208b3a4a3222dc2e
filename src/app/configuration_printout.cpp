/*
 * Turns a workspace into what the print preview needs: a view of its configuration, tree and
 * image, the report HTML, the preview titles and the PDF save. saveReportPdf asks through the
 * Prompter for a file name and confirms any overwrite before it calls the supplied writer, and it
 * reports a failed write to the installer.
 */
#include "app/configuration_printout.h"

#include "app/data_folder.h"

#include <QFileInfo>

ConfigurationView workspaceView(const Workspace &workspace)
{
    return {workspace.configuration(), workspace.tree(), workspace.image()};
}

QString workspaceReportHtml(const Workspace &workspace)
{
    // Default options: showPasswords is false, so passwords print masked, and printedAt is
    // invalid, so the report shows the current time.
    return configurationReportHtml(workspaceView(workspace), ReportOptions{});
}

QString configurationPreviewTitle(const Workspace &workspace)
{
    return QStringLiteral("Отчёт о конфигурации (Объект: %1)").arg(workspace.image().objectName());
}

QString eventLogPreviewTitle()
{
    return QStringLiteral("Журнал событий");
}

FileDialogRequest reportPdfDialog()
{
    return {QStringLiteral("Сохранить в PDF"),
            {QStringLiteral("Документ PDF (*.pdf)")},
            0,
            QStringLiteral("pdf"),
            dataFolder()};
}

bool saveReportPdf(Prompter &prompter, const PdfWriter &write)
{
    const std::optional<QString> path = prompter.saveFileName(reportPdfDialog());
    if (!path)
        return false;
    // An existing file is written over only after the installer confirms; declining returns false
    // and nothing is written.
    if (QFileInfo::exists(*path)
        && !prompter.confirm(question(QStringLiteral("Файл с таким именем существует. Переписать ?"),
                                      QStringLiteral("Предупреждение..."))))
        return false;
    QString reason;
    if (!write(*path, &reason)) {
        QString text = QStringLiteral("Файл PDF не сохранен !!!");
        // The system's reason is added in parentheses only when the writer filled it in; otherwise
        // the message ends at the plain text.
        if (!reason.isEmpty())
            text += QStringLiteral(" (%1)").arg(reason);
        prompter.inform(infoMessage(text, QStringLiteral("Ошибка записи...")));
        return false;
    }
    return true;
}
