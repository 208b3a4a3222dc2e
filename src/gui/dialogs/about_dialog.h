#pragma once

// The About box: product name, the version of this build and a link to the
// data folder. Every key-down in the box (its OK button and link included)
// is reported, for the hidden key sequence of the program-code write.

#include <QDialog>

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // The version the build was made from.
    static QString versionText();

Q_SIGNALS:
    void keyPressedInBox(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
