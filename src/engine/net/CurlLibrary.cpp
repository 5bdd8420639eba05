/*
 * Loads curl at run time and hands out its functions as a table of pointers. `Open` resolves the
 * functions first, since the starting steps call through them, then starts the SSH library, curl
 * itself and the set of transfers, in that order. The object is owned while it is being filled,
 * and its fields record how far the start got. A throw halfway therefore runs the destructor,
 * which undoes just the steps that succeeded.
 */
#include "engine/net/CurlLibrary.h"

#include <stdexcept>

#include <dlfcn.h>
#include <libssh2.h>

namespace {

// The pointer's type is deduced from the field, which takes it from curl's own header. `dlsym`
// knows no types, so a name paired with the wrong field would still compile and then call the
// wrong function.
template <class Function>
void Resolve(void* library, const std::string& file, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw std::runtime_error(file + " lacks " + name);
}

// A bundle that the library names itself wins. Otherwise the name is built from its folder:
// "/etc/ssl/certs" gives "/etc/ssl/certs/ca-certificates.crt". Whether the file exists is not
// checked here.
std::string BundleOf(const curl_version_info_data& library) {
    if (library.cainfo) return library.cainfo;
    return library.capath ? std::string(library.capath) + "/ca-certificates.crt" : std::string();
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Open(const std::string& file) {
    // Never closed; see the destructor.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // `RTLD_NOW` makes a missing dependency of the library show up here rather than in the middle
    // of a later call.
    if (!library) {
        // The loader may give no reason, and a null one must not reach the message.
        const char* reason = dlerror();
        throw std::runtime_error("Cannot open " + file + ": " + (reason ? reason : "no reason given"));
    }
    auto curl = std::make_unique<CurlLibrary>();
    Resolve(library, file, curl->GlobalInit, "curl_global_init");
    Resolve(library, file, curl->GlobalCleanup, "curl_global_cleanup");
    Resolve(library, file, curl->VersionInfo, "curl_version_info");
    Resolve(library, file, curl->EasyInit, "curl_easy_init");
    Resolve(library, file, curl->EasySetopt, "curl_easy_setopt");
    Resolve(library, file, curl->EasyGetinfo, "curl_easy_getinfo");
    Resolve(library, file, curl->EasyCleanup, "curl_easy_cleanup");
    Resolve(library, file, curl->EasyStrerror, "curl_easy_strerror");
    Resolve(library, file, curl->MultiInit, "curl_multi_init");
    Resolve(library, file, curl->MultiAddHandle, "curl_multi_add_handle");
    Resolve(library, file, curl->MultiRemoveHandle, "curl_multi_remove_handle");
    Resolve(library, file, curl->MultiPerform, "curl_multi_perform");
    Resolve(library, file, curl->MultiWait, "curl_multi_wait");
    Resolve(library, file, curl->MultiInfoRead, "curl_multi_info_read");
    Resolve(library, file, curl->MultiCleanup, "curl_multi_cleanup");
    Resolve(library, file, curl->MultiStrerror, "curl_multi_strerror");
    Resolve(library, file, curl->SlistAppend, "curl_slist_append");
    Resolve(library, file, curl->SlistFreeAll, "curl_slist_free_all");
    Resolve(library, file, curl->MimeInit, "curl_mime_init");
    Resolve(library, file, curl->MimeAddpart, "curl_mime_addpart");
    Resolve(library, file, curl->MimeName, "curl_mime_name");
    Resolve(library, file, curl->MimeData, "curl_mime_data");
    Resolve(library, file, curl->MimeFilename, "curl_mime_filename");
    Resolve(library, file, curl->MimeFree, "curl_mime_free");

    // Curl's SSH library, which only its first caller sets up, would start OpenSSL for a protocol never spoken, at a
    // cost of megabytes. A build of curl without it has nothing to set up.
    if (const auto sshInit = reinterpret_cast<int (*)(int)>(dlsym(library, "libssh2_init"))) {
        // A lookup through curl's handle also covers the libraries it depends on. The exit
        // function is found before anything starts, so that the SSH library is never started
        // without a way to end it.
        curl->_sshExit = reinterpret_cast<void (*)()>(dlsym(library, "libssh2_exit"));
        if (!curl->_sshExit) throw std::runtime_error(file + " lacks libssh2_exit");
        if (sshInit(LIBSSH2_INIT_NO_CRYPTO) != 0) {
            // The destructor takes a set pointer to mean that the SSH library runs, so it is
            // cleared when the start failed.
            curl->_sshExit = nullptr;
            throw std::runtime_error("The SSH library of " + file + " does not start");
        }
    }
    // This comes after the SSH library's start, whose first caller decides the flags. On failure
    // `_started` stays false and the destructor leaves out `GlobalCleanup`.
    if (const CURLcode code = curl->GlobalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        throw std::runtime_error(file + " does not start: " + curl->EasyStrerror(code));
    }
    curl->_started = true;
    curl->Multi = curl->MultiInit();
    if (!curl->Multi) throw std::runtime_error(file + " cannot make a set of transfers");
    curl->AuthoritiesBundle = BundleOf(*curl->VersionInfo(CURLVERSION_NOW));
    return curl;
}

// Goes backwards through `Open`. Transfers must be destroyed before this, since they free their
// handles through these pointers.
CurlLibrary::~CurlLibrary() {
    if (Multi) MultiCleanup(Multi);
    if (_started) GlobalCleanup();
    if (_sshExit) _sshExit();
}
