#include "cli_common.h"

int runCheck(const QStringList &) { return cliFail(QStringLiteral("команда ещё не реализована")); }
int runNew(const QStringList &) { return cliFail(QStringLiteral("команда ещё не реализована")); }
