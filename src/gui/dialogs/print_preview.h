#pragma once

// The print preview of a report: Qt's preview dialog over an A4 printer,
// painted by the report's page set-up, with Russian hints on its tool bar
// and "Сохранить в PDF", which asks for the file through the prompter.

#include "common/prompter.h"

#include <QString>

class QPrintPreviewDialog;
class QWidget;

// The dialog owns its printer; shown with exec().
QPrintPreviewDialog *createPrintPreview(const QString &title, const QString &html, Prompter &prompter,
                                        QWidget *parent = nullptr);

// Runs the preview modally and deletes it.
class PrintPreview
{
public:
    PrintPreview(const QString &title, const QString &html, Prompter &prompter, QWidget *parent);
    ~PrintPreview();
    PrintPreview(const PrintPreview &) = delete;
    PrintPreview &operator=(const PrintPreview &) = delete;

    int exec();

private:
    QPrintPreviewDialog *dialog_;
};
