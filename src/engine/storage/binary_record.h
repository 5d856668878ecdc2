#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kestrune {

/// One class record with named members, as stored in the MS-NRBF binary format.
struct BinaryRecord {
    using Value = std::variant<std::int32_t, bool, std::vector<std::string>>;

    struct Member {
        std::string name;
        Value value;
        bool operator==(const Member&) const = default;
    };

    /// Copies the member called `name` into `target`. A member that is missing or of another type leaves it alone.
    template <class T>
    void Get(std::string_view name, T& target) const {
        for (const Member& member : members) {
            if (const T* value = std::get_if<T>(&member.value); value && member.name == name) {
                target = *value;
                return;
            }
        }
    }

    bool operator==(const BinaryRecord&) const = default;

    std::string library;
    std::string className;
    std::vector<Member> members;
};

/// The bytes of a whole stream: header, library, the class record, its string arrays and the end record.
std::string WriteBinaryRecord(const BinaryRecord& record);

/// The root record of a stream, or nothing when the stream is cut short or malformed. Members of types that `Value`
/// cannot hold are skipped; a null string reads as empty; bytes after the end record are ignored.
///
/// Safe on hostile input: no type that the stream names is ever built, and time and memory are bounded by its size.
std::optional<BinaryRecord> ReadBinaryRecord(std::string_view bytes);

}  // namespace Kestrune
