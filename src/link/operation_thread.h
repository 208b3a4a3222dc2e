#pragma once

// The operation thread: runs one memory-module operation and owns the serial
// port for its whole life. Label texts and progress reach the window through
// queued signals; the window answers the disk-change prompt with
// confirmDiskChange(). An answer counts only while a prompt is open and only
// once: an unrequested or repeated confirmation is dropped, never kept for
// the next disk. cancel() is safe from any thread and stops the operation
// within a few tens of milliseconds, port closed.

#include "link/module_operation.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class SerialChannel;
class LinkClock;

class TOperationComPortThread : public QThread
{
    Q_OBJECT
public:
    // Makes the channel on the operation thread; by default the serial ports
    // of serialDeviceList().
    using ChannelFactory = std::function<std::unique_ptr<SerialChannel>()>;
    using ClockFactory = std::function<std::unique_ptr<LinkClock>()>;

    explicit TOperationComPortThread(OperationRequest request, ChannelFactory channelFactory = {},
                                     ClockFactory clockFactory = {}, QObject *parent = nullptr);
    ~TOperationComPortThread() override;

    void cancel();
    // Answers the open prompt, whichever disk it asks for; ignored when no
    // prompt is open or it was answered already.
    void confirmDiskChange(bool proceed);
    // Answers the prompt for this disk only: a late answer to an earlier
    // prompt cannot pass for the next one.
    void confirmDiskChange(int disk, bool proceed);
    // Valid once finished() was emitted.
    OperationResult result() const;

Q_SIGNALS:
    void portTextChanged(const QString &text);
    void stateTextChanged(const QString &text);
    void progressChanged(int position, const QString &percentText);
    // Show diskChangeMessage(disk), then call confirmDiskChange().
    void diskChangeRequested(int disk);

protected:
    void run() override;

private:
    class Relay;

    OperationRequest request_;
    ChannelFactory channelFactory_;
    ClockFactory clockFactory_;
    std::atomic<bool> cancel_{false};
    // The disk-change prompt: the disk asked for (0 = no prompt open) and
    // its answer, under diskLock_.
    QMutex diskLock_;
    QWaitCondition diskAnswered_;
    int diskAsked_ = 0;
    std::optional<bool> diskAnswer_;
    mutable QMutex resultLock_;
    OperationResult result_;
};

// Runs one operation at a time: start() refuses while an earlier operation
// thread is still alive, cancelled or not, this controller's or another's.
class ModuleOperationController : public QObject
{
    Q_OBJECT
public:
    explicit ModuleOperationController(QObject *parent = nullptr);
    ~ModuleOperationController() override;

    // For tests and the command line: where the operation thread gets its line.
    void setChannelFactory(TOperationComPortThread::ChannelFactory factory) { channelFactory_ = std::move(factory); }
    void setClockFactory(TOperationComPortThread::ClockFactory factory) { clockFactory_ = std::move(factory); }

    bool isBusy() const { return thread_ != nullptr; }
    // Whether any controller has an operation running.
    static bool anyBusy();
    // False (and nothing started) while an operation is running.
    bool start(const OperationRequest &request);
    // The "Отмена" button: stop now, port closed, then finished().
    void cancel();
    void confirmDiskChange(bool proceed);
    void confirmDiskChange(int disk, bool proceed);
    // Blocks until the running operation (if any) has ended.
    void wait();

Q_SIGNALS:
    void portTextChanged(const QString &text);
    void stateTextChanged(const QString &text);
    void progressChanged(int position, const QString &percentText);
    void diskChangeRequested(int disk);
    void finished(const OperationResult &result);

private:
    void onThreadFinished();

    TOperationComPortThread::ChannelFactory channelFactory_;
    TOperationComPortThread::ClockFactory clockFactory_;
    TOperationComPortThread *thread_ = nullptr;
};

Q_DECLARE_METATYPE(OperationResult)
