/*
 * Opens libcurl at run time and fills a table of function pointers that the web request code calls
 * through. The table is built on the first call to Get and shared by later callers, so the library
 * is not looked up again. Callers must handle a null result before they use a pointer from the
 * table.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/loader/SharedLibrary.h"

namespace henstorm {

const CurlLibrary* CurlLibrary::Get(std::string* error) {
    // The name of libcurl's stable ABI, as its development package links it.
    static const auto opened = OpenedTable<CurlLibrary>::Open(
        "libcurl.so.4", [](const SharedLibrary& library, CurlLibrary& c, std::string& e) {
            // The chain stops at the first symbol that is not found, so the table counts as filled
            // only when each lookup succeeded. A new member of the struct needs its own Find here,
            // or its pointer is never set.
            return library.Find("curl_global_init", c.global_init, e) &&
                   library.Find("curl_global_cleanup", c.global_cleanup, e) &&
                   library.Find("curl_easy_init", c.easy_init, e) &&
                   library.Find("curl_easy_cleanup", c.easy_cleanup, e) &&
                   library.Find("curl_easy_setopt", c.easy_setopt, e) &&
                   library.Find("curl_easy_getinfo", c.easy_getinfo, e) &&
                   library.Find("curl_easy_strerror", c.easy_strerror, e) &&
                   library.Find("curl_multi_init", c.multi_init, e) &&
                   library.Find("curl_multi_cleanup", c.multi_cleanup, e) &&
                   library.Find("curl_multi_add_handle", c.multi_add_handle, e) &&
                   library.Find("curl_multi_remove_handle", c.multi_remove_handle, e) &&
                   library.Find("curl_multi_perform", c.multi_perform, e) &&
                   library.Find("curl_multi_poll", c.multi_poll, e) &&
                   library.Find("curl_multi_wakeup", c.multi_wakeup, e) &&
                   library.Find("curl_multi_info_read", c.multi_info_read, e) &&
                   library.Find("curl_multi_strerror", c.multi_strerror, e) &&
                   library.Find("curl_url", c.url, e) && library.Find("curl_url_set", c.url_set, e) &&
                   library.Find("curl_url_cleanup", c.url_cleanup, e) &&
                   library.Find("curl_url_strerror", c.url_strerror, e);
        });
    return opened.Get(error);
}

}  // namespace henstorm
