/*
 * Passes log lines on to Debug; LogInColor wraps them first, so "red" and "x" give
 * "<color=red>x</color>".
 */
#include "cash/util/DebugLog.h"

#include "engine/text/Format.h"
#include "framework/Debug.h"

namespace DebugLog {

void Log(std::string_view text) { Debug::Log(text); }
void LogWarning(std::string_view text) { Debug::LogWarning(text); }
void LogError(std::string_view text) { Debug::LogError(text); }
void LogInColor(std::string_view color, std::string_view text) { Log(Format("<color={0}>{1}{2}", color, text, End)); }

}  // namespace DebugLog
