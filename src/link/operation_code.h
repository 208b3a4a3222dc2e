#pragma once

// The memory-module operations, by the program-wide operation code (4 is not
// used).

enum class OperationCode {
    ReadConfiguration = 0,
    WriteConfiguration = 1,
    ReadEventLog = 2,
    WriteIdentificationCode = 3,
    WriteProgramCode = 5,
};
