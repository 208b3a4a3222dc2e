#pragma once

// What "Печать..." and "Предварительный просмотр..." put on paper: the
// report of the workspace's configuration as the installer left it, edits
// included and nothing encoded, and the titles of the preview.

#include "app/configuration_report.h"
#include "app/workspace.h"
#include "common/prompter.h"

#include <QString>

#include <functional>

// The workspace's configuration, its tree and its image, as they stand.
ConfigurationView workspaceView(const Workspace &workspace);

// The report's HTML for the preview: passwords masked.
QString workspaceReportHtml(const Workspace &workspace);

// "Отчёт о конфигурации (Объект: NAME)", "Без имени" without a description.
QString configurationPreviewTitle(const Workspace &workspace);
// "Журнал событий".
QString eventLogPreviewTitle();

// "Сохранить в PDF" of the preview: the save dialog for a .pdf file.
FileDialogRequest reportPdfDialog();
// Writes the file chosen: true with the path, false with the system's reason.
using PdfWriter = std::function<bool(const QString &path, QString *reason)>;
// Asks for the name (an existing file only after "Переписать ?"), then
// writes; a failure is told with its reason. True when the file was written.
bool saveReportPdf(Prompter &prompter, const PdfWriter &write);
