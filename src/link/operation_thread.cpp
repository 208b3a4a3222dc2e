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
    explicit Relay(TOperationComPortThread &thread) : m_thread(thread) {}

    void portTextChanged(const QString &text) override { emit m_thread.portTextChanged(text); }
    void stateTextChanged(const QString &text) override { emit m_thread.stateTextChanged(text); }
    void progressChanged(int position, const QString &percent) override
    {
        emit m_thread.progressChanged(position, percent);
    }
    bool diskChangeRequested(int disk) override
    {
        {
            QMutexLocker lock(&m_thread.m_diskLock);
            m_thread.m_diskAsked = disk;
            m_thread.m_diskAnswer.reset();
        }
        emit m_thread.diskChangeRequested(disk);
        QMutexLocker lock(&m_thread.m_diskLock);
        while (!m_thread.m_diskAnswer && !m_thread.m_cancel.load())
            m_thread.m_diskAnswered.wait(&m_thread.m_diskLock, 20);
        const bool proceed = m_thread.m_diskAnswer.value_or(false) && !m_thread.m_cancel.load();
        m_thread.m_diskAsked = 0;
        m_thread.m_diskAnswer.reset();
        return proceed;
    }

private:
    TOperationComPortThread &m_thread;
};

TOperationComPortThread::TOperationComPortThread(OperationRequest request, ChannelFactory channelFactory,
                                                 ClockFactory clockFactory, QObject *parent)
    : QThread(parent), m_request(std::move(request)), m_channelFactory(std::move(channelFactory)),
      m_clockFactory(std::move(clockFactory))
{
}

TOperationComPortThread::~TOperationComPortThread()
{
    cancel();
    wait();
}

void TOperationComPortThread::cancel()
{
    m_cancel.store(true);
}

void TOperationComPortThread::confirmDiskChange(bool proceed)
{
    QMutexLocker lock(&m_diskLock);
    if (m_diskAsked == 0 || m_diskAnswer)
        return;
    m_diskAnswer = proceed;
    m_diskAnswered.wakeAll();
}

void TOperationComPortThread::confirmDiskChange(int disk, bool proceed)
{
    QMutexLocker lock(&m_diskLock);
    if (m_diskAsked == 0 || disk != m_diskAsked || m_diskAnswer)
        return;
    m_diskAnswer = proceed;
    m_diskAnswered.wakeAll();
}

OperationResult TOperationComPortThread::result() const
{
    QMutexLocker lock(&m_resultLock);
    return m_result;
}

void TOperationComPortThread::run()
{
    // The port object is made, used and destroyed on this thread.
    std::unique_ptr<SerialChannel> channel =
        m_channelFactory ? m_channelFactory() : std::make_unique<SerialPortChannel>(serialDeviceList());
    std::unique_ptr<LinkClock> clock = m_clockFactory ? m_clockFactory() : std::make_unique<SteadyLinkClock>();
    Relay relay(*this);
    ModuleOperation operation(*channel, *clock, m_cancel, &relay);
    const OperationResult result = operation.run(m_request);
    channel->close();
    QMutexLocker lock(&m_resultLock);
    m_result = result;
}

ModuleOperationController::ModuleOperationController(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<OperationResult>();
}

ModuleOperationController::~ModuleOperationController()
{
    if (m_thread) {
        m_thread->cancel();
        m_thread->wait();
        delete m_thread;
        busyControllers.store(0);
    }
}

bool ModuleOperationController::start(const OperationRequest &request)
{
    if (m_thread)
        return false;
    int idle = 0;
    if (!busyControllers.compare_exchange_strong(idle, 1))
        return false;
    m_thread = new TOperationComPortThread(request, m_channelFactory, m_clockFactory);
    connect(m_thread, &TOperationComPortThread::portTextChanged, this, &ModuleOperationController::portTextChanged);
    connect(m_thread, &TOperationComPortThread::stateTextChanged, this, &ModuleOperationController::stateTextChanged);
    connect(m_thread, &TOperationComPortThread::progressChanged, this, &ModuleOperationController::progressChanged);
    connect(m_thread, &TOperationComPortThread::diskChangeRequested, this,
            &ModuleOperationController::diskChangeRequested);
    connect(m_thread, &QThread::finished, this, &ModuleOperationController::onThreadFinished);
    m_thread->start();
    return true;
}

bool ModuleOperationController::anyBusy()
{
    return busyControllers.load() != 0;
}

void ModuleOperationController::cancel()
{
    if (m_thread)
        m_thread->cancel();
}

void ModuleOperationController::confirmDiskChange(bool proceed)
{
    if (m_thread)
        m_thread->confirmDiskChange(proceed);
}

void ModuleOperationController::confirmDiskChange(int disk, bool proceed)
{
    if (m_thread)
        m_thread->confirmDiskChange(disk, proceed);
}

void ModuleOperationController::wait()
{
    if (m_thread)
        m_thread->wait();
}

void ModuleOperationController::onThreadFinished()
{
    TOperationComPortThread *thread = m_thread;
    if (!thread || !thread->isFinished())
        return;
    const OperationResult result = thread->result();
    m_thread = nullptr;
    busyControllers.store(0);
    thread->deleteLater();
    emit finished(result);
}
