#pragma once

// Shared plumbing of the velnar command line: UTF-8 output streams and the
// exit codes every command uses.

#include <QStringList>
#include <QTextStream>

enum CliExit {
    ExitOk = 0,
    ExitFailure = 1, // the command ran and found a problem (errors, refused write...)
    ExitBadInput = 2, // unreadable input, bad arguments
};

QTextStream &cliOut();
QTextStream &cliErr();

// Prints "velnar: " + message to stderr and returns code.
int cliFail(const QString &message, int code = ExitBadInput);

// Takes "--name VALUE" out of args; returns false when the option is absent.
// A present option without a value sets *missingValue.
bool takeOption(QStringList &args, const QString &name, QString *value, bool *missingValue = nullptr);
// Takes a flag such as "--json" out of args.
bool takeFlag(QStringList &args, const QString &name);
// Takes every "--name VALUE" occurrence (repeatable options).
QStringList takeRepeated(QStringList &args, const QString &name, bool *missingValue = nullptr);

// The command implementations; args exclude the program and command names.
int runShow(const QStringList &args);
int runResave(const QStringList &args);
int runCheck(const QStringList &args);
int runNew(const QStringList &args);
int runLog(const QStringList &args);
int runModule(const QStringList &args);
int runGn12(const QStringList &args);
