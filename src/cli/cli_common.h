#pragma once

// Shared plumbing of the velnar command line: UTF-8 output streams, the exit
// codes every command uses, option parsing, one form for error lines, and
// the checks of input and output paths.

#include "common/user_message.h"
#include "common/visible_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <optional>
#include <variant>

class Workspace;

enum CliExit {
    ExitOk = 0,
    ExitFailure = 1,  // the command ran and found a problem (errors, refused write...)
    ExitBadInput = 2, // unreadable input, bad arguments
};

QTextStream &cliOut();
QTextStream &cliErr();

// Every error line reads "velnar: MESSAGE" or "velnar: PATH: MESSAGE"; a
// system reason follows in parentheses. Each returns code.
int cliFail(const QString &message, int code = ExitBadInput);
int cliFileFail(const QString &path, const QString &message, int code = ExitBadInput);
void cliWarn(const QString &message);
// A message of the configurator's logic, as a line on stderr.
void cliReport(const UserMessage &message);
void cliReport(const UserMessages &messages);
// " (reason)" when there is one.
QString withReason(const QString &message, const QString &reason);

// One command's syntax: the usage line, a line about what it does, and its
// options. --help and -h are added to every command.
struct CliOption {
    QStringList names; // "force", "o"...
    QString valueName; // empty for a flag
    QString description;
};
struct CliSyntax {
    QString usage; // after "velnar "
    QString summary;
    QList<CliOption> options;
};

// Parses args (the command's own, without the program and command names).
// Returns the exit code to end with when the command must not run: 0 after
// printing the help on stdout, ExitBadInput after naming an unknown option or
// an option that lacks its value.
std::optional<int> parseCommandLine(QCommandLineParser &parser, const CliSyntax &syntax, const QStringList &args);
QString helpText(const CliSyntax &syntax);
int usageFail(const CliSyntax &syntax, const QString &message);
// Parses arguments that name exactly one configuration file: the file, or
// the exit code (help shown, or a usage error).
std::variant<QString, int> parseSingleConfiguration(QCommandLineParser &parser, const CliSyntax &syntax,
                                                    const QStringList &arguments);

// An input file as the commands need it: a regular file that can be read,
// opened into file. missingText is the configurator's own "not found" text
// for the kind of file. Prints the error and returns false when it is not.
bool openReadableInput(QFile &file, const QString &path, const QString &missingText, qint64 *size = nullptr);

// A .cnf opened for a command as the window opens it: openReadableInput, a
// warning naming the size of a file that is not 8192 bytes long (the
// configurator lays such a file over the factory image), then the file read
// and decoded into workspace. What the reading noticed or why it
// failed is printed as "velnar: PATH: MESSAGE". False when the file cannot
// be used (the commands then end with ExitBadInput).
bool openConfigurationInput(const QString &path, Workspace &workspace);

// The object name of "new" and "resave --name", refused as the description
// dialog refuses it: under four characters, longer than its line, control
// characters, characters outside code page 1251. The error line, or nullopt.
std::optional<QString> objectNameError(const QString &name);

// An output path before anything is done: never one of the inputs, never a
// folder or a device, and an existing file only with --force. Returns the
// exit code after printing the error, nullopt when the path may be written.
std::optional<int> checkOutputPath(const QString &path, const QStringList &inputs, bool force);

// Writes bytes completely or not at all: into a file beside path, renamed
// over it only when every byte reached the disk. False with the system's
// reason otherwise; an older file at path is left untouched.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason);

// Ends the program's output: a failed write to stdout (a full disk, a
// closed pipe) turns a successful exit into a failure with a message.
int finishOutput(int code);

// The commands' syntax, for their own help and the program's overview.
CliSyntax showSyntax();
CliSyntax resaveSyntax();
CliSyntax checkSyntax();
CliSyntax newSyntax();
CliSyntax logSyntax();
CliSyntax moduleSyntax();
CliSyntax gn12Syntax();
CliSyntax diffSyntax();
CliSyntax reportSyntax();

// The command implementations; args exclude the program and command names.
int runShow(const QStringList &args);
int runResave(const QStringList &args);
int runCheck(const QStringList &args);
int runNew(const QStringList &args);
int runLog(const QStringList &args);
int runModule(const QStringList &args);
int runGn12(const QStringList &args);
int runDiff(const QStringList &args);
int runReport(const QStringList &args);

// The program's application object: a QGuiApplication (fonts, no display)
// for the commands that draw pages, a QCoreApplication for the rest.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv);
