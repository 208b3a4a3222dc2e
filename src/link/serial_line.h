#pragma once

// One serial line to the memory module, opened exclusively at 57600 baud,
// 8 data bits, no parity, one stop bit, without flow control. This is the
// only platform-dependent part of the link: serial_line_qt.cpp drives it
// through QSerialPort, serial_line_win32.cpp through the Windows
// communications API (CreateFileW on \\.\COMn, a DCB, COMMTIMEOUTS).
// Create, use and destroy it on one thread.

#include <QByteArray>
#include <QString>

#include <memory>

class SerialLine
{
public:
    SerialLine();
    ~SerialLine();
    SerialLine(const SerialLine &) = delete;
    SerialLine &operator=(const SerialLine &) = delete;

    // Opens device ("COM3", "\\.\COM12", "/dev/ttyUSB0") and empties both
    // directions. False when it cannot, with the system's reason in
    // errorText() and missing() telling an absent device from a refusal.
    bool open(const QString &device);
    void close();
    bool isOpen() const { return port_ != nullptr; }
    bool missing() const { return missing_; }
    QString errorText() const { return error_; }

    // Hands the bytes to the driver; false when it refused them.
    bool write(const QByteArray &bytes);
    // At most maxBytes received bytes, waiting up to waitMs for the first
    // one; empty when nothing came. A failing device still takes the whole
    // wait, so callers polling towards a deadline do not spin.
    QByteArray read(int maxBytes, int waitMs);

private:
    struct Port;
    std::unique_ptr<Port> port_;
    QString error_;
    bool missing_ = false;
};
