#pragma once

#include <tuple>

#include "engine/json/Json.h"
#include "engine/text/Strings.h"

/// The payment layer's records to JSON and back. Their keys are their field names.
namespace JsonHelper {

template <class T>
std::string ToJson(const T& record) {
    return ::ToJson(record);
}

/// Throws JsonError.
template <class T>
T ToObject(std::string_view jsons) {
    return FromJson<T>(jsons);
}

/// Hands each member to `field` with the next of the comma-separated names.
template <class... Members>
void VisitMembers(std::string_view names, const std::tuple<Members&...>& members, auto& field) {
    const auto keys = Strings::SplitAtAny(names, ", ", Strings::Empty::Drop);
    auto key = keys.begin();
    std::apply([&](auto&... member) { (field(*key++, member), ...); }, members);
}

}  // namespace JsonHelper

/// Lists a record's fields, each under its own name.
#define JSON_FIELDS(...)                                   \
    auto Members() { return std::tie(__VA_ARGS__); }       \
    auto Members() const { return std::tie(__VA_ARGS__); } \
    static void Fields(auto& self, auto& field) { JsonHelper::VisitMembers(#__VA_ARGS__, self.Members(), field); }

/// The fields of a reply: those of its base, then `data`. Its `ToJson` writes them all.
#define JSON_REPLY_FIELDS(Base)                                      \
    std::string ToJson() const { return JsonHelper::ToJson(*this); } \
    static void Fields(auto& self, auto& field) {                    \
        Base::Fields(self, field);                                   \
        field("data", self.data);                                    \
    }
