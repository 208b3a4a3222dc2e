#pragma once

// The codes the image stores for the model's enumerations, both ways.

#include "configuration.h"

#include <optional>

// Low five bits of a zone type byte (255, "Выключена", is handled by the
// caller). EntryExit takes 2 only with Т2, PassThrough 8 only with Т4.
int zoneTypeCode(ZoneType type, DelayTimer delay);
struct DecodedZoneType {
    ZoneType type;
    DelayTimer delay;
};
// Codes 1..15; nothing for any other code.
std::optional<DecodedZoneType> zoneTypeFromCode(int code);

int loopTypeCode(LoopType loop); // 1..4, 0 for None
// The loop byte written for a zone without a loop type: 1 for zones 1..64,
// 2 for zones 65..80.
int defaultLoopTypeCode(int zone);
LoopType defaultLoopType(int zone);

int algorithmTypeCode(AlgorithmType type);
// 0..5 and 255; nothing for other codes.
std::optional<AlgorithmType> algorithmTypeFromCode(int code);

int eventSourceCode(EventSource source); // None is written as 0
std::optional<EventSource> eventSourceFromCode(int code);
