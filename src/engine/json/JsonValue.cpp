/*
 * Wraps an ordered nlohmann JSON tree in readers and writers that point at its nodes. `Parse`
 * sends a text through `LimitChecker` before it builds the tree. Readers check a node's type
 * before giving out its value, while writers overwrite a node or add children to it. Bad syntax,
 * broken limits and wrong types are thrown as `JsonError`.
 */
#include "engine/json/JsonValue.h"

#include <charconv>
#include <limits>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

/// Walks a text before it is built into a tree, so that a hostile one costs neither stack nor time.
class LimitChecker final : public nlohmann::json_sax<Json> {
public:
    // Returning true tells the parser to go on; single values count towards no limit.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }

    bool key(string_t&) override {
        // The last count is that of the innermost open object, which `start_object` has pushed. A
        // repeated key counts each time.
        if (++_memberCounts.back() > JsonValue::kMaxMembers) throw JsonError("JSON object has too many members");
        return true;
    }

    // The library's own message quotes the text, which may be a secret.
    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        throw JsonError(fmt::format("Malformed JSON at byte {}", position));
    }

private:
    bool Enter() {
        // Tested before the push, so exactly `kMaxDepth` objects and arrays may be open at once.
        if (std::ssize(_memberCounts) == JsonValue::kMaxDepth) throw JsonError("JSON is nested too deeply");
        _memberCounts.push_back(0);
        return true;
    }

    bool Leave() {
        _memberCounts.pop_back();
        return true;
    }

    // One entry for each open object or array, so its size is the depth. An array's entry stays at
    // zero.
    std::vector<int> _memberCounts;
};

}  // namespace

bool JsonReader::IsNull() const { return _node->is_null(); }
bool JsonReader::IsBool() const { return _node->is_boolean(); }
bool JsonReader::IsNumber() const { return _node->is_number(); }
bool JsonReader::IsString() const { return _node->is_string(); }
bool JsonReader::IsArray() const { return _node->is_array(); }
bool JsonReader::IsObject() const { return _node->is_object(); }

bool JsonReader::IsInteger() const {
    // Unsigned numbers reach beyond `int64_t`: 9223372036854775807 passes, but one more is
    // refused, where `AsInteger` would otherwise wrap it to a negative. A 3.0 is a float and no
    // integer either.
    if (_node->is_number_unsigned()) return _node->get<uint64_t>() <= std::numeric_limits<int64_t>::max();
    return _node->is_number_integer();
}

bool JsonReader::AsBool() const {
    if (!IsBool()) FailExpecting("true or false");
    return _node->get<bool>();
}

int64_t JsonReader::AsInteger() const {
    if (!IsInteger()) FailExpecting("a whole number");
    return _node->get<int64_t>();
}

double JsonReader::AsNumber() const {
    if (!IsNumber()) FailExpecting("a number");
    return _node->get<double>();
}

// The reference points into the tree, so it lasts only while the node is there and unchanged.
const std::string& JsonReader::AsString() const {
    if (!IsString()) FailExpecting("a string");
    return _node->get_ref<const std::string&>();
}

size_t JsonReader::Size() const { return _node->size(); }

// A member that holds null still yields a reader, which tells it from a missing one.
std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    if (!IsObject()) FailExpecting("an object");
    for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
        if (name == key) return JsonReader(value, name, _depth + 1);
    }
    return std::nullopt;
}

void JsonReader::ForEachElement(const std::function<void(JsonReader)>& visit) const {
    if (!IsArray()) FailExpecting("an array");
    // Elements carry the array's key, so that an error within the list "ids" still names "ids".
    for (const Json& element : *_node) visit({element, _key, _depth + 1});
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, JsonReader)>& visit) const {
    if (!IsObject()) FailExpecting("an object");
    for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) visit(name, {value, name, _depth + 1});
}

const char* JsonReader::TypeName() const { return _node->type_name(); }

// A text under "value" where a number was wanted gives: "value" should be a number (found string).
void JsonReader::FailExpecting(std::string_view expected) const {
    const std::string where = _key.empty() ? "The document" : fmt::format("\"{}\"", _key);
    throw JsonError(fmt::format("{} should be {} (found {})", where, expected, TypeName()));
}

void JsonWriter::Null() { *_node = nullptr; }
void JsonWriter::Bool(bool value) { *_node = value; }
void JsonWriter::Integer(int64_t value) { *_node = value; }
void JsonWriter::Number(double value) { *_node = value; }
void JsonWriter::String(std::string_view value) { *_node = value; }
void JsonWriter::Copy(JsonReader value) { *_node = *value._node; }
void JsonWriter::BeginArray() { *_node = Json::array(); }
void JsonWriter::BeginObject() { *_node = Json::object(); }
// Finish with one child before adding the next: siblings lie in a vector, which may move them as
// it grows.
JsonWriter JsonWriter::AddElement() { return {_node->emplace_back(), _omitDefaults}; }
// A key that is already there gives back its member, so a second value replaces the first in the
// same place.
JsonWriter JsonWriter::AddMember(std::string_view key) { return {(*_node)[std::string(key)], _omitDefaults}; }

void JsonWriter::Number(float value) {
    // Widened through its shortest text, so that 4.99f is written as 4.99.
    const std::string text = fmt::format("{}", value);
    // `from_chars` leaves this untouched when it fails, so plain widening is the fallback. For
    // 4.99f that would be about 4.98999977.
    double widened = value;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    Number(widened);
}

JsonValue::JsonValue() : _root(std::make_unique<Json>()) {}
// Copies the whole tree, so that two values never share nodes.
JsonValue::JsonValue(const JsonValue& other) : _root(std::make_unique<Json>(*other._root)) {}
JsonValue::~JsonValue() = default;

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) *_root = *other._root;
    return *this;
}

JsonValue JsonValue::Parse(std::string_view text) {
    LimitChecker checker;
    // The result needs no test, as the checker's callbacks either return true or throw.
    Json::sax_parse(text, &checker);
    JsonValue value;
    *value._root = Json::parse(text);
    return value;
}

std::string JsonValue::ToString() const {
    constexpr int kCompact = -1;
    // Text that is not valid UTF-8 gets replacement characters, where the library's default would
    // throw. Other non-ASCII text is written unescaped.
    return _root->dump(kCompact, ' ', false, Json::error_handler_t::replace);
}
