#include "cli_common.h"

int runShow(const QStringList &) { return cliFail(QStringLiteral("команда ещё не реализована")); }
int runResave(const QStringList &) { return cliFail(QStringLiteral("команда ещё не реализована")); }
