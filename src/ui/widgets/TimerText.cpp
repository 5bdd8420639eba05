/*
 * Writes the time to or from a reference date into a text on each fixed update, both taken in UTC.
 */
#include "ui/widgets/TimerText.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "framework/localization/LocalizationManager.h"

void TimerText::OnFixedUpdate() {
    if (!TextComponent) return;
    const TimeSpan elapsed = DateTime::UtcNow() - _referenceDate;
    // Never below zero: 5 s past the date, a countdown has -5 s and counts as finished.
    const TimeSpan span = std::max(CountUp ? elapsed : -elapsed, TimeSpan());
    // Also true when counting up before the date is reached.
    if (span == TimeSpan() && !TextAtTimeUp.empty()) {
        TextComponent->Value = Localize(TextAtTimeUp);
        return;
    }
    const std::string time = LocalizationManager::Instance().LocalizeTime(span, ShortTime, false);
    TextComponent->Value = TextTemplate.empty() ? time : Format(Localize(TextTemplate), time);
}
