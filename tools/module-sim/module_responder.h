#pragma once

// The memory module's side of the link: 64 KiB of memory, the request
// parser and the replies, with faults to inject. Requests are counted from 0
// in the order they arrive, probes included; fault sets name those indexes.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

struct ModuleFaults {
    bool silent = false;      // never answers
    int probeReplyType = 33;  // 33 = module found; any other short type is some other device
    QSet<int> dropReplies;    // requests left unanswered
    QSet<int> badCheck;       // replies whose check byte / CRC is wrong
    QSet<int> errorStart;     // replies that begin with start byte 39
    bool noise = false;       // junk bytes (start bytes included) before every reply
    int disconnectAfter = -1; // the line goes dead after this many requests
    QSet<int> corruptWrites;  // write requests acknowledged, but stored with their first byte inverted

    // Parses "drop@3", "badcrc@5-7", "start39@2", "noise", "silent",
    // "probe-reply@49", "disconnect@40", "corrupt@9"; false on an unknown fault.
    bool add(const QString &fault);
};

struct ModuleRequest {
    int type = 0;
    int address = 0;
    int size = 0; // bytes on the wire
};

class ModuleResponder
{
public:
    static constexpr int MemorySize = 65536;
    static const QByteArray Noise;

    explicit ModuleResponder(ModuleFaults faults = {});

    QByteArray &memory() { return memory_; }
    const QByteArray &memory() const { return memory_; }

    // Takes bytes from the PC; returns what the module sends back.
    QByteArray receive(const QByteArray &bytes);

    // True while no request is half received.
    bool betweenRequests() const { return received_.isEmpty(); }
    bool disconnected() const { return disconnected_; }
    const QList<ModuleRequest> &requests() const { return requests_; }

private:
    QByteArray answer(const QByteArray &request);

    ModuleFaults faults_;
    QByteArray memory_;
    QByteArray received_;
    QList<ModuleRequest> requests_;
    bool disconnected_ = false;
};
