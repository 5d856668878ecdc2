/*
 * Writes a `BinaryRecord` as one NRBF stream: header, library, the root object with its layout and
 * values, the string arrays, and an end mark. A list's place among the root's values holds only a
 * reference, and its array follows once the root is complete. Arrays and strings draw their ids
 * from one counter.
 */
#include "engine/storage/binary_format.h"
#include "engine/storage/binary_record.h"

namespace Kestrune {
namespace {

using namespace Nrbf;
using Strings = std::vector<std::string>;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
// The counter starts past the two fixed ids, so no array or string can take the root's.
constexpr std::int32_t kFirstFreeId = 3;
constexpr std::int32_t kNoHeaders = -1;

class Writer {
public:
    // Callable only on a temporary, because it moves the bytes out and leaves the writer spent.
    std::string Write(const BinaryRecord& record) && {
        Byte(RecordType::header);
        for (std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int(field);

        Byte(RecordType::library);
        Int(kLibraryId);
        Text(record.library);

        ClassLayout(record);
        std::vector<std::pair<std::int32_t, const Strings*>> arrays;
        // Values carry no type of their own, so they must follow the same order as the types in
        // `ClassLayout`.
        for (const auto& [name, value] : record.members) {
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                Int(*number);
            } else if (const auto* flag = std::get_if<bool>(&value)) {
                Byte(*flag);
            } else {
                Byte(RecordType::reference);
                Int(_nextId);
                // Ids for all arrays are handed out before any string gets one: two lists take 3
                // and 4, and their strings start at 5. The pointer looks into `record`, which
                // outlives the call.
                arrays.emplace_back(_nextId++, &std::get<Strings>(value));
            }
        }
        for (auto [id, strings] : arrays) StringArray(id, *strings);

        Byte(RecordType::end);
        return std::move(_bytes);
    }

private:
    void ClassLayout(const BinaryRecord& record) {
        Byte(RecordType::classWithMembersAndTypes);
        Int(kRootId);
        Text(record.className);
        Int(static_cast<std::int32_t>(record.members.size()));
        for (const auto& [name, value] : record.members) Text(name);
        for (const auto& [name, value] : record.members) {
            Byte(std::holds_alternative<Strings>(value) ? MemberType::stringArray : MemberType::primitive);
        }
        // Details come only after the last type byte, hence a second loop. A list of strings has
        // none.
        for (const auto& [name, value] : record.members) {
            if (std::holds_alternative<std::int32_t>(value)) Byte(Primitive::int32);
            if (std::holds_alternative<bool>(value)) Byte(Primitive::boolean);
        }
        Int(kLibraryId);
    }

    void StringArray(std::int32_t id, const Strings& strings) {
        Byte(RecordType::stringArray);
        Int(id);
        Int(static_cast<std::int32_t>(strings.size()));
        for (const std::string& text : strings) {
            Byte(RecordType::string);
            Int(_nextId++);
            Text(text);
        }
    }

    void Byte(auto value) { _bytes.push_back(static_cast<char>(value)); }

    void Int(std::int32_t value) {
        // `Byte` keeps the lowest eight bits, so shifting is enough. -1 goes out as four bytes of
        // 0xff.
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint32_t>(value) >> shift);
    }

    /// The length goes first, seven bits to a byte, low bits first.
    void Text(std::string_view text) {
        std::size_t length = text.size();
        // A length of 300 gives 0xac, its low seven bits with the top bit set, and then 300 >> 7 =
        // 2.
        for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
        Byte(length);
        _bytes += text;
    }

    std::string _bytes;
    std::int32_t _nextId = kFirstFreeId;
};

}  // namespace

std::string WriteBinaryRecord(const BinaryRecord& record) {
    return Writer().Write(record);
}

}  // namespace Kestrune
