#include "engine/text/IcuI18n.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>
#include <unicode/uvernum.h>

namespace {

// ICU's functions carry its version in their exported names; the headers' own renaming spells them.
#define PIMLO_ICU_NAME_TEXT(name) #name
#define PIMLO_ICU_NAME(name) PIMLO_ICU_NAME_TEXT(name)

constexpr const char* kLibrary = "libicui18n.so." U_ICU_VERSION_SHORT;

template <class Function>
void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw std::runtime_error(std::string(kLibrary) + " lacks " + name);
}

IcuI18n Open() {
    // Never closed: ICU keeps caches that live as long as the process.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // The loader may give no reason, and a null one must not reach the message.
        const char* reason = dlerror();
        throw std::runtime_error(std::string("Cannot open ") + kLibrary + ": " + (reason ? reason : "no reason given"));
    }
    IcuI18n icu{};
    Resolve(library, icu.RegexOpen, PIMLO_ICU_NAME(uregex_open));
    Resolve(library, icu.RegexClone, PIMLO_ICU_NAME(uregex_clone));
    Resolve(library, icu.RegexClose, PIMLO_ICU_NAME(uregex_close));
    Resolve(library, icu.RegexSetUText, PIMLO_ICU_NAME(uregex_setUText));
    Resolve(library, icu.RegexFind64, PIMLO_ICU_NAME(uregex_find64));
    Resolve(library, icu.RegexStart64, PIMLO_ICU_NAME(uregex_start64));
    Resolve(library, icu.RegexEnd64, PIMLO_ICU_NAME(uregex_end64));
    Resolve(library, icu.CollatorOpen, PIMLO_ICU_NAME(ucol_open));
    Resolve(library, icu.CollatorClose, PIMLO_ICU_NAME(ucol_close));
    Resolve(library, icu.CollateUtf8, PIMLO_ICU_NAME(ucol_strcollUTF8));
    Resolve(library, icu.NumberFormatOpen, PIMLO_ICU_NAME(unum_open));
    Resolve(library, icu.NumberFormatClose, PIMLO_ICU_NAME(unum_close));
    Resolve(library, icu.NumberFormatSymbol, PIMLO_ICU_NAME(unum_getSymbol));
    return icu;
}

}  // namespace

const IcuI18n& IcuI18n::Get() {
    static const IcuI18n icu = Open();
    return icu;
}
