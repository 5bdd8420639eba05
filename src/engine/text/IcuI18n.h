#pragma once

#include <unicode/ucol.h>
#include <unicode/unum.h>
#include <unicode/uregex.h>

/// ICU's collation, number formats and regular expressions, from a library that is opened at the first use of one:
/// the launch needs none of them, and the library costs a megabyte resident once it is mapped.
struct IcuI18n {
    /// Throws std::runtime_error when the library or one of its functions is missing.
    static const IcuI18n& Get();

    decltype(&uregex_open) RegexOpen;
    decltype(&uregex_clone) RegexClone;
    decltype(&uregex_close) RegexClose;
    decltype(&uregex_setUText) RegexSetUText;
    decltype(&uregex_find64) RegexFind64;
    decltype(&uregex_start64) RegexStart64;
    decltype(&uregex_end64) RegexEnd64;
    decltype(&ucol_open) CollatorOpen;
    decltype(&ucol_close) CollatorClose;
    decltype(&ucol_strcollUTF8) CollateUtf8;
    decltype(&unum_open) NumberFormatOpen;
    decltype(&unum_close) NumberFormatClose;
    decltype(&unum_getSymbol) NumberFormatSymbol;
};
