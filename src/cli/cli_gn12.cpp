#include "cli_common.h"

int runGn12(const QStringList &) { return cliFail(QStringLiteral("команда ещё не реализована")); }
