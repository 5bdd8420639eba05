#pragma once

#include <array>
#include <string>
#include <string_view>

/// What can be told from a card's number alone.
namespace CreditCard {

/// Numbers that the schemes publish for testing.
inline constexpr std::array<std::string_view, 35> TestCardNums = {
    "4111111111111111", "4012888888881881", "4222222222222",       "4242424242424242", "4000056655665556",
    "4444333322221111", "4917610000000000", "4462030000000000",    "4484070000000000", "4911830000000",
    "5555555555554444", "5105105105105100", "5454545454545454",    "5200828282828210", "2223003122003222",
    "2223000048400011", "378282246310005",  "371449635398431",     "378734493671000",  "343434343434343",
    "6011111111111117", "6011000990139424", "6011000400000000",    "30569309025904",   "38520000023237",
    "36700102000000",   "36148900647913",   "3530111333300000",    "3566002020360505", "3528000700000000",
    "6200000000000005", "6759649826438453", "6799990100000000019", "5610591081018250", "5019717010103742",
};

/// False for a text with anything but digits.
bool IsLuhnValid(std::string_view cardNumber);
/// Empty for an unknown brand.
std::string_view GetBINName(std::string_view cardNumber);
/// -1 for an unknown brand.
int GetBINNameIdx(std::string_view cardNumber);
/// Scrambles a text against a passing glance. It is no cipher.
std::string Encrypt(std::string_view s);

}  // namespace CreditCard
