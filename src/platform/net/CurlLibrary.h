#pragma once

#include <curl/curl.h>

#include <string>

namespace henstorm {

/// libcurl, opened when the first web request needs it rather than when the program starts: with the TLS,
/// Kerberos and LDAP libraries it brings, linking it made every start load and relocate some 30 shared
/// libraries that most runs never use. Opened once per process, with its own symbol scope, and kept open.
struct CurlLibrary {
    /// The library, or nullptr when it cannot be opened (`error` says why). Any thread.
    static const CurlLibrary* Get(std::string* error = nullptr);

    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_strerror) url_strerror;
};

}  // namespace henstorm
