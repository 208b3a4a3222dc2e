#pragma once

// Drives modal dialogs from inside their own event loops: each step waits
// until a modal widget it accepts is on top, then acts on it (reads it,
// types, clicks). A step that never comes fails the test after a deadline
// and closes whatever modal is open, so a test can't hang in exec().

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

class DialogDriver
{
public:
    using Match = std::function<bool(QWidget *)>;
    using Act = std::function<void(QWidget *)>;

    DialogDriver()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }

    // Waits for a modal widget of type W (and objectName, when given).
    template<typename W>
    DialogDriver &on(const char *objectName, std::function<void(W *)> act)
    {
        const QString name = QLatin1String(objectName ? objectName : "");
        steps_.append(
            {[name](QWidget *w) { return qobject_cast<W *>(w) && (name.isEmpty() || w->objectName() == name); },
             [act](QWidget *w) { act(qobject_cast<W *>(w)); }});
        return *this;
    }

    void start()
    {
        clock_.start();
        timer_.start();
    }

    bool finished() const { return next_ == steps_.size(); }
    bool timedOut() const { return timedOut_; }
    int stepsDone() const { return next_; }

private:
    struct Step {
        Match match;
        Act act;
    };

    void poll()
    {
        if (pending_)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!finished() && modal && modal->isVisible() && steps_.at(next_).match(modal)) {
            // Acted on from the event loop rather than inside this timer's
            // handler: Qt does not fire a timer again while its handler runs,
            // and the action may open the next modal dialog.
            const Step step = steps_.at(next_++);
            pending_ = true;
            QPointer<QWidget> target(modal);
            QTimer::singleShot(0, [this, step, target] {
                pending_ = false;
                clock_.restart();
                if (target)
                    step.act(target);
            });
            return;
        }
        if (modal && clock_.elapsed() > 15000) {
            timedOut_ = true;
            qWarning("DialogDriver: gave up on %s \"%s\" at step %d", modal->metaObject()->className(),
                     qPrintable(modal->windowTitle()), int(next_));
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    QList<Step> steps_;
    int next_ = 0;
    bool timedOut_ = false;
    bool pending_ = false;
    QTimer timer_;
    QElapsedTimer clock_;
};

// The button of a message box or dialog with exactly this text.
inline QPushButton *buttonWithText(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == text && !b->isHidden())
            return b;
    return nullptr;
}

inline QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (!b->isHidden())
            texts.append(b->text());
    return texts;
}

// Clicks it; a missing button leaves the dialog to the driver's deadline.
inline bool clickButton(QWidget *dialog, const QString &text)
{
    QPushButton *b = buttonWithText(dialog, text);
    if (b)
        b->click();
    return b != nullptr;
}
