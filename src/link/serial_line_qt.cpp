// The serial line through QSerialPort (every platform but Windows).

#include "link/serial_line.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QThread>

struct SerialLine::Port {
    QSerialPort port;
};

SerialLine::SerialLine() = default;

SerialLine::~SerialLine()
{
    close();
}

bool SerialLine::open(const QString &device)
{
    close();
    error_.clear();
    missing_ = !QFileInfo::exists(device);
    if (missing_) {
        error_ = QStringLiteral("No such file or directory");
        return false;
    }
    auto line = std::make_unique<Port>();
    QSerialPort &port = line->port;
    port.setPortName(device);
    // Set before opening, the line settings are applied once by open().
    port.setBaudRate(QSerialPort::Baud57600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite)) {
        error_ = port.errorString();
        return false;
    }
    if (port.baudRate() != QSerialPort::Baud57600) {
        error_ = QStringLiteral("57600 baud not accepted");
        port.close();
        return false;
    }
    port.clear(QSerialPort::AllDirections);
    port_ = std::move(line);
    return true;
}

void SerialLine::close()
{
    if (port_) {
        port_->port.close();
        port_.reset();
    }
}

bool SerialLine::write(const QByteArray &bytes)
{
    if (!port_)
        return false;
    QSerialPort &port = port_->port;
    port.clearError(); // judge this write alone
    if (port.write(bytes) != bytes.size())
        return false;
    // Not finishing within the wait is no fault (a slow line); a device
    // error on the way out is.
    if (!port.waitForBytesWritten(50)) {
        const QSerialPort::SerialPortError error = port.error();
        if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
            return false;
        port.clearError();
    }
    return true;
}

QByteArray SerialLine::read(int maxBytes, int waitMs)
{
    if (!port_) {
        if (waitMs > 0)
            QThread::msleep(ulong(waitMs));
        return {};
    }
    QSerialPort &port = port_->port;
    if (port.bytesAvailable() == 0) {
        const bool arrived = port.waitForReadyRead(qMax(0, waitMs));
        // A vanished device fails at once; sleep out the wait.
        if (!arrived && port.error() != QSerialPort::NoError && port.error() != QSerialPort::TimeoutError
            && waitMs > 0) {
            port.clearError();
            QThread::msleep(ulong(waitMs));
        }
    }
    return port.read(maxBytes);
}
