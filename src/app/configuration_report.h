#pragma once

// The printed report of a configuration: every section as a table, headed
// by the object's description, ending with the result of the check. One
// HTML document for QTextDocument, shared by the window's print preview and
// "velnar report".

#include "app/configuration_sections.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct ReportOptions {
    bool showPasswords = false;
    // The date of printing the report shows; the current time when invalid.
    QDateTime printedAt;
};

QString configurationReportHtml(const ConfigurationView &view, const ReportOptions &options = {});

// What a report shows, already in texts: the document alone is built from
// this, so it can be built from any sections.
struct ReportContent {
    QList<QPair<QString, QString>> description; // ("Адрес объекта", "ул. Лесная, 1")
    QDateTime printedAt;
    QList<ConfigurationSection> sections;
    QStringList checkLines; // the lines of the page "Ошибки программирования"
};

QString reportHtml(const ReportContent &content);

// The report's title, also the PDF's.
QString reportTitle();
