#include "engine/ScopedAuthorities.h"

#include <curl/curl.h>

namespace {

thread_local std::string authoritiesFolder;

}  // namespace

ScopedAuthorities::ScopedAuthorities(std::string folder) { authoritiesFolder = std::move(folder); }

ScopedAuthorities::~ScopedAuthorities() { authoritiesFolder.clear(); }

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {

CURL* __real_curl_easy_init();

CURL* __wrap_curl_easy_init() {
    CURL* handle = __real_curl_easy_init();
    if (!authoritiesFolder.empty()) curl_easy_setopt(handle, CURLOPT_CAPATH, authoritiesFolder.c_str());
    return handle;
}
}
// NOLINTEND(bugprone-reserved-identifier)
