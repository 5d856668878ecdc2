/*
 * Tests the writer and reader of a binary record format against streams assembled byte by byte, so
 * that a mistake shared by both cannot hide. The small helpers encode single bytes, integers and
 * texts, and kStart and kEnd frame every well-formed stream. One test compares the writer's output
 * and reads it back, one sends the reader through members it does not keep, and the last feeds it
 * streams it must refuse without running out of memory or stack.
 */
#include "engine/storage/binary_record.h"

#include "support/testing.h"

namespace Kestrune {
namespace {

using Texts = std::vector<std::string>;

// Streams are put together by hand here, with the format's own numbers.

template <class... Values>
std::string Bytes(Values... values) {
    // The cast keeps only the low byte, which Ints relies on when it shifts a value down.
    return {char(values)...};
}

template <class... Values>
std::string Ints(Values... values) {
    // Four bytes each, lowest first: 2 becomes 02 00 00 00, and -1 becomes four times FF.
    return (Bytes(values, values >> 8, values >> 16, values >> 24) + ...);
}

std::string Text(const std::string& text) {
    // Writes the length as a single byte, which is right only for texts shorter than 128 bytes.
    return Bytes(text.size()) + text;
}

std::string Repeat(const std::string& bytes, int times) {
    std::string all;
    while (times-- > 0) all += bytes;
    return all;
}

const std::string kStart = Bytes(0) + Ints(1, -1, 1, 0) + Bytes(12) + Ints(2) + Text("Lib");
const std::string kEnd = Bytes(11);

/// A stream whose root has one member of type object, with `value` in its place.
std::string WithMember(const std::string& value) {
    // The root is object 1 and the library 2, the number repeated before the value. Objects inside
    // the value are therefore numbered from 3.
    return kStart + Bytes(5) + Ints(1) + Text("C") + Ints(1) + Text("m") + Bytes(2) + Ints(2) + value + kEnd;
}

TEST(BinaryRecord, IsWrittenAsTheFormatLaysDownAndReadBack) {
    const std::string longText(200, 'x');
    const BinaryRecord record{"Lib", "C", {{"n", -2}, {"list", Texts{"马", longText}}, {"flag", true}}};
    const std::string layout = Bytes(5) + Ints(1) + Text("C") + Ints(3) + Text("n") + Text("list") + Text("flag") +
                               Bytes(0, 6, 0) + Bytes(8, 1) + Ints(2);
    // The list is stored as a reference to object 3, which follows after the root's values.
    const std::string values = Ints(-2) + Bytes(9) + Ints(3) + Bytes(1);
    // The long text's length takes two bytes of seven bits each, lowest first, with the top bit
    // meaning that more follows: 200 = 72 + 1 * 128, hence 0xC8 and 1.
    const std::string array =
        Bytes(17) + Ints(3, 2) + Bytes(6) + Ints(4) + Text("马") + Bytes(6) + Ints(5) + Bytes(0xC8, 1) + longText;
    const std::string stream = kStart + layout + values + array + kEnd;

    EXPECT_EQ(WriteBinaryRecord(record), stream);
    // Reading stops at the end mark, so bytes after it are ignored.
    EXPECT_EQ(ReadBinaryRecord(stream + "left over"), record);
    // Every shorter prefix is refused, even the one that lacks nothing but the end mark.
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_FALSE(ReadBinaryRecord(stream.substr(0, size))) << size;
    }
}

TEST(BinaryRecord, SkipsMembersOfOtherTypesAndFollowsReferencesAndNulls) {
    const std::string layout = Bytes(5) + Ints(1) + Text("C") + Ints(6) + Text("real") + Text("other") + Text("twin") +
                               Text("grid") + Text("list") + Text("n") + Bytes(0, 3, 2, 2, 6, 0) + Bytes(6) +
                               Text("Never.Built") + Bytes(8) + Ints(2);
    const std::string real = Ints(0, 0);
    // This object is not kept, but the text inside it, number 4, is what the list refers to later.
    // Skipping must therefore still register what it passes.
    const std::string other =
        Bytes(4) + Ints(3) + Text("Never.Built") + Ints(1) + Text("s") + Bytes(1) + Bytes(6) + Ints(4) + Text("shared");
    // Object 5 borrows the layout of object 3 instead of repeating it, so layouts of skipped
    // objects have to be remembered too.
    const std::string twin = Bytes(1) + Ints(5, 3) + Bytes(10);
    // Two dimensions of 2 by 2 make four one-byte elements. A wrong count would throw off
    // everything read after them.
    const std::string grid = Bytes(7) + Ints(6) + Bytes(2) + Ints(2, 2, 2) + Bytes(0, 2) + "abcd";
    // The run of two nulls fills the last places of the list, and they are read as empty texts.
    const std::string list = Bytes(17) + Ints(7, 3) + Bytes(9) + Ints(4) + Bytes(13, 2);

    EXPECT_EQ(ReadBinaryRecord(kStart + layout + real + other + twin + grid + list + Ints(42) + kEnd),
              (BinaryRecord{"Lib", "C", {{"list", Texts{"shared", "", ""}}, {"n", 42}}}));
}

TEST(BinaryRecord, RefusesHostileStreams) {
    // The same frame with a plain null is accepted, so the refusals below are due to the value put
    // into it.
    ASSERT_TRUE(ReadBinaryRecord(WithMember(Bytes(10))));
    constexpr int kHuge = 0x7fffffff;
    std::string nested;
    // Each array holds just the next one, nearly 100,000 deep, which would exhaust the stack of a
    // reader that recursed without a limit.
    for (int id = 3; id < 100'000; ++id) nested += Bytes(16) + Ints(id, 1);

    // Several cases claim far more than their few bytes hold, so sizes must be checked before
    // memory is set aside. 65536 to the fourth power is 2^64, which wraps to 0 in 64 bits. In the
    // last case each five-byte reference repeats a text of 127 bytes, so the output would grow
    // much faster than the input.
    const std::pair<const char*, std::string> cases[] = {
        {"foreign file", "SQLite format 3"},
        {"no root", kStart + kEnd},
        {"root that is no class", kStart + Bytes(6) + Ints(1) + Text("x") + kEnd},
        {"huge member count", kStart + Bytes(5) + Ints(1) + Text("C") + Ints(kHuge) + kEnd},
        {"huge text", WithMember(Bytes(6) + Ints(3) + Bytes(0xff, 0xff, 0xff, 0xff, 0x07))},
        {"huge run of nulls", WithMember(Bytes(17) + Ints(3, kHuge) + Bytes(14) + Ints(kHuge))},
        {"run past its array", WithMember(Bytes(17) + Ints(3, 1) + Bytes(13, 2))},
        {"negative length", WithMember(Bytes(17) + Ints(3, -1))},
        {"sizes whose product wraps to 0",
         WithMember(Bytes(7) + Ints(3) + Bytes(2) + Ints(4, 65536, 65536, 65536, 65536) + Bytes(2))},
        {"dangling reference", WithMember(Bytes(9) + Ints(99))},
        {"id used twice", WithMember(Bytes(6) + Ints(1) + Text("x"))},
        {"deep nesting", WithMember(nested + Bytes(10))},
        {"one text referred to over and over",
         WithMember(Bytes(17) + Ints(3, 1001) + Bytes(6) + Ints(4) + Text(std::string(127, 'x')) +
                    Repeat(Bytes(9) + Ints(4), 1000))},
    };
    for (const auto& [name, stream] : cases) EXPECT_FALSE(ReadBinaryRecord(stream)) << name;
}

}  // namespace
}  // namespace Kestrune
