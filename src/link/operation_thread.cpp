/*
 * Runs one ModuleOperation on a QThread and hands its reports back to the window.
 * TOperationComPortThread::run builds the channel and clock and lets Relay forward labels and
 * progress as signals and block on the disk-change prompt. It then closes the port and stores the
 * result under resultLock_. ModuleOperationController owns at most one such thread and claims the
 * process-wide busy slot in start(). It frees that slot when the thread finishes or the controller
 * is destroyed, and then emits finished with the result.
 */
#include "link/operation_thread.h"

#include "link/port_names.h"
#include "link/serial_port_channel.h"

#include <QMutexLocker>

namespace {
// There is one serial link in the program: at most one operation runs at a
// time, whichever controller started it.
std::atomic<int> busyControllers{0};
} // namespace

// Hands the operation's reports to the thread's signals; the disk-change
// prompt blocks the operation thread until the window answers or a cancel.
class TOperationComPortThread::Relay : public OperationObserver
{
public:
    explicit Relay(TOperationComPortThread &thread)
        : thread_(thread)
    { }

    void portTextChanged(const QString &text) override { Q_EMIT thread_.portTextChanged(text); }
    void stateTextChanged(const QString &text) override { Q_EMIT thread_.stateTextChanged(text); }
    void progressChanged(int position, const QString &percent) override
    {
        Q_EMIT thread_.progressChanged(position, percent);
    }
    // The prompt state is set and any earlier answer cleared before the signal goes out. So an
    // answer arriving right after the emit is kept, and a stale answer from a previous disk cannot
    // count.
    bool diskChangeRequested(int disk) override
    {
        {
            QMutexLocker lock(&thread_.diskLock_);
            thread_.diskAsked_ = disk;
            thread_.diskAnswer_.reset();
        }
        Q_EMIT thread_.diskChangeRequested(disk);
        QMutexLocker lock(&thread_.diskLock_);
        // cancel() only sets the flag and never wakes the condition. The wait therefore runs in 20
        // ms slices, so a cancel is noticed within about that time.
        while (!thread_.diskAnswer_ && !thread_.cancel_.load())
            thread_.diskAnswered_.wait(&thread_.diskLock_, 20);
        // A cancel overrides a yes. Setting diskAsked_ back to 0 closes the prompt, so a late
        // confirmDiskChange becomes a no-op.
        const bool proceed = thread_.diskAnswer_.value_or(false) && !thread_.cancel_.load();
        thread_.diskAsked_ = 0;
        thread_.diskAnswer_.reset();
        return proceed;
    }

private:
    TOperationComPortThread &thread_;
};

TOperationComPortThread::TOperationComPortThread(OperationRequest request, ChannelFactory channelFactory,
                                                 ClockFactory clockFactory, QObject *parent)
    : QThread(parent)
    , request_(std::move(request))
    , channelFactory_(std::move(channelFactory))
    , clockFactory_(std::move(clockFactory))
{ }

TOperationComPortThread::~TOperationComPortThread()
{
    // Cancelling first keeps wait() from blocking for a whole transfer or an open disk prompt.
    cancel();
    wait();
}

void TOperationComPortThread::cancel()
{
    cancel_.store(true);
}

void TOperationComPortThread::confirmDiskChange(bool proceed)
{
    // Both overloads check and answer under diskLock_, the lock Relay holds between resetting the
    // answer and waiting. An answer therefore lands either before the wait starts or wakes it.
    QMutexLocker lock(&diskLock_);
    if (diskAsked_ == 0 || diskAnswer_)
        return;
    diskAnswer_ = proceed;
    diskAnswered_.wakeAll();
}

void TOperationComPortThread::confirmDiskChange(int disk, bool proceed)
{
    QMutexLocker lock(&diskLock_);
    if (diskAsked_ == 0 || disk != diskAsked_ || diskAnswer_)
        return;
    diskAnswer_ = proceed;
    diskAnswered_.wakeAll();
}

OperationResult TOperationComPortThread::result() const
{
    // Copied under resultLock_ because run() writes result_ on the operation thread.
    QMutexLocker lock(&resultLock_);
    return result_;
}

void TOperationComPortThread::run()
{
    // The port object is made, used and destroyed on this thread.
    std::unique_ptr<SerialChannel> channel
        = channelFactory_ ? channelFactory_() : std::make_unique<SerialPortChannel>(serialDeviceList());
    std::unique_ptr<LinkClock> clock = clockFactory_ ? clockFactory_() : std::make_unique<SteadyLinkClock>();
    Relay relay(*this);
    ModuleOperation operation(*channel, *clock, cancel_, &relay);
    const OperationResult result = operation.run(request_);
    // The port is closed on the thread that made it, before the result becomes visible. So
    // finished() follows a closed port.
    channel->close();
    QMutexLocker lock(&resultLock_);
    result_ = result;
}

ModuleOperationController::ModuleOperationController(QObject *parent)
    : QObject(parent)
{
    // Registers OperationResult so it can travel through queued signal connections.
    qRegisterMetaType<OperationResult>();
}

ModuleOperationController::~ModuleOperationController()
{
    if (thread_) {
        thread_->cancel();
        thread_->wait();
        delete thread_;
        // The thread has been waited for and deleted, so the process-wide slot this controller
        // held is released here.
        busyControllers.store(0);
    }
}

bool ModuleOperationController::start(const OperationRequest &request)
{
    if (thread_)
        return false;
    int idle = 0;
    // Moves the process-wide slot from 0 to 1 atomically. When another controller holds it, the
    // call refuses without creating a thread.
    if (!busyControllers.compare_exchange_strong(idle, 1))
        return false;
    thread_ = new TOperationComPortThread(request, channelFactory_, clockFactory_);
    connect(thread_, &TOperationComPortThread::portTextChanged, this, &ModuleOperationController::portTextChanged);
    connect(thread_, &TOperationComPortThread::stateTextChanged, this, &ModuleOperationController::stateTextChanged);
    connect(thread_, &TOperationComPortThread::progressChanged, this, &ModuleOperationController::progressChanged);
    connect(thread_, &TOperationComPortThread::diskChangeRequested, this,
            &ModuleOperationController::diskChangeRequested);
    // Only this connection leads to onThreadFinished, which releases the slot and reports the
    // result.
    connect(thread_, &QThread::finished, this, &ModuleOperationController::onThreadFinished);
    thread_->start();
    return true;
}

bool ModuleOperationController::anyBusy()
{
    return busyControllers.load() != 0;
}

void ModuleOperationController::cancel()
{
    if (thread_)
        thread_->cancel();
}

void ModuleOperationController::confirmDiskChange(bool proceed)
{
    if (thread_)
        thread_->confirmDiskChange(proceed);
}

void ModuleOperationController::confirmDiskChange(int disk, bool proceed)
{
    if (thread_)
        thread_->confirmDiskChange(disk, proceed);
}

void ModuleOperationController::wait()
{
    if (thread_)
        thread_->wait();
}

void ModuleOperationController::onThreadFinished()
{
    TOperationComPortThread *thread = thread_;
    // Acts only when a thread is set and has ended, so result() reads what run() stored.
    if (!thread || !thread->isFinished())
        return;
    const OperationResult result = thread->result();
    // The pointer and the slot are cleared before finished is emitted, so a handler may start the
    // next operation at once. deleteLater is used because this slot runs from the thread's own
    // finished signal.
    thread_ = nullptr;
    busyControllers.store(0);
    thread->deleteLater();
    Q_EMIT finished(result);
}
