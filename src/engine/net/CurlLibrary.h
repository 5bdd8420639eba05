#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

/// The part of curl that the web client calls, from a library that is opened when the first request leaves the game:
/// with its TLS it costs megabytes resident and milliseconds of the launch once it is mapped, and no launch needs it
/// before the backend's first command, seconds in.
struct CurlLibrary {
    static constexpr const char* kFile = "libcurl-gnutls.so.4";

    /// Opens the library and starts it for one client. It takes some milliseconds. Throws std::runtime_error when the
    /// library or one of its functions is missing, or it does not start.
    static std::unique_ptr<CurlLibrary> Open(const std::string& file = kFile);

    CurlLibrary() = default;
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    /// Ends what `Open` started. The library stays mapped: its TLS keeps state for the life of the process.
    ~CurlLibrary();

    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_global_cleanup) GlobalCleanup = nullptr;
    decltype(&curl_version_info) VersionInfo = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_wait) MultiWait = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_strerror) MultiStrerror = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
    decltype(&curl_mime_init) MimeInit = nullptr;
    decltype(&curl_mime_addpart) MimeAddpart = nullptr;
    decltype(&curl_mime_name) MimeName = nullptr;
    decltype(&curl_mime_data) MimeData = nullptr;
    decltype(&curl_mime_filename) MimeFilename = nullptr;
    decltype(&curl_mime_free) MimeFree = nullptr;

    /// The one client's transfers.
    CURLM* Multi = nullptr;
    /// The file of the system's trusted authorities, as this build of the library names it; empty if it names none.
    std::string AuthoritiesBundle;

private:
    void (*_sshExit)() = nullptr;
    bool _started = false;
};
