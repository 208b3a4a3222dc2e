#include "dialogs/decode_progress_dialog.h"

#include "named_widget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Labels whose text changes: the accessible name follows the text.
void showText(QLabel *label, const QString &text, const QString &prefix = QString())
{
    label->setText(text);
    label->setAccessibleName(prefix + text);
}

const QString decodingStatus = QStringLiteral("Состояние: заполнене формы.");
const QString doneStatus = QStringLiteral("Состояние: форма заполнена.");
const QString percentPrefix = QStringLiteral("Выполнено: ");
} // namespace

DecodeProgressDialog::DecodeProgressDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("decodeProgressDialog"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Декодирование данных"));

    auto *done = named(new QLabel(QStringLiteral("Выполнено:")), "doneLabel", QStringLiteral("Выполнено:"));
    percent_ = named(new QLabel, "percentLabel", QString());
    status_ = named(new QLabel, "statusLabel", QString());
    showText(percent_, QStringLiteral("0%"), percentPrefix);
    showText(status_, decodingStatus);
    bar_ = named(new QProgressBar, "progressBar", QStringLiteral("Декодирование данных"));
    bar_->setRange(0, DecodeProgressMaximum);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(320);
    cancel_ = named(new QPushButton(QStringLiteral("Отмена")), "cancelButton", QStringLiteral("Отмена"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(done);
    top->addWidget(percent_);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bar_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
}

DecodeProgressCallback DecodeProgressDialog::progressCallback()
{
    auto started = std::make_shared<bool>(false);
    return [self = QPointer<DecodeProgressDialog>(this), started](const DecodeProgress &progress) {
        if (!self) // the window is gone: let the decode finish unseen
            return true;
        if (!*started) {
            *started = true;
            self->start();
        }
        return self->report(progress);
    };
}

void DecodeProgressDialog::start()
{
    cancelled_ = false;
    running_ = true;
    bar_->setValue(0);
    showText(percent_, QStringLiteral("0%"), percentPrefix);
    showText(status_, decodingStatus);
    // The decoder rebuilds the model and the tree the window's views show:
    // they must not paint or lay out from it until it is whole again.
    frozen_ = parentWidget() ? parentWidget()->window() : nullptr;
    if (frozen_)
        frozen_->setUpdatesEnabled(false);
    show();
    raise();
}

bool DecodeProgressDialog::report(const DecodeProgress &progress)
{
    if (!running_) // cancelled or finished: the decoder stops or has nothing left to show
        return !cancelled_;
    bar_->setValue(progress.barValue);
    showText(percent_, progress.percentText, percentPrefix);
    // One pass over pending events: the dialog paints and a click on
    // "Отмена" lands here. The modality keeps every other window inert.
    QCoreApplication::processEvents();
    if (cancelled_)
        return false;
    if (progress.barValue >= DecodeProgressMaximum) {
        showText(status_, doneStatus);
        running_ = false;
        QTimer::singleShot(10, this, [this] {
            if (isVisible())
                accept();
        });
    }
    return true;
}

void DecodeProgressDialog::done(int result)
{
    if (result == QDialog::Rejected && running_)
        cancelled_ = true;
    running_ = false;
    if (frozen_) {
        frozen_->setUpdatesEnabled(true);
        frozen_ = nullptr;
    }
    QDialog::done(result);
}
