#include "cli_common.h"

#include <cstdio>

QTextStream &cliOut()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &cliErr()
{
    static QTextStream s(stderr);
    return s;
}

int cliFail(const QString &message, int code)
{
    cliOut().flush();
    cliErr() << "velnar: " << message << Qt::endl;
    return code;
}

bool takeOption(QStringList &args, const QString &name, QString *value, bool *missingValue)
{
    const int i = args.indexOf(name);
    if (i < 0)
        return false;
    if (i + 1 >= args.size()) {
        if (missingValue)
            *missingValue = true;
        args.removeAt(i);
        return true;
    }
    if (value)
        *value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool takeFlag(QStringList &args, const QString &name)
{
    return args.removeAll(name) > 0;
}

QStringList takeRepeated(QStringList &args, const QString &name, bool *missingValue)
{
    QStringList values;
    QString v;
    while (takeOption(args, name, &v, missingValue)) {
        if (missingValue && *missingValue)
            break;
        values.append(v);
    }
    return values;
}
