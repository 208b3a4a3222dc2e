#pragma once

// The 128-byte receive ring between the port and the reply framer. Bytes are
// read from the port in chunks of at most 128 and each chunk is handed on
// before the next is read. A fill count tells a full ring from an empty one,
// so a chunk of exactly 128 bytes arriving into an empty ring still reaches
// the framer.

#include <QByteArray>
#include <QtGlobal>

#include <array>

class ReplyFramer;

class ReceiveRing
{
public:
    static constexpr int Capacity = 128;

    void reset();
    // Stores up to the free space of chunk; returns how many bytes were taken.
    int push(const QByteArray &chunk);
    // Feeds every stored byte to the framer in arrival order.
    void drainInto(ReplyFramer &framer);

    int count() const { return count_; }
    int writeIndex() const { return write_; }
    int readIndex() const { return read_; }

private:
    static int advance(int index) { return index >= Capacity - 1 ? 0 : index + 1; }

    std::array<quint8, Capacity> bytes_{};
    int write_ = 0;
    int read_ = 0;
    int count_ = 0;
};
