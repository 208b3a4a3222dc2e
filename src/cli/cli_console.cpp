/*
 * Builds the text streams for standard output and error, and reads lines of standard input,
 * choosing per platform how characters cross the console. On Windows, a stream whose handle is a
 * console gets a ConsoleWriter device that decodes the stream's UTF-8 and writes wide characters.
 * Any other handle is switched to binary mode and written as bytes. Input likewise goes through
 * ReadConsoleW when standard input is a console, and otherwise through readByteLine, which other
 * platforms use directly.
 */
#include "cli_console.h"

#include <QStringDecoder>

namespace {

// Reads 256-byte pieces with fgets until the gathered bytes end in a newline or fgets fails, so a
// long line is joined from several reads. If input ends before any byte, the buffer is empty and
// the result is nullopt. A blank line still has its newline, so it yields an empty string. A last
// line with no newline at end of input is returned as is. Any run of trailing \r and \n is
// stripped. Bytes that fail UTF-8 decoding are decoded again with the local 8-bit code page.
std::optional<QString> readByteLine()
{
    QByteArray bytes;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, stdin)) {
        bytes += chunk;
        if (bytes.endsWith('\n'))
            break;
    }
    if (bytes.isEmpty())
        return std::nullopt;
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLocal8Bit(bytes) : text;
}

} // namespace

#ifdef Q_OS_WIN

#include <QIODevice>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// Writes the stream's UTF-8 to a console window as UTF-16. The decoder
// keeps a character cut between two writes until its last byte comes.
class ConsoleWriter : public QIODevice
{
public:
    explicit ConsoleWriter(HANDLE console)
        : console_(console)
    {
        // Opened here because the device is used only for writing. Unbuffered, so each flush of
        // the QTextStream reaches writeData at once.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    // The device is write-only, so any read reports failure.
    qint64 readData(char *, qint64) override { return -1; }

    // Writes slices of at most 8192 UTF-16 units and advances by the count WriteConsoleW reports,
    // so a partial write resumes where it stopped. A failed call, or zero units written, returns
    // -1. On success all size bytes are reported consumed, even when the decoder holds back an
    // incomplete trailing character for the next call.
    qint64 writeData(const char *data, qint64 size) override
    {
        const QString text = decoder_(QByteArrayView(data, size));
        const auto *chars = reinterpret_cast<const wchar_t *>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            const DWORD chunk = DWORD(qMin<qsizetype>(left, 8192));
            if (!WriteConsoleW(console_, chars, chunk, &written, nullptr) || written == 0)
                return -1;
            chars += written;
            left -= qsizetype(written);
        }
        return size;
    }

private:
    HANDLE console_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
};

} // namespace

std::unique_ptr<QTextStream> makeConsoleStream(FILE *stream)
{
    const int fd = _fileno(stream);
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, which separates a console window from a
    // redirected file or pipe.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // Made once per stream; the writer, like the stream, lives until the
        // program ends.
        return std::make_unique<QTextStream>(new ConsoleWriter(handle));
    }
    // Redirected: bytes as they are, no "\r" added before "\n".
    _setmode(fd, _O_BINARY);
    return std::make_unique<QTextStream>(stream);
}

// When standard input is not a console, the byte path is used. Otherwise ReadConsoleW pieces of up
// to 256 wide characters are joined until the text ends in a newline. A failed or empty read ends
// the loop as end of input. An empty result is nullopt, and trailing \r and \n are stripped as in
// readByteLine.
std::optional<QString> readInputLine()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode))
        return readByteLine();
    QString line;
    wchar_t chunk[256];
    for (;;) {
        DWORD got = 0;
        if (!ReadConsoleW(input, chunk, DWORD(std::size(chunk)), &got, nullptr) || got == 0)
            break;
        line += QString::fromWCharArray(chunk, int(got));
        if (line.endsWith(QLatin1Char('\n')))
            break;
    }
    if (line.isEmpty())
        return std::nullopt;
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

#else

// On other platforms the stream writes the FILE directly, and QTextStream encodes its text as
// UTF-8 by default.
std::unique_ptr<QTextStream> makeConsoleStream(FILE *stream)
{
    return std::make_unique<QTextStream>(stream);
}

std::optional<QString> readInputLine()
{
    return readByteLine();
}

#endif
