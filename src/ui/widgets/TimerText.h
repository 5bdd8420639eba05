#pragma once

#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"

/// Shows the time until a date, or since it.
class TimerText final : public Component {
public:
    Handle<Text> TextComponent;
    /// The key of a text with a place for the time; empty for the time alone.
    std::string TextTemplate;
    bool CountUp = false;
    /// The key of what to show once no time is left; empty to show a time of zero.
    std::string TextAtTimeUp;
    bool ShortTime = false;

    void SetReferenceDate(DateTime date) { _referenceDate = date.ToUniversalTime(); }

private:
    void OnFixedUpdate() override;

    DateTime _referenceDate;
};
