/*
 * Emulates the memory module's side of the serial link over a 64 KiB memory filled with 0xFF.
 * receive feeds bytes one at a time through a small framer held in received_, and each complete
 * request goes to answer. answer checks the request, logs it in requests_ (whose positions are the
 * indexes the fault sets name), then reads or writes memory and builds the reply. The configured
 * faults are applied to that reply at the end. ModuleFaults::add fills those sets from
 * command-line strings.
 */
#include "module_responder.h"

#include "link/frame_crc.h"
#include "link/frames.h"

#include <QStringList>

// Between frames the PC's framer must discard all of it: plain junk, a start
// byte followed by an unknown type, an error start followed by junk.
const QByteArray ModuleResponder::Noise = QByteArray::fromHex("00ff5307aa2799105e");

bool ModuleFaults::add(const QString &fault)
{
    // "kind" alone is accepted only for silent and noise. Otherwise "kind@N" or "kind@N-M" is
    // required: "silent@3" fails, and so does "drop@3@4".
    const QStringList parts = fault.split(QLatin1Char('@'));
    const QString kind = parts.first();
    if (parts.size() == 1) {
        if (kind == QLatin1String("silent"))
            silent = true;
        else if (kind == QLatin1String("noise"))
            noise = true;
        else
            return false;
        return true;
    }
    if (parts.size() != 2)
        return false;
    const QStringList range = parts.at(1).split(QLatin1Char('-'));
    bool ok1 = false;
    bool ok2 = true;
    const int from = range.first().toInt(&ok1);
    const int to = range.size() == 2 ? range.at(1).toInt(&ok2) : from;
    // "drop@-1" splits into an empty first part whose toInt fails, so negative or malformed
    // numbers are rejected. "badcrc@5-7" inserts 5, 6 and 7.
    if (!ok1 || !ok2 || range.size() > 2 || to < from || from < 0)
        return false;
    QSet<int> *set = nullptr;
    if (kind == QLatin1String("drop"))
        set = &dropReplies;
    else if (kind == QLatin1String("badcrc"))
        set = &badCheck;
    else if (kind == QLatin1String("start39"))
        set = &errorStart;
    else if (kind == QLatin1String("corrupt"))
        set = &corruptWrites;
    else if (kind == QLatin1String("probe-reply"))
        probeReplyType = from;
    else if (kind == QLatin1String("disconnect"))
        disconnectAfter = from;
    else
        return false;
    if (set)
        for (int i = from; i <= to; ++i)
            set->insert(i);
    return true;
}

ModuleResponder::ModuleResponder(ModuleFaults faults)
    : faults_(std::move(faults))
    , memory_(MemorySize, char(0xFF))
{ }

QByteArray ModuleResponder::receive(const QByteArray &bytes)
{
    QByteArray out;
    for (char c : bytes) {
        // After the line goes dead, the remaining bytes are ignored and no further request is
        // parsed.
        if (disconnected_)
            break;
        const quint8 b = quint8(c);
        if (received_.isEmpty()) {
            if (b == Frame::Start)
                received_.append(c);
            continue;
        }
        // An unknown type byte resets the framer. If that byte is itself a start byte, it opens a
        // new frame.
        if (received_.size() == 1 && b != Frame::TypeProbe && b != Frame::TypeRead && b != Frame::TypeWrite) {
            received_.clear(); // not a request: wait for the next start byte
            if (b == Frame::Start)
                received_.append(c);
            continue;
        }
        received_.append(c);
        const int type = quint8(received_[1]);
        // A write request is long, while probe and read requests are short. The frame ends as soon
        // as that many bytes are in.
        const int size = type == Frame::TypeWrite ? Frame::LongSize : Frame::ShortSize;
        if (received_.size() < size)
            continue;
        const QByteArray request = received_;
        received_.clear();
        out += answer(request);
    }
    return out;
}

QByteArray ModuleResponder::answer(const QByteArray &request)
{
    const auto u = [&](int i) { return quint8(request[i]); };
    const int type = u(1);
    const quint16 address = quint16(u(2) << 8 | u(3));
    // A request that fails its own check is ignored, as noise on the line.
    if (type == Frame::TypeWrite) {
        const quint16 crc = frameCrc(reinterpret_cast<const quint8 *>(request.constData()) + 4, Frame::DataSize);
        // The data CRC is compared big-endian against bytes 68..69. Short requests instead need
        // byte 4 to equal the XOR of bytes 1..3.
        if (crc != quint16(u(68) << 8 | u(69)))
            return {};
    } else if (quint8(u(1) ^ u(2) ^ u(3)) != u(4)) {
        return {};
    }

    // Rejected frames return before this point, so they take no index and shift no fault.
    const int index = int(requests_.size());
    requests_.append({type, address, int(request.size())});
    // With disconnect@N, requests 0..N-1 are answered normally and request N is logged, then the
    // line dies.
    if (faults_.disconnectAfter >= 0 && index >= faults_.disconnectAfter) {
        disconnected_ = true;
        return {};
    }

    QByteArray reply;
    switch (type) {
    case Frame::TypeProbe:
        reply = shortFrame(Frame::Start, quint8(faults_.probeReplyType), address);
        break;
    case Frame::TypeRead: {
        QByteArray block(Frame::DataSize, '\0');
        for (int i = 0; i < Frame::DataSize; ++i)
            block[i] = memory_[(address + i) % MemorySize];
        reply = longFrame(Frame::Start, Frame::TypeRead, address, block);
        break;
    }
    case Frame::TypeWrite:
        for (int i = 0; i < Frame::DataSize; ++i)
            memory_[(address + i) % MemorySize] = request[4 + i];
        // A worn cell keeps a wrong value; the module acknowledges anyway.
        if (faults_.corruptWrites.contains(index))
            memory_[address % MemorySize] = char(~quint8(request[4]));
        reply = shortFrame(Frame::Start, Frame::TypeWrite, address);
        break;
    }

    // A dropped or silenced write has already been stored.
    if (faults_.silent || faults_.dropReplies.contains(index))
        return {};
    if (faults_.badCheck.contains(index))
        reply[reply.size() - 1] = char(reply.back() ^ 0x5A);
    if (faults_.errorStart.contains(index))
        reply[0] = char(Frame::ErrorStart);
    // Noise is added last, so badcrc and start39 still act on the reply itself.
    if (faults_.noise)
        reply.prepend(Noise);
    return reply;
}
