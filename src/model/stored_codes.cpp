/*
 * Translates the model's enums to the byte codes stored in the image and back. Each code function
 * maps an enum value to its code, with a fallback for the value that has no code of its own. Each
 * FromCode function returns nullopt for a code it does not know, so a decoder can tell an unknown
 * byte from a valid one. Zone type codes also carry the delay timer, so one byte holds both the
 * type and its timer.
 */
#include "stored_codes.h"

int zoneTypeCode(ZoneType type, DelayTimer delay)
{
    switch (type) {
    case ZoneType::Immediate:
        return 5;
    case ZoneType::EntryExit:
        // Only T2 picks code 2. Any other timer, None included, stores code 1, which decodes as
        // T1.
        return delay == DelayTimer::T2 ? 2 : 1;
    case ZoneType::PassThrough:
        // Likewise, T4 gives 8 and any other timer gives 7, which decodes as T3.
        return delay == DelayTimer::T4 ? 8 : 7;
    case ZoneType::TwentyFourHour:
        return 3;
    case ZoneType::TwentyFourHourSilent:
        return 4;
    case ZoneType::Fire:
        return 6;
    case ZoneType::Sabotage:
        return 9;
    case ZoneType::Dependent:
        return 10;
    case ZoneType::ArmDisarm:
        return 11;
    case ZoneType::Technological:
        return 12;
    case ZoneType::SignalGas:
        return 13;
    case ZoneType::SignalWater:
        return 14;
    case ZoneType::Ukpt:
        return 15;
    case ZoneType::Off:
        break;
    }
    // Off and any value outside the enum end here with 255. zoneTypeFromCode has no case for 255,
    // so it returns nullopt for it.
    return 255;
}

std::optional<DecodedZoneType> zoneTypeFromCode(int code)
{
    switch (code) {
    case 1:
        return DecodedZoneType{ZoneType::EntryExit, DelayTimer::T1};
    case 2:
        return DecodedZoneType{ZoneType::EntryExit, DelayTimer::T2};
    case 3:
        return DecodedZoneType{ZoneType::TwentyFourHour, DelayTimer::None};
    case 4:
        return DecodedZoneType{ZoneType::TwentyFourHourSilent, DelayTimer::None};
    case 5:
        return DecodedZoneType{ZoneType::Immediate, DelayTimer::None};
    case 6:
        return DecodedZoneType{ZoneType::Fire, DelayTimer::None};
    case 7:
        return DecodedZoneType{ZoneType::PassThrough, DelayTimer::T3};
    case 8:
        return DecodedZoneType{ZoneType::PassThrough, DelayTimer::T4};
    case 9:
        return DecodedZoneType{ZoneType::Sabotage, DelayTimer::None};
    case 10:
        return DecodedZoneType{ZoneType::Dependent, DelayTimer::None};
    case 11:
        return DecodedZoneType{ZoneType::ArmDisarm, DelayTimer::None};
    case 12:
        return DecodedZoneType{ZoneType::Technological, DelayTimer::None};
    case 13:
        return DecodedZoneType{ZoneType::SignalGas, DelayTimer::None};
    case 14:
        return DecodedZoneType{ZoneType::SignalWater, DelayTimer::None};
    case 15:
        return DecodedZoneType{ZoneType::Ukpt, DelayTimer::None};
    default:
        return std::nullopt;
    }
}

int loopTypeCode(LoopType loop)
{
    // The stored code is LoopType's underlying value, so the enumerator values are the image
    // codes.
    return int(loop);
}

int defaultLoopTypeCode(int zone)
{
    // Zones up to 64 get code 1 and higher zones get 2, the same split as defaultLoopType.
    return zone <= 64 ? 1 : 2;
}

LoopType defaultLoopType(int zone)
{
    return zone <= 64 ? LoopType::Addressable : LoopType::EndOfLineResistor;
}

int algorithmTypeCode(AlgorithmType type)
{
    switch (type) {
    case AlgorithmType::ByEventsLatched:
        // The latched type uses 255 rather than 6; algorithmTypeFromCode maps 255 back to it.
        return 255;
    case AlgorithmType::ByEventsT5:
        return 4;
    case AlgorithmType::ByEventsT6:
        return 5;
    case AlgorithmType::Siren:
        return 3;
    case AlgorithmType::GeneralLight:
        return 2;
    case AlgorithmType::PartitionLight:
        return 1;
    case AlgorithmType::NotUsed:
        break;
    }
    return 0;
}

std::optional<AlgorithmType> algorithmTypeFromCode(int code)
{
    switch (code) {
    case 0:
        return AlgorithmType::NotUsed;
    case 1:
        return AlgorithmType::PartitionLight;
    case 2:
        return AlgorithmType::GeneralLight;
    case 3:
        return AlgorithmType::Siren;
    case 4:
        return AlgorithmType::ByEventsT5;
    case 5:
        return AlgorithmType::ByEventsT6;
    case 255:
        return AlgorithmType::ByEventsLatched;
    default:
        return std::nullopt;
    }
}

int eventSourceCode(EventSource source)
{
    switch (source) {
    case EventSource::ZoneList:
        return 0;
    case EventSource::Partition:
        return 1;
    case EventSource::User:
        return 2;
    case EventSource::None:
        break;
    }
    // None shares code 0 with ZoneList, so it decodes as ZoneList.
    return 0;
}

std::optional<EventSource> eventSourceFromCode(int code)
{
    switch (code) {
    case 0:
        return EventSource::ZoneList;
    case 1:
        return EventSource::Partition;
    case 2:
        return EventSource::User;
    default:
        return std::nullopt;
    }
}
