#pragma once

// The printed report of a configuration: every section as a table, headed
// by the object's description, ending with the result of the check. One
// HTML document for QTextDocument, shared by the window's print preview and
// "velnar report".

#include "app/configuration_sections.h"

#include <QString>

struct ReportOptions {
    bool showPasswords = false;
};

QString configurationReportHtml(const ConfigurationView &view, const ReportOptions &options = {});
