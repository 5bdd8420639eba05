/*
 * Pins down SecureValue as a shared wrapper: copies see each other's SetValue, assignment gives a
 * wrapper a value of its own, and null is distinct in JSON though it compares as the default.
 */
#include "engine/json/Json.h"
#include "framework/SecureValue.h"
#include "support/EngineTest.h"

namespace {

using SecureValueTest = EngineTest;
using Count = SecureValue<int64_t>;
using Name = SecureValue<std::string>;

TEST_F(SecureValueTest, CopiesShareAValueUntilOneIsAssigned) {
    Count member = 1;
    const Count other = member;
    member.SetValue(2);
    EXPECT_EQ(other.Value(), 2);
    // The sum is a new value, so assigning it parts member from other, which keeps the 2.
    member = member + 3;
    EXPECT_EQ(member.Value(), 5);
    EXPECT_EQ(other.Value(), 2);
}

TEST_F(SecureValueTest, ValuesCompareByTextAndANullWrapperIsItsDefault) {
    EXPECT_TRUE(Name("a") == "a" && "b" != Name("a") && Count(3) == 3);
    EXPECT_TRUE(Name() == Name("null") && Name::Null() == Name() && Name() != "");
    EXPECT_TRUE(Count::Null() == 0);
    EXPECT_EQ(Count::Null().ToString(), "0");
    // Name() and Name("null") are equal as text, yet only the second is written as a string.
    EXPECT_EQ(ToJson(std::vector{Name(), Name("null"), Name::Null()}), R"([null,"null",null])");
    EXPECT_EQ(ToJson(std::vector{Count(20), Count(), Count::Null()}), "[20,0,null]");
}

TEST_F(SecureValueTest, AValueThatCannotBeReadIsLoggedAndTheDocumentGoesOn) {
    // An object with one member of whatever name is unwrapped, so {"any":21} gives 21, and a JSON
    // null gives the default 0. The fraction, the string, the empty object and the object with two
    // members each become a null wrapper.
    const auto read = FromJson<std::vector<Count>>(R"([20, {"any":21}, null, 20.5, "7", {}, {"a":1,"b":2}, 22])");
    EXPECT_EQ(ToJson(read), "[20,21,0,null,null,null,null,22]");
    EXPECT_EQ(Log.size(), 8u) << "the error and the depth, for each of four";
    EXPECT_EQ(TakeLogged("at depth 1 should have found a property name"), 1);
    EXPECT_EQ(TakeLogged("at depth 2 should have found an object end"), 1);
    EXPECT_TRUE(FromJson<Name>("5").IsNull());
}

}  // namespace
