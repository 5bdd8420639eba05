/*
 * Checks the mapping between JSON text and C++ records, in both directions and for bad input. The
 * two records describe themselves through a static Fields function that hands each key and member
 * to a visitor, and FromJson and ToJson work from that. Basket has a member of each kind that the
 * tests need: numbers, an enum, an optional, containers and free-form values.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

enum class Side { Left, Right };
// Names stand in the order of the enumerators, so that position 1 is Right. Input may give the
// name or the number, as the tests below do with "Right" and 1.
constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }

struct Item {
    std::string Name = "none";
    float Price = 0;

    static void Fields(auto& self, auto& field) {
        field("name", self.Name);
        field("price", self.Price);
    }
};

struct Basket : Item {
    int Count = 3;
    Side Hand = Side::Left;
    std::optional<std::string> Note;
    std::vector<Item> Items;
    // Not empty by default, so a test can tell a kept default from a cleared set.
    std::set<int> Tags{7};
    std::map<std::string, JsonValue> Extras;

    static void Fields(auto& self, auto& field) {
        // The base's keys come first, which fixes their place at the front of the written text.
        Item::Fields(self, field);
        field("n", self.Count);
        field("hand", self.Hand);
        field("note", self.Note);
        field("items", self.Items);
        field("tags", self.Tags);
        field("extras", self.Extras);
    }
};

TEST(Json, ARecordReadsAndWritesTheSameText) {
    const std::string text = R"({"name":"é\"","price":4.99,"n":-2,"hand":"Right","note":null,)"
                             R"("items":[{"name":"a","price":1.5}],"tags":[1,2],"extras":{"any":[true,{"b":1}]}})";
    // The byte order mark in front is skipped on reading and not written back.
    EXPECT_EQ(ToJson(FromJson<Basket>("\xEF\xBB\xBF" + text)), text);
}

TEST(Json, MissingAndNullMembersKeepTheirDefaults) {
    // Null keeps the default of a string or a set, but for a plain number it is an error, as the
    // list of bad documents shows.
    const auto basket = FromJson<Basket>(R"({"name":null,"tags":null,"hand":1,"unknown":{}})");
    EXPECT_EQ(basket.Name, "none");
    EXPECT_EQ(basket.Count, 3);
    EXPECT_EQ(basket.Tags, std::set{7});
    EXPECT_EQ(basket.Hand, Side::Right);
    EXPECT_FALSE(FromJson<std::optional<Basket>>("null"));
}

TEST(Json, DefaultsCanBeLeftOutAndObjectsKeepTheirOrder) {
    // What is left out is the type's own zero: price 0, hand Left and the empty note. The count
    // stays although 3 is its default, and so do empty containers.
    EXPECT_EQ(ToJsonValue(Basket(), true).ToString(), R"({"name":"none","n":3,"items":[],"tags":[7],"extras":{}})");
    // Setting "z" again replaces its value but keeps its first place.
    EXPECT_EQ(ToJson(JsonObject().Set("z", 1).Set("a", "text").Set("z", false)), R"({"z":false,"a":"text"})");
}

TEST(Json, BadDocumentsAreRefused) {
    std::string wide = "{";
    // The bound is inclusive, so this loop alone already makes one member too many.
    for (int i = 0; i <= JsonValue::kMaxMembers; ++i) wide += "\"k" + std::to_string(i) + "\":0,";
    const std::vector<std::string> documents = {
        "",
        "{",
        "[]",
        "{} {}",
        "{\"name\":\"\xFF\"}",
        wide + "\"n\":1}",
        R"({"n":"3"})",
        R"({"n":2.5})",
        R"({"n":null})",
        R"({"n":3000000000})",
        R"({"n":18446744073709551615})",
        R"({"price":1e300})",
        R"({"price":1e999})",
        R"({"hand":"Up"})",
        R"({"items":{}})",
        "{\"unknown\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : documents) EXPECT_THROW(FromJson<Basket>(text), JsonError) << text.substr(0, 40);
}

TEST(Json, AnErrorNamesTheKeyButNeverQuotesTheText) {
    for (const auto& [text, message] :
         {std::pair{R"({"n":"secret"})", R"("n" should be a whole number (found string))"},
          std::pair{R"({"n":"secret)", "Malformed JSON at byte 13"}}) {
        try {
            FromJson<Basket>(text);
            // Without this, a text that parsed without an error would pass the test.
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
