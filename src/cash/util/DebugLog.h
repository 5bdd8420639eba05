/*
 * Marks log lines with colour tags in two ways. A caller either puts one of the opening tags
 * before its text and `End` after it, or calls a colour function, which adds both through
 * LogInColor.
 */
#pragma once

#include <string>
#include <string_view>

/// The payment layer's log lines, which carry colour tags.
namespace DebugLog {

inline constexpr std::string_view End = "</color>";
inline constexpr std::string_view HttpRequest = "<color=#00C4FDFF>";
inline constexpr std::string_view HttpResponse = "<color=#8D6DFFFF>";
// The same yellow as DepositWarning, so the colour alone doesn't tell the two apart.
inline constexpr std::string_view HttpWarning = "<color=yellow>";
inline constexpr std::string_view HttpError = "<color=orange>";
inline constexpr std::string_view ZelkorRe = "<color=#F5D9FEFF>";
inline constexpr std::string_view Deposit = "<color=purple>";
inline constexpr std::string_view DepositWarning = "<color=yellow>";
inline constexpr std::string_view DepositError = "<color=orange>";

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
// Takes the bare name of a colour, such as "red", and not one of the tags above, which would end
// up nested.
void LogInColor(std::string_view color, std::string_view text);

// These go out through Log, so even Red writes an ordinary line and not an error.
inline void Yellow(std::string_view text) { LogInColor("yellow", text); }
inline void Red(std::string_view text) { LogInColor("red", text); }
inline void Green(std::string_view text) { LogInColor("green", text); }
inline void Blue(std::string_view text) { LogInColor("blue", text); }
inline void Orange(std::string_view text) { LogInColor("orange", text); }
inline void Purple(std::string_view text) { LogInColor("purple", text); }
inline void Black(std::string_view text) { LogInColor("black", text); }
inline void Grey(std::string_view text) { LogInColor("grey", text); }

}  // namespace DebugLog
