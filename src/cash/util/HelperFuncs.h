#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The payment layer's helpers for texts. Those for characters are in HelperChars.h, for the scene in HelperScene.h.
namespace HelperFuncs {

inline constexpr std::string_view DistinctIdTable = "0123456789abcdefghijklmnopqrstuvwxyz";
inline constexpr int hour_sec = 3600;
inline constexpr int day_sec = 86400;

// Ids.
int GetUserId();
/// "2026-1-5-<milliseconds>-<six random digits>-<user>".
std::string GenerateOrderId(int userId);
std::string CreateRandomIds(int count);

// The player and the device. A notification is only logged, and nothing reaches the clipboard.
void ShowNotification(std::string_view str);
inline void CopyToClipboard(std::string_view) {}
std::string GetFileStreamingAssetsPath(std::string_view filename);
std::string FixLocalPhotoPath(std::string_view path);

// Encodings. Decoding Base64 throws CryptoError; the Zip pair logs a failure and gives an empty text.
std::string StringToBase64String(std::string_view source);
std::string Base64StringToString(std::string_view str);
std::vector<int> Base64StringToInt32s(std::string_view str);
std::string ZipCompress(std::string_view param);
std::string ZipDecompress(std::string_view param);

// Money, without trailing zeros: 5, 4.9, 4.99.
/// Rounded up to the cent, once the noise beyond four decimals is cut.
std::string AutoDoubleCash(double cash);
/// With the fewest decimals that come within `minerror`.
std::string AutoDoubleCash(double cash, double minerror);
/// Rounded to the nearest cent.
std::string AutoDoubleCash45(double cash);
std::string AutoDoubleCashOld(double cash);
/// Whole dollars alone, and both decimals otherwise.
std::string AutoDoubleCashEx(double cash);
double DoubleCashUp(double cash);
/// Dollars for the first type, counted from 0 or from 1, and a percentage for any other.
std::string CurrencyToStringStart0(int type, double value);
std::string CurrencyToStringStart1(int type, double value);
/// Sets off the last three digits, and no others.
std::string NumberToDotNumber(int number);

// Times.
/// Milliseconds from 1970 to the reading of the local clock.
std::string GetTimeStamp();
std::string SecondsToTimeString(int sec);
std::string TimeSpanToIn24Hour(float t);
std::string TimeSpanToDate(float t);
std::string TimeSpanToFullDate(float t);
inline int64_t GetDayBySeconds(int64_t s) { return s / day_sec; }
inline int64_t GetDayInterval(int64_t s1, int64_t s2) { return GetDayBySeconds(s1) - GetDayBySeconds(s2); }
inline bool IsSameDay(int64_t s1, int64_t s2) { return GetDayInterval(s1, s2) == 0; }
int GetDaysInYear(int offset);

}  // namespace HelperFuncs
