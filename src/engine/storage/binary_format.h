#pragma once

#include <cstdint>

/// The codes of the MS-NRBF format, shared by its reader and its writer.
namespace Kestrune::Nrbf {

enum class RecordType : std::uint8_t {
    header = 0,
    classWithId = 1,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    string = 6,
    array = 7,
    typedPrimitive = 8,
    reference = 9,
    null = 10,
    end = 11,
    library = 12,
    shortNullRun = 13,
    longNullRun = 14,
    primitiveArray = 15,
    objectArray = 16,
    stringArray = 17,
};

enum class MemberType : std::uint8_t {
    primitive,
    string,
    object,
    systemClass,
    userClass,
    objectArray,
    stringArray,
    primitiveArray,
};

enum class Primitive : std::uint8_t {
    none = 0,  ///< Not a code of the format: marks a value that is stored as a record of its own.
    boolean = 1,
    byte = 2,
    character = 3,
    decimal = 5,
    float64 = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    signedByte = 10,
    float32 = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

}  // namespace Kestrune::Nrbf
