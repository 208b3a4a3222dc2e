#pragma once

// The built-in manual behind F1: a modeless window beside the main window
// that shows the manual's HTML. Links between its sections move within it;
// "Назад" and Alt+Left go back to where the reader came from.

#include <QDialog>
#include <QUrl>

#include <optional>

class QPushButton;
class QTextBrowser;

// The manual as built into the window's library.
QString manualResourcePath();

// What the help window loads for the manual at `path` (a resource path
// ":/..." or a file), or nothing when it can't be read or is empty; the
// window then tells that the manual is missing instead.
std::optional<QUrl> manualUrl(const QString &path);

class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(const QUrl &manual, QWidget *parent = nullptr);

private:
    QTextBrowser *browser_;
    QPushButton *back_;
};
