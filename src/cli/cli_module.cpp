#include "cli_common.h"

int runModule(const QStringList &) { return cliFail(QStringLiteral("команда ещё не реализована")); }
