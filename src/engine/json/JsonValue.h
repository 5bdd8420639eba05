#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// Text that is not JSON, or a value that does not fit its field. The message never quotes the document.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Looks at one value of a document, which must outlive it. Asking for the wrong type throws JsonError.
class JsonReader {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;

    /// The number of elements or members.
    size_t Size() const;
    std::optional<JsonReader> Find(std::string_view key) const;
    void ForEachElement(const std::function<void(JsonReader)>& visit) const;
    void ForEachMember(const std::function<void(const std::string& key, JsonReader)>& visit) const;

    /// How many arrays and objects enclose the value.
    int Depth() const { return _depth; }
    const char* TypeName() const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    friend class JsonValue;
    friend class JsonWriter;
    JsonReader(const nlohmann::ordered_json& node, std::string_view key, int depth)
        : _node(&node), _key(key), _depth(depth) {}

    const nlohmann::ordered_json* _node;
    std::string_view _key;
    int _depth;
};

/// Fills one value of a document. A child's writer is good until the next child is added.
class JsonWriter {
public:
    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Number(double value);
    void Number(float value);
    void String(std::string_view value);
    void Copy(JsonReader value);

    void BeginArray();
    JsonWriter AddElement();
    void BeginObject();
    JsonWriter AddMember(std::string_view key);

    /// Whether records leave out members that are zero, false or absent.
    bool OmitsDefaults() const { return _omitDefaults; }

private:
    friend class JsonValue;
    JsonWriter(nlohmann::ordered_json& node, bool omitDefaults) : _node(&node), _omitDefaults(omitDefaults) {}

    nlohmann::ordered_json* _node;
    bool _omitDefaults;
};

/// A document of any shape, null at first. Members keep their order.
class JsonValue {
public:
    static constexpr int kMaxDepth = 64;
    /// Members are found by a linear search, so a huge object would take minutes to parse.
    static constexpr int kMaxMembers = 1024;

    JsonValue();
    JsonValue(const JsonValue& other);
    JsonValue& operator=(const JsonValue& other);
    ~JsonValue();

    /// Skips a byte-order mark. Throws JsonError.
    static JsonValue Parse(std::string_view text);
    /// Compact text.
    std::string ToString() const;

    JsonReader Reader() const { return {*_root, {}, 0}; }
    JsonWriter Writer(bool omitDefaults = false) { return {*_root, omitDefaults}; }

private:
    std::unique_ptr<nlohmann::ordered_json> _root;
};
