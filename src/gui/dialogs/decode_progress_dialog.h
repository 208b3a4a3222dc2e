#pragma once

// "Декодирование данных": how far the decoder has come through the image,
// with "Отмена" to stop it. The decoder runs on the window's thread and
// reports at its checkpoints; this dialog turns those reports into a
// progress bar and, through a short event pass, takes a click on "Отмена".

#include "editors/image_decoder.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class DecodeProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DecodeProgressDialog(QWidget *parent = nullptr);

    // A callback for one decode: the first report shows the dialog, each
    // report moves the bar and lets pending events run, the last one (the
    // bar at its end) says done and closes the dialog 10 ms later. It
    // returns false once "Отмена" was pressed. While the dialog is up the
    // main window takes no input and does not repaint its half-built views.
    DecodeProgressCallback progressCallback();

    bool cancelled() const { return cancelled_; }

    void done(int result) override;

private:
    void start();
    bool report(const DecodeProgress &progress);

    QLabel *percent_ = nullptr;
    QLabel *status_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QPushButton *cancel_ = nullptr;
    bool cancelled_ = false;
    bool running_ = false;
    QWidget *frozen_ = nullptr; // the window whose repaints wait for the decode
};
