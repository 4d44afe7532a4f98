/*
 * Turns a stream of small decisions into a filled Response, and an existing Response back into
 * such a stream. BuildResponse picks the payload, then Builder walks its descriptor field by field
 * and asks a Choices object for the values: InputChoices answers from bytes, RecordedChoices takes
 * the suggested answer and stores the bytes that read back as it. EncodeResponse runs Encoder over
 * the same walk, with a message's own values as the suggestions. The bytes carry no markers, so
 * both walks must ask the same questions, with the same bounds, in the same order.
 */
#include "fuzz/ResponseBuilder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

namespace fuzz {

// Takes one byte for n up to 256 and two, low byte first, above that; a single possible answer
// costs no byte. The remainder folds the value into range, so with n = 3 a byte of 5 answers 2.
// RecordedChoices::Pick must keep the same byte counts.
uint32_t InputChoices::Pick(uint32_t n, uint32_t /*usual*/) {
    if (n <= 1) return 0;
    uint32_t value = Next();
    if (n > 256) value |= static_cast<uint32_t>(Next()) << 8;
    return value % n;
}

uint64_t InputChoices::Bits(uint64_t /*usual*/) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(Next()) << (8 * i);
    return value;
}

std::string InputChoices::Bytes(size_t max, std::string_view /*usual*/) {
    size_t length = Next();
    length |= static_cast<size_t>(Next()) << 8;
    // Folds the length into 0..max first, then clips it to what is left of the input. With max =
    // 64 a stored 64 stays 64 and 65 becomes 0. Next() never moves _at past the end, so the
    // subtraction below cannot wrap.
    length %= max + 1;
    length = std::min(length, _input.size() - _at);
    std::string bytes(reinterpret_cast<const char*>(_input.data() + _at), length);
    _at += length;
    return bytes;
}

uint32_t RecordedChoices::Pick(uint32_t n, uint32_t usual) {
    if (n <= 1) return 0;
    // Brings the suggestion below n, so the remainder taken when the byte is read back leaves it
    // unchanged.
    usual %= n;
    _recorded.push_back(static_cast<uint8_t>(usual));
    if (n > 256) _recorded.push_back(static_cast<uint8_t>(usual >> 8));
    return usual;
}

uint64_t RecordedChoices::Bits(uint64_t usual) {
    for (int i = 0; i < 8; ++i) _recorded.push_back(static_cast<uint8_t>(usual >> (8 * i)));
    return usual;
}

std::string RecordedChoices::Bytes(size_t max, std::string_view usual) {
    // Cut before the length is written, so the stored length never exceeds max and reads back as
    // itself; max must fit the two length bytes.
    usual = usual.substr(0, max);
    _recorded.push_back(static_cast<uint8_t>(usual.size()));
    _recorded.push_back(static_cast<uint8_t>(usual.size() >> 8));
    _recorded.insert(_recorded.end(), usual.begin(), usual.end());
    return std::string(usual);
}

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using namespace std::string_view_literals;

// clang-format off

// Integers at the edges of every width the schema uses; narrower fields keep the low bits.
constexpr uint64_t kEdgeIntegers[] = {
    0, 1, ~0ull, 1ull << 63, (1ull << 63) - 1, 0xFFFFFFFF80000000ull, 0x7FFFFFFF, 0xFFFFFFFF, 0x80000000,
    0xFFFFFFFF7FFFFFFFull, (1ull << 53) + 1, 1000000000000ull,
};

using Limits = std::numeric_limits<double>;
constexpr double kEdgeReals[] = {
    0.0, -0.0, 1.0, -1.0, 0.5, 2147483648.0, -2147483649.0, 9.3e18, -9.3e18, 1e300,
    Limits::quiet_NaN(), -Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(),
    Limits::max(), Limits::lowest(), Limits::min(), Limits::denorm_min(),
};

// Texts that formatters, number and colour parsers, path builders and text layout trip over; all valid UTF-8.
constexpr std::string_view kHostileTexts[] = {
    "%s%s%s%n", "{}{0}{:>99999}", "\0a\0"sv, " ", "\t\r\n", "-1", "0", "2147483648", "-9223372036854775809",
    "18446744073709551616", "1e309", "NaN", "0x7fffffff", "\u202Eevil", "e\u0301\u0301\u0301",
    "\U0001F600\u200D\U0001F469", "../../..", "<color=red>", "a,b;c|d:e", "\uFEFF", "\u00A0",
    "fff", "FfF0", "00ff7f", "DEADBEEF", "12345", "#00ff7f",
};

// clang-format on

// What an input byte past ASCII stands for, so every text from the input is valid UTF-8 as the wire requires.
constexpr std::string_view kWideCharacters[] = {"\u00E9", "\u30A2", "\U0001F600", "\u202E",
                                                "\u0301", "\uFFFD", "\u00A0",     "\u4E2D"};

// A list of this many plain values fits the default budget of 4096, while records with several
// fields use it up sooner.
constexpr size_t kHugeCount = 1000;
constexpr size_t kHugeText = 16 * 1024;

// Works byte by byte and does not decode: a two-byte character in the input becomes two table
// characters. Byte 0xE9 is 233, and 233 % 8 = 1 picks the second entry. The result can be up to
// four times as long as the input.
std::string Utf8(std::string_view raw) {
    std::string text;
    for (char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += kWideCharacters[byte % std::size(kWideCharacters)];
        }
    }
    return text;
}

// A double as a float without the undefined conversion of a finite value past the float range.
float ToFloat(double value) {
    // Infinities and NaN skip the clamp because a float can hold them; a finite 1e300 becomes the
    // largest float.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(value);
}

// Fills one message tree. The two budgets are counted across the whole tree, not per record, so an
// early long list leaves less for the fields after it. Once an InputChoices runs dry its zero
// answers mean empty lists, no oneof member, zero numbers and empty texts, but singular records
// are still created down to the depth limit.
class Builder {
public:
    Builder(Choices& choices, const BuildLimits& limits) : _choices(choices), _limits(limits) {}

    void Fill(Message& message, int depth) {
        const auto* type = message.GetDescriptor();
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor* field = type->field(i);
            // The synthetic oneof behind a proto3 optional field is not reported here, so such a
            // field takes the plain path below.
            if (const auto* oneof = field->real_containing_oneof()) {
                // Decided once, at its first member: no member, or one of them.
                if (oneof->field(0) != field) continue;
                // Answer 0 means no member, so the members are shifted by one: answer 2 sets
                // oneof->field(1).
                const uint32_t member = _choices.Pick(static_cast<uint32_t>(oneof->field_count()) + 1, 1);
                if (member > 0) Put(message, oneof->field(static_cast<int>(member) - 1), depth);
            } else if (field->is_repeated()) {
                // The count is only a wish: the first refused Put ends the list, which is what
                // stops a claim of 1000 elements.
                for (size_t n = Count(); n > 0 && Put(message, field, depth); --n) {
                }
            } else {
                // A refusal is ignored here. The walk goes on, still asking about later oneofs and
                // lists, and fields past the budget keep their defaults. Encoder::Fill does the
                // same.
                Put(message, field, depth);
            }
        }
    }

private:
    // Sets the field, or adds one element to it; false once the budget or the depth is spent.
    bool Put(Message& message, const FieldDescriptor* field, int depth) {
        if (_values >= _limits.maxValues) return false;
        // Counted before the type is looked at, so a record that is then left out or refused for
        // its depth still uses one value. Encoder::Put counts at the same point, which makes both
        // run out at the same field.
        ++_values;
        const auto* reflection = message.GetReflection();
        const bool repeated = field->is_repeated();
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: {
                // Going through uint32_t keeps the low 32 bits: 0xFFFFFFFF7FFFFFFF becomes
                // 2147483647.
                const auto value = static_cast<int32_t>(static_cast<uint32_t>(Integer()));
                repeated ? reflection->AddInt32(&message, field, value)
                         : reflection->SetInt32(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_INT64: {
                const auto value = static_cast<int64_t>(Integer());
                repeated ? reflection->AddInt64(&message, field, value)
                         : reflection->SetInt64(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_UINT32: {
                const auto value = static_cast<uint32_t>(Integer());
                repeated ? reflection->AddUInt32(&message, field, value)
                         : reflection->SetUInt32(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_UINT64: {
                const uint64_t value = Integer();
                repeated ? reflection->AddUInt64(&message, field, value)
                         : reflection->SetUInt64(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_DOUBLE: {
                const double value = Real(false);
                repeated ? reflection->AddDouble(&message, field, value)
                         : reflection->SetDouble(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_FLOAT: {
                const float value = ToFloat(Real(true));
                repeated ? reflection->AddFloat(&message, field, value)
                         : reflection->SetFloat(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_BOOL: {
                const bool value = _choices.Pick(2, 1) == 1;
                repeated ? reflection->AddBool(&message, field, value)
                         : reflection->SetBool(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_ENUM: {
                const int value = EnumNumber(field);
                repeated ? reflection->AddEnumValue(&message, field, value)
                         : reflection->SetEnumValue(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_STRING: {
                std::string value = Text(field);
                repeated ? reflection->AddString(&message, field, std::move(value))
                         : reflection->SetString(&message, field, std::move(value));
                break;
            }
            case FieldDescriptor::CPPTYPE_MESSAGE: {
                // The payload is depth 0, so with the default limit records exist down to depth 6
                // and those hold no further records. This also ends the recursion for a type that
                // contains itself. For a list, the refusal stops it before an element is added.
                if (depth >= _limits.maxDepth) return false;
                // A quarter of the records the server could send are left out.
                if (!repeated && _choices.Pick(4, 0) == 3) break;
                // MutableMessage makes the record present even if nothing in it is set to a
                // non-default value. List elements come here without the question above, because
                // their number was already decided by Count.
                Fill(repeated ? *reflection->AddMessage(&message, field)
                              : *reflection->MutableMessage(&message, field),
                     depth + 1);
                break;
            }
        }
        return true;
    }

    // Chooses a size class first, then a size within it: none, one, 2 to 8, 0 to 255, or the huge
    // count. Encoder::Count relies on these case numbers and ranges.
    size_t Count() {
        switch (_choices.Pick(5, 1)) {
            case 0:
                return 0;
            case 1:
                return 1;
            case 2:
                return 2 + _choices.Pick(7, 0);
            case 3:
                return _choices.Pick(256, 0);
            default:
                return kHugeCount;  // cut short by the budget
        }
    }

    // Three forms: a small number up to 255, an edge value, or 64 raw bits. The raw form can
    // express any value, so Encoder::Integer uses it throughout.
    uint64_t Integer() {
        switch (_choices.Pick(3, 0)) {
            case 0:
                return _choices.Pick(256, 1);
            case 1:
                return kEdgeIntegers[_choices.Pick(std::size(kEdgeIntegers), 0)];
            default:
                return _choices.Bits(1);
        }
    }

    double Real(bool single) {
        switch (_choices.Pick(3, 0)) {
            case 0:
                return _choices.Pick(256, 1);
            case 1:
                return kEdgeReals[_choices.Pick(std::size(kEdgeReals), 0)];
            default: {
                // Eight bytes are read for a float too, though only the low 32 bits are used;
                // Encoder writes the same width. Widening the float to double for the return loses
                // nothing, and ToFloat narrows it again.
                const uint64_t bits = _choices.Bits(0);
                return single ? std::bit_cast<float>(static_cast<uint32_t>(bits))
                              : std::bit_cast<double>(bits);
            }
        }
    }

    int32_t EnumNumber(const FieldDescriptor* field) {
        const auto* type = field->enum_type();
        // An open enum keeps numbers it does not name, as a newer server may send them.
        const bool open = type->file()->syntax() == FileDescriptor::SYNTAX_PROTO3;
        // A closed enum has one possible answer, which costs no byte and leads straight to the
        // named values.
        switch (_choices.Pick(open ? 3 : 1, 0)) {
            case 0: {
                const int count = type->value_count();
                // Picks by position in the enum, not by number. The suggested one is the second
                // value where there is one, since the first value of a proto3 enum is always zero.
                return type->value(static_cast<int>(_choices.Pick(count, count > 1 ? 1 : 0)))->number();
            }
            case 1:
                return static_cast<int32_t>(
                    static_cast<uint32_t>(kEdgeIntegers[_choices.Pick(std::size(kEdgeIntegers), 0)]));
            default:
                return static_cast<int32_t>(static_cast<uint32_t>(_choices.Bits(0)));
        }
    }

    std::string Text(const FieldDescriptor* field) {
        std::string text;
        switch (_choices.Pick(4, 0)) {
            case 0:
                // The suggestion is the field's own name, so a recorded text shows which field it
                // came from.
                text = Utf8(_choices.Bytes(64, field->name()));
                break;
            case 1:
                break;
            case 2:
                text = kHostileTexts[_choices.Pick(std::size(kHostileTexts), 0)];
                break;
            default: {
                text = Utf8(_choices.Bytes(8, "W"));
                // Doubling an empty text would never end, so it needs at least one character. "W"
                // doubles to exactly 16384 bytes; a three-byte start ends at 24576.
                if (text.empty()) text = "W";
                while (text.size() < kHugeText) text += text;
            }
        }
        // Past the budget a text is empty rather than cut, which could split a character.
        if (text.size() > _limits.maxTextBytes - _textBytes) return {};
        // Added only after the check, so _textBytes never passes the limit and the subtraction
        // above cannot wrap. With the default 65536, four texts of 16384 bytes use it up and later
        // non-empty ones come out empty. A dropped text costs nothing, so a shorter one may still
        // fit.
        _textBytes += text.size();
        return text;
    }

    // Both are borrowed and must outlive the Builder.
    Choices& _choices;
    const BuildLimits& _limits;
    size_t _values = 0;
    size_t _textBytes = 0;
};

// Builder's decisions, taken backwards: for each field in the builder's order, the choices that set it as
// `message` has it.
class Encoder {
public:
    explicit Encoder(RecordedChoices& choices) : _choices(choices) {}

    // Mirrors Builder::Fill branch for branch. A change to the order or to a Pick bound in one
    // must be made in the other, or recorded bytes decode to a different message.
    void Fill(const Message& message, int depth) {
        const auto* type = message.GetDescriptor();
        const auto* reflection = message.GetReflection();
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor* field = type->field(i);
            if (const auto* oneof = field->real_containing_oneof()) {
                if (oneof->field(0) != field) continue;
                const FieldDescriptor* set = reflection->GetOneofFieldDescriptor(message, oneof);
                // Member index plus one, with 0 for none set, matching how Builder reads it.
                _choices.Pick(static_cast<uint32_t>(oneof->field_count()) + 1,
                              set ? static_cast<uint32_t>(set->index_in_oneof()) + 1 : 0);
                if (set) Put(message, set, -1, depth);
            } else if (field->is_repeated()) {
                int count = reflection->FieldSize(message, field);
                // The longest explicit count Builder can read is 255, so a list of 300 loses its
                // last 45 elements and the result is marked inexact.
                if (count > 255) {
                    exact = false;
                    count = 255;
                }
                Count(static_cast<size_t>(count));
                for (int n = 0; n < count && Put(message, field, n, depth); ++n) {
                }
            } else {
                Put(message, field, -1, depth);
            }
        }
    }

    // Starts true and is only ever cleared. Encoding continues after a loss, so the choices still
    // describe a close message.
    bool exact = true;

private:
    // `at` is the element's index in a list, or -1 for a singular field.
    bool Put(const Message& message, const FieldDescriptor* field, int at, int depth) {
        // Uses the default limits, so the choices match a BuildResponse call that also runs with
        // the defaults.
        if (_values >= BuildLimits{}.maxValues) {
            exact = false;
            return false;
        }
        ++_values;
        const auto* r = message.GetReflection();
        const bool one = at < 0;
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                // The cast to uint32_t avoids sign extension: -1 is stored as 0xFFFFFFFF, and
                // Builder's narrowing turns it back into -1.
                Integer(static_cast<uint32_t>(one ? r->GetInt32(message, field)
                                                  : r->GetRepeatedInt32(message, field, at)));
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                Integer(static_cast<uint64_t>(one ? r->GetInt64(message, field)
                                                  : r->GetRepeatedInt64(message, field, at)));
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                Integer(one ? r->GetUInt32(message, field) : r->GetRepeatedUInt32(message, field, at));
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                Integer(one ? r->GetUInt64(message, field) : r->GetRepeatedUInt64(message, field, at));
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                // Form 2 is the raw bits, which keeps details that a small number cannot, such as
                // the sign of -0.0.
                _choices.Pick(3, 2);
                _choices.Bits(std::bit_cast<uint64_t>(one ? r->GetDouble(message, field)
                                                          : r->GetRepeatedDouble(message, field, at)));
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                _choices.Pick(3, 2);
                _choices.Bits(std::bit_cast<uint32_t>(one ? r->GetFloat(message, field)
                                                          : r->GetRepeatedFloat(message, field, at)));
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                _choices.Pick(
                    2, (one ? r->GetBool(message, field) : r->GetRepeatedBool(message, field, at)) ? 1 : 0);
                break;
            case FieldDescriptor::CPPTYPE_ENUM: {
                const int number =
                    one ? r->GetEnumValue(message, field) : r->GetRepeatedEnumValue(message, field, at);
                const auto* type = field->enum_type();
                const bool open = type->file()->syntax() == FileDescriptor::SYNTAX_PROTO3;
                if (const auto* named = type->FindValueByNumber(number)) {
                    _choices.Pick(open ? 3 : 1, 0);
                    // Stores the position in the enum rather than the number, because Builder
                    // looks the value up by position.
                    _choices.Pick(static_cast<uint32_t>(type->value_count()),
                                  static_cast<uint32_t>(named->index()));
                } else if (open) {
                    // An open enum's unnamed number goes as raw bits, of which Builder keeps the
                    // low 32.
                    _choices.Pick(3, 2);
                    _choices.Bits(static_cast<uint32_t>(number));
                } else {
                    // Builder gives a closed enum only named values, so the first one stands in
                    // for this number.
                    exact = false;
                    _choices.Pick(static_cast<uint32_t>(type->value_count()), 0);
                }
                break;
            }
            case FieldDescriptor::CPPTYPE_STRING: {
                const std::string text =
                    one ? r->GetString(message, field) : r->GetRepeatedString(message, field, at);
                if (text.empty()) {
                    _choices.Pick(4, 1);
                    break;
                }
                // Builder swaps each byte past ASCII for a table character, and Bytes cuts the
                // text at 64 bytes; either way the text would come back changed. It is still
                // written, as the nearest match.
                exact = exact && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
                            return static_cast<unsigned char>(c) < 0x80;
                        });
                _choices.Pick(4, 0);
                _choices.Bytes(64, text);
                break;
            }
            case FieldDescriptor::CPPTYPE_MESSAGE:
                if (depth >= BuildLimits{}.maxDepth) {
                    // At the depth limit an absent singular record loses nothing, while a present
                    // one or a list element does. Nothing is recorded, as Builder asks nothing
                    // here either.
                    exact = exact && !(one ? r->HasField(message, field) : true);
                    return false;
                }
                if (one) {
                    if (!r->HasField(message, field)) {
                        // 3 is the one answer of four that makes Builder leave the record out.
                        _choices.Pick(4, 3);
                        break;
                    }
                    _choices.Pick(4, 0);
                    Fill(r->GetMessage(message, field), depth + 1);
                } else {
                    // No presence answer is written for a list element, because Builder does not
                    // ask for one.
                    Fill(r->GetRepeatedMessage(message, field, at), depth + 1);
                }
                break;
        }
        return true;
    }

    // Builder::Count backwards: 0 and 1 as themselves, up to 8 as a small list, the rest as a long one.
    void Count(size_t n) {
        // For 0 and 1 the case number is the count itself.
        if (n <= 1) {
            _choices.Pick(5, static_cast<uint32_t>(n));
        } else if (n <= 8) {
            _choices.Pick(5, 2);
            // Stored less two, as Builder adds it back: 5 elements are recorded as 2, then 3.
            _choices.Pick(7, static_cast<uint32_t>(n - 2));
        } else {
            _choices.Pick(5, 3);
            // Relies on Fill having capped n at 255; 200 elements are recorded as 3, then 200.
            _choices.Pick(256, static_cast<uint32_t>(n));
        }
    }

    void Integer(uint64_t value) {
        _choices.Pick(3, 2);
        _choices.Bits(value);
    }

    RecordedChoices& _choices;
    size_t _values = 0;
};

}  // namespace

bool EncodeResponse(const Response& response, bool withWorld, RecordedChoices& choices) {
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    const FieldDescriptor* kind = response.GetReflection()->GetOneofFieldDescriptor(response, payload);
    // With no payload set there is nothing to encode, and `choices` is left untouched.
    if (!kind) return false;
    // Payload kind, world flag, then the payload's fields: the order in which BuildResponse asks.
    choices.Pick(static_cast<uint32_t>(payload->field_count()),
                 static_cast<uint32_t>(kind->index_in_oneof()));
    choices.Pick(2, withWorld ? 1 : 0);
    Encoder encoder(choices);
    encoder.Fill(response.GetReflection()->GetMessage(response, kind), 0);
    return encoder.exact;
}

BuiltResponse BuildResponse(Choices& choices, int usualKind, const BuildLimits& limits) {
    BuiltResponse built;
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    // usualKind matters only to a Choices that heeds suggestions; InputChoices ignores it.
    const auto* kind = payload->field(
        static_cast<int>(choices.Pick(payload->field_count(), static_cast<uint32_t>(usualKind))));
    built.withWorld = choices.Pick(2, 1) == 1;
    // MutableMessage selects the oneof member, so the response has a payload even when its fields
    // all stay at their defaults. The Builder is a temporary, so its budgets start afresh for each
    // response.
    Builder(choices, limits).Fill(*built.response.GetReflection()->MutableMessage(&built.response, kind), 0);
    return built;
}

}  // namespace fuzz
