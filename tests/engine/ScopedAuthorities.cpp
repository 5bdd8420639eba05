#include "engine/ScopedAuthorities.h"

#include <curl/curl.h>

namespace {

thread_local std::string authoritiesFolder;

}  // namespace

ScopedAuthorities::ScopedAuthorities(std::string folder) { authoritiesFolder = std::move(folder); }

ScopedAuthorities::~ScopedAuthorities() { authoritiesFolder.clear(); }

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {

CURLMcode __real_curl_multi_add_handle(CURLM* multi, CURL* handle);

// Once the game has chosen its own authorities, which the folder then replaces.
CURLMcode __wrap_curl_multi_add_handle(CURLM* multi, CURL* handle) {
    if (!authoritiesFolder.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(handle, CURLOPT_CAPATH, authoritiesFolder.c_str());
    }
    return __real_curl_multi_add_handle(multi, handle);
}
}
// NOLINTEND(bugprone-reserved-identifier)
