#include "cli_common.h"

int runLog(const QStringList &) { return cliFail(QStringLiteral("команда ещё не реализована")); }
