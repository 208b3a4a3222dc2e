// The serial line through the Windows communications API.
//
// Reads wait with COMMTIMEOUTS rather than overlapped events: a read of one
// byte with a total timeout returns as soon as that byte is there, then the
// driver's input queue (ClearCommError) says how much more can be taken at
// once. The same sequence behaves alike on Windows' own serial drivers, on
// USB adapters and on Wine's serial layer, which ignores the "return on the
// first byte" timeout combination.

#include "link/serial_line.h"

#include <QThread>

#include <windows.h>

namespace {

QString systemMessage(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message
        = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed() : QStringLiteral("error %1").arg(code);
    if (text)
        LocalFree(text);
    return message;
}

// "COM12" needs the device namespace prefix (plain names stop at COM9).
QString devicePath(const QString &device)
{
    if (device.startsWith(QLatin1String("\\\\.\\")))
        return device;
    if (device.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return QStringLiteral("\\\\.\\") + device;
    return device;
}

} // namespace

struct SerialLine::Port {
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD timeoutMs = 0; // the total read timeout now set on the handle

    bool setReadTimeout(DWORD ms)
    {
        if (ms == timeoutMs)
            return true;
        // Interval and multiplier 0: a read ends when its count is there or
        // after the constant.
        COMMTIMEOUTS timeouts{};
        timeouts.ReadTotalTimeoutConstant = ms;
        timeouts.WriteTotalTimeoutConstant = 1000;
        if (!SetCommTimeouts(handle, &timeouts))
            return false;
        timeoutMs = ms;
        return true;
    }

    // Bytes waiting in the driver's input queue, or -1 when the device failed.
    qint64 queued()
    {
        DWORD errors = 0;
        COMSTAT status{};
        if (!ClearCommError(handle, &errors, &status))
            return -1;
        return qint64(status.cbInQue);
    }

    bool readInto(QByteArray &buffer, DWORD count)
    {
        const qsizetype before = buffer.size();
        buffer.resize(before + qsizetype(count));
        DWORD got = 0;
        const BOOL ok = ReadFile(handle, buffer.data() + before, count, &got, nullptr);
        buffer.resize(before + qsizetype(ok ? got : 0));
        return ok;
    }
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
    missing_ = false;
    const std::wstring path = devicePath(device).toStdWString();
    // Exclusive, as the module's link has always opened it.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        missing_ = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
        error_ = systemMessage(code);
        return false;
    }
    auto line = std::make_unique<Port>();
    line->handle = handle;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    bool settled = GetCommState(handle, &dcb);
    if (settled) {
        dcb.BaudRate = CBR_57600;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        // The module has no handshake lines: nothing may hold the data back.
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fDtrControl = DTR_CONTROL_ENABLE;
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        dcb.fAbortOnError = FALSE;
        settled = SetCommState(handle, &dcb);
    }
    DCB applied{};
    applied.DCBlength = sizeof applied;
    if (settled)
        settled = GetCommState(handle, &applied) && applied.BaudRate == CBR_57600;
    line->timeoutMs = MAXDWORD; // forces the first setReadTimeout through
    if (!settled || !line->setReadTimeout(200)) {
        const DWORD code = GetLastError();
        error_ = code != 0 ? systemMessage(code) : QStringLiteral("57600 baud not accepted");
        CloseHandle(handle);
        return false;
    }
    PurgeComm(handle, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
    port_ = std::move(line);
    return true;
}

void SerialLine::close()
{
    if (port_) {
        CloseHandle(port_->handle);
        port_.reset();
    }
}

bool SerialLine::write(const QByteArray &bytes)
{
    if (!port_)
        return false;
    DWORD written = 0;
    return WriteFile(port_->handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
           && written == DWORD(bytes.size());
}

QByteArray SerialLine::read(int maxBytes, int waitMs)
{
    QByteArray received;
    if (maxBytes <= 0)
        return received;
    if (!port_) {
        if (waitMs > 0)
            QThread::msleep(ulong(waitMs));
        return received;
    }
    Port &port = *port_;
    qint64 waiting = port.queued();
    if (waiting == 0 && waitMs > 0) {
        // One byte with the whole wait as the timeout: back as soon as it is there.
        if (!port.setReadTimeout(DWORD(waitMs)) || !port.readInto(received, 1)) {
            QThread::msleep(ulong(waitMs)); // a vanished device fails at once
            return {};
        }
        if (received.isEmpty())
            return received;
        waiting = port.queued();
    }
    if (waiting < 0) {
        if (received.isEmpty() && waitMs > 0)
            QThread::msleep(ulong(waitMs));
        return received;
    }
    const qint64 more = qMin<qint64>(waiting, maxBytes - received.size());
    // What is queued is there already: this read does not wait.
    if (more > 0)
        port.readInto(received, DWORD(more));
    return received;
}
