/*
 * Turns an NRBF byte stream into a `BinaryRecord`, or into nothing when the stream breaks a rule.
 * `Input` hands out bytes from the front after checking that they are there. `Reader` first files
 * the stream's objects by id without following references, and resolves the root's members only
 * after the end record, so a reference may point forward. Parsed names and texts are views into
 * the caller's bytes and are copied into strings only for the result.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <memory>

#include "engine/storage/binary_format.h"
#include "engine/storage/binary_record.h"

namespace Kestrune {
namespace {

using namespace Nrbf;

// An object written inside another recurses through `ReadObject`, `ReadBody` and `ReadSlots`, so
// this limit bounds the stack. Depths 0 to 31 pass.
constexpr int kMaxDepth = 32;

/// References and runs of nulls let a stream stand for more than it holds. It may expand to this many times its size.
constexpr std::size_t kMaxExpansion = 8;

// Carries no detail because it never leaves this source: `ReadBinaryRecord` turns it into an empty
// result.
struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed();
}

/// Checked reads from the front of the stream.
class Input {
public:
    explicit Input(std::string_view bytes) : _rest(bytes) {}

    // The count is compared with what is left before anything moves, so a huge count fails without
    // reading or allocating.
    std::string_view Take(std::size_t count) {
        Require(count <= _rest.size());
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class T = std::uint8_t>
    T Byte() {
        // Going through an unsigned byte keeps 0xff at 255 where `char` is signed; it would
        // otherwise widen to -1 and spoil `Int` and `Text`.
        return static_cast<T>(static_cast<std::uint8_t>(Take(1)[0]));
    }

    std::int32_t Int() {
        std::uint32_t value = 0;
        // Low byte first: 01 02 00 00 gives 0x0201, or 513. The sum is unsigned so that the last
        // byte may reach the top bit.
        for (int shift = 0; shift < 32; shift += 8) value |= Byte<std::uint32_t>() << shift;
        return static_cast<std::int32_t>(value);
    }

    // A negative count would turn into an enormous `std::size_t`, so it is refused before the
    // cast.
    std::size_t Count() {
        const std::int32_t count = Int();
        Require(count >= 0);
        return static_cast<std::size_t>(count);
    }

    std::string_view Text() {
        std::size_t length = 0;
        // The length comes in groups of seven bits, low group first, and a byte below 0x80 ends
        // it. 0x96 0x01 gives 22 + (1 << 7) = 150. A fifth byte that still asks for more is
        // refused.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto part = Byte<std::size_t>();
            length |= (part & 0x7f) << shift;
            if (part < 0x80) return Take(length);
        }
        throw Malformed();
    }

private:
    std::string_view _rest;
};

struct Null {};
// A value that was stepped over. It differs from `Null` inside arrays, where a null counts as an
// empty string but a skipped value means that the array is no list of strings.
struct Skipped {};
struct Reference {
    std::int32_t id;
};

/// A class member or an array element.
using Slot = std::variant<Null, Skipped, Reference, std::int32_t, bool>;

// `names` and `types` run in parallel. A type of `Primitive::none` means that the member's value
// stands in the stream as a record of its own.
struct Layout {
    std::string_view className;
    std::vector<std::string_view> names;
    std::vector<Primitive> types;
    std::int32_t libraryId = 0;
};

// `kind` decides which fields count: `text` for a string, `slots` for an array, `slots` and
// `layout` for an instance.
struct Object {
    enum class Kind { string, array, instance } kind;
    std::string_view text = {};
    std::shared_ptr<const Layout> layout = {};
    std::vector<Slot> slots = {};
};

/// Parses the stream into a flat table of objects, then picks the root's members out of it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _in(bytes), _budget(bytes.size() * kMaxExpansion) {}

    BinaryRecord Read() {
        Require(_in.Byte<RecordType>() == RecordType::header);
        const std::int32_t rootId = _in.Int();
        _in.Int();  // The id of the call headers, which only remote calls have.
        Require(_in.Int() == kMajorVersion && _in.Int() == kMinorVersion);
        // These are the objects that stand outside any other. Nothing after the end record is
        // looked at.
        for (RecordType type = NextRecord(); type != RecordType::end; type = NextRecord()) ReadObject(type, 0);

        const Object& root = Find(rootId);
        Require(root.kind == Object::Kind::instance);
        // A library id that no record declared gives an empty name here, not a failure. Classes
        // without a library have the id 0.
        BinaryRecord record{std::string(_libraries[root.layout->libraryId]), std::string(root.layout->className), {}};
        for (std::size_t i = 0; i < root.slots.size(); ++i) {
            // Members of kinds that `ToValue` does not carry over are left out, so the record may
            // have fewer members than the layout.
            if (auto value = ToValue(root.slots[i])) {
                record.members.push_back({std::string(root.layout->names[i]), std::move(*value)});
            }
        }
        return record;
    }

private:
    /// Library records may stand before any other record.
    RecordType NextRecord() {
        auto type = _in.Byte<RecordType>();
        for (; type == RecordType::library; type = _in.Byte<RecordType>()) {
            const std::int32_t id = _in.Int();
            _libraries[id] = _in.Text();
        }
        return type;
    }

    Reference ReadObject(RecordType type, int depth) {
        Require(depth < kMaxDepth);
        const std::int32_t id = _in.Int();
        // The body is read before the entry is made, so nested objects enter the table ahead of
        // the one that holds them. An id that is already taken fails the stream.
        Require(_objects.emplace(id, ReadBody(type, id, depth)).second);
        return {id};
    }

    Object ReadBody(RecordType type, std::int32_t id, int depth) {
        switch (type) {
            case RecordType::string: return {.kind = Object::Kind::string, .text = _in.Text()};
            case RecordType::classWithId: {
                // This second id names an object whose layout is used again, so that object's
                // class record must have come earlier.
                const auto known = _layouts.find(_in.Int());
                Require(known != _layouts.end());
                return ReadInstance(known->second, depth);
            }
            case RecordType::systemClassWithMembersAndTypes:
            case RecordType::classWithMembersAndTypes:
                // The layout is filed under the object's id before its members are read, so a
                // nested object of the same class can already refer to it.
                return ReadInstance(_layouts[id] = ReadLayout(type == RecordType::classWithMembersAndTypes), depth);
            case RecordType::objectArray:
            case RecordType::stringArray: return ReadElements(_in.Count(), Primitive::none, depth);
            case RecordType::primitiveArray: {
                // The count is read in a statement of its own because the order in which arguments
                // are evaluated is not fixed, and it stands before the type byte.
                const std::size_t count = _in.Count();
                return ReadElements(count, _in.Byte<Primitive>(), depth);
            }
            case RecordType::array: return ReadGeneralArray(depth);
            default: throw Malformed();
        }
    }

    std::shared_ptr<const Layout> ReadLayout(bool hasLibrary) {
        auto layout = std::make_shared<Layout>();
        layout->className = _in.Text();
        const std::size_t count = _in.Count();
        while (layout->names.size() < count) layout->names.push_back(_in.Text());
        // All the type bytes come first and the details follow in the same order. Taking the bytes
        // as one block leaves the input at the first detail when the loop starts.
        for (char type : _in.Take(count)) layout->types.push_back(ReadTypeDetails(static_cast<MemberType>(type)));
        if (hasLibrary) layout->libraryId = _in.Int();
        return layout;
    }

    // Only a primitive's type is kept. The other details must still be consumed, or every later
    // read would start at the wrong byte.
    Primitive ReadTypeDetails(MemberType type) {
        switch (type) {
            case MemberType::primitive: return _in.Byte<Primitive>();
            case MemberType::primitiveArray: _in.Byte(); break;
            case MemberType::systemClass: _in.Text(); break;
            case MemberType::userClass:
                _in.Text();
                _in.Int();
                break;
            case MemberType::string:
            case MemberType::object:
            case MemberType::objectArray:
            case MemberType::stringArray: break;
            default: throw Malformed();
        }
        return Primitive::none;
    }

    Object ReadInstance(std::shared_ptr<const Layout> layout, int depth) {
        Object object{.kind = Object::Kind::instance, .layout = std::move(layout)};
        const std::vector<Primitive>& types = object.layout->types;
        Spend(types.size());
        // The next type is found by the number of slots filled, not by a loop counter, since one
        // run of nulls can fill several members. A run of zero adds nothing but uses up input, so
        // the loop still ends.
        while (object.slots.size() < types.size()) {
            ReadSlots(object.slots, types.size(), types[object.slots.size()], depth);
        }
        return object;
    }

    // Arrays of any rank are flattened into one list of slots; the lengths serve only to find how
    // many there are.
    Object ReadGeneralArray(int depth) {
        constexpr std::uint8_t kFirstShapeWithLowerBounds = 3;
        const std::uint8_t shape = _in.Byte();
        const std::size_t rank = _in.Count();
        std::size_t count = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            const std::size_t length = _in.Count();
            // Dividing keeps the product within the budget without overflow. With a budget of 800
            // and lengths 20 and 50, the second test is 20 <= 800 / 50 = 16 and fails. A length of
            // zero makes the whole count zero.
            Require(length == 0 || count <= _budget / length);
            count *= length;
        }
        if (shape >= kFirstShapeWithLowerBounds) _in.Take(rank * sizeof(std::int32_t));
        return ReadElements(count, ReadTypeDetails(_in.Byte<MemberType>()), depth);
    }

    Object ReadElements(std::size_t count, Primitive type, int depth) {
        // Paid before any slot is made, because a few bytes can announce a very long run of nulls.
        Spend(count);
        Object array{.kind = Object::Kind::array};
        while (array.slots.size() < count) ReadSlots(array.slots, count, type, depth);
        return array;
    }

    /// Appends the next value to `slots`, or a run of nulls that must end within `total` slots.
    void ReadSlots(std::vector<Slot>& slots, std::size_t total, Primitive primitive, int depth) {
        // A declared primitive has no record byte in front of it, so the type must come from the
        // layout or the array's header.
        if (primitive != Primitive::none) return slots.push_back(ReadPrimitive(primitive));
        switch (const RecordType type = NextRecord()) {
            case RecordType::typedPrimitive: return slots.push_back(ReadPrimitive(_in.Byte<Primitive>()));
            case RecordType::reference: return slots.push_back(Reference{_in.Int()});
            case RecordType::null: return slots.push_back(Null());
            case RecordType::shortNullRun:
            case RecordType::longNullRun: {
                const std::size_t run = type == RecordType::shortNullRun ? _in.Byte<std::size_t>() : _in.Count();
                // Callers come here only while `slots` is shorter than `total`, so the subtraction
                // cannot wrap. With 7 of 10 filled, a run may be 3 at most.
                Require(run <= total - slots.size());
                return slots.resize(slots.size() + run, Null());
            }
            // An object written in place goes into the table and leaves just its reference, so
            // `ToValue` treats it like one stored elsewhere.
            default: return slots.push_back(ReadObject(type, depth + 1));
        }
    }

    Slot ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::boolean: return _in.Byte() != 0;
            case Primitive::int32: return _in.Int();
            // The leading one bits of the first byte tell the length: 0xe2 has three, so two more
            // bytes follow. A plain ASCII byte has none, and `max` makes that zero more.
            case Primitive::character: _in.Take(std::max(std::countl_one(_in.Byte()), 1) - 1); break;  // UTF-8
            case Primitive::decimal: _in.Text(); break;
            case Primitive::byte:
            case Primitive::signedByte: _in.Take(1); break;
            case Primitive::int16:
            case Primitive::uint16: _in.Take(2); break;
            case Primitive::float32:
            case Primitive::uint32: _in.Take(4); break;
            case Primitive::float64:
            case Primitive::int64:
            case Primitive::uint64:
            case Primitive::timeSpan:
            case Primitive::dateTime: _in.Take(8); break;
            default: throw Malformed();
        }
        return Skipped();
    }

    // Yields a number, a flag or a list of strings. A lone string or a nested instance gives
    // nothing, and so does an array with any element that is neither string nor null. An empty
    // array gives an empty list whatever its element type.
    std::optional<BinaryRecord::Value> ToValue(const Slot& slot) {
        if (const auto* number = std::get_if<std::int32_t>(&slot)) return *number;
        if (const auto* flag = std::get_if<bool>(&slot)) return *flag;
        const Object* array = Target(slot);
        if (!array || array->kind != Object::Kind::array) return std::nullopt;

        // Several members may refer to one array, and many elements to one string. Each use makes
        // a new copy, so copies are paid for here as well as slots during parsing.
        Spend(array->slots.size());
        std::vector<std::string> strings;
        for (const Slot& element : array->slots) {
            const Object* string = Target(element);
            const bool isString = string ? string->kind == Object::Kind::string : std::holds_alternative<Null>(element);
            if (!isString) return std::nullopt;
            const std::string_view text = string ? string->text : std::string_view();
            Spend(text.size());
            strings.emplace_back(text);
        }
        return strings;
    }

    // Null means that the slot is no reference. A reference to an id that is not in the table
    // fails the whole stream.
    const Object* Target(const Slot& slot) const {
        const auto* reference = std::get_if<Reference>(&slot);
        return reference ? &Find(reference->id) : nullptr;
    }

    const Object& Find(std::int32_t id) const {
        const auto found = _objects.find(id);
        Require(found != _objects.end());
        return found->second;
    }

    void Spend(std::size_t amount) {
        // Tested before subtracting, since the unsigned budget would wrap round to a huge value.
        Require(amount <= _budget);
        _budget -= amount;
    }

    Input _in;
    std::size_t _budget;  ///< Slots and bytes of text that may still be made.
    std::map<std::int32_t, std::string_view> _libraries;
    // Keyed by the id of the object whose record brought the layout, not by a class id.
    std::map<std::int32_t, std::shared_ptr<const Layout>> _layouts;
    std::map<std::int32_t, Object> _objects;
};

}  // namespace

// Other exceptions, such as `std::bad_alloc`, pass through to the caller.
std::optional<BinaryRecord> ReadBinaryRecord(std::string_view bytes) {
    try {
        return Reader(bytes).Read();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace Kestrune
