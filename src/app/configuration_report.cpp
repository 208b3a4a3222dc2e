#include "app/configuration_report.h"

QString configurationReportHtml(const ConfigurationView &view, const ReportOptions &options)
{
    Q_UNUSED(view);
    Q_UNUSED(options);
    return QStringLiteral("<html><body></body></html>");
}
