#include "first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// Watches the native window for its first expose. The widget paints while
// that expose is delivered, so work posted from here runs after the frame.
class FirstExposeWatch : public QObject
{
public:
    FirstExposeWatch(QWidget *window, std::function<void()> then)
        : QObject(window)
        , then_(std::move(then))
    {
        if (QWindow *native = window->windowHandle())
            native->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { fire(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { fire(); });
        return false;
    }

private:
    void fire()
    {
        if (!then_)
            return;
        auto then = std::move(then_);
        then_ = nullptr;
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    new FirstExposeWatch(window, std::move(then));
}
