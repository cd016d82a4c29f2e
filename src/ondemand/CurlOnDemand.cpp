// The libcurl functions the program calls, defined here and passed on to
// libcurl loaded at the first call. The program links this instead of
// libcurl, so libcurl and its TLS, Kerberos and LDAP libraries stay out of
// the process until a transfer (GPS data, sending the survey) starts.

#define CURL_DISABLE_TYPECHECK
#include "OnDemandLibrary.h"

#include <cstdarg>
#include <curl/curl.h>

namespace {

// One pointer per function, typed from curl.h. The names are the libcurl names without their
// prefix, which the resolving macro relies on. libcurl() fills the members by position, so both
// lists must keep the same order: easy_cleanup and easy_reset have the same type, and swapping
// them would still compile.
struct Curl
{
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_global_cleanup) global_cleanup;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_reset) easy_reset;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_poll) multi_poll;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
};

// Loaded once, whichever thread asks first (static initialization is
// thread-safe).
const Curl &libcurl()
{
    // The pointers outlive `lib` because QLibrary's destructor does not unload the library. If
    // loading fails they all stay null for the rest of the run, as the initializer is not run
    // again.
    static const Curl api = [] {
        vanto::OnDemandLibrary lib(VANTO_CURL_LIBRARY);
// For easy_init this takes the type of ::curl_easy_init and looks up the name "curl_easy_init" in
// the loaded library, so it finds libcurl's function and not the one defined below.
#define VANTO_RESOLVE(f) lib.resolve<decltype(&::curl_##f)>("curl_" #f)
        return Curl{VANTO_RESOLVE(global_init),         VANTO_RESOLVE(global_cleanup),
                    VANTO_RESOLVE(easy_init),           VANTO_RESOLVE(easy_cleanup),
                    VANTO_RESOLVE(easy_reset),          VANTO_RESOLVE(easy_setopt),
                    VANTO_RESOLVE(easy_getinfo),        VANTO_RESOLVE(easy_perform),
                    VANTO_RESOLVE(easy_strerror),       VANTO_RESOLVE(multi_init),
                    VANTO_RESOLVE(multi_cleanup),       VANTO_RESOLVE(multi_add_handle),
                    VANTO_RESOLVE(multi_remove_handle), VANTO_RESOLVE(multi_perform),
                    VANTO_RESOLVE(multi_poll),          VANTO_RESOLVE(multi_info_read),
                    VANTO_RESOLVE(slist_append),        VANTO_RESOLVE(slist_free_all)};
#undef VANTO_RESOLVE
    }();
    return api;
}

} // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    // A missing library is reported as an ordinary libcurl error, so callers need no separate
    // check for it.
    return libcurl().global_init ? libcurl().global_init(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup()
{
    // Even a cleanup goes through libcurl(), so it loads the library if it happens to be the first
    // call.
    if (libcurl().global_cleanup)
        libcurl().global_cleanup();
}

CURL *curl_easy_init()
{
    // Null is also libcurl's own sign of failure here.
    return libcurl().easy_init ? libcurl().easy_init() : nullptr;
}

void curl_easy_cleanup(CURL *handle)
{
    if (libcurl().easy_cleanup)
        libcurl().easy_cleanup(handle);
}

void curl_easy_reset(CURL *handle)
{
    if (libcurl().easy_reset)
        libcurl().easy_reset(handle);
}

// The option's number tells the type of its value, as libcurl itself reads it.
CURLcode curl_easy_setopt(CURL *handle, CURLoption option, ...)
{
    // Tested before va_start, so the early return has no va_end to match.
    const auto f = libcurl().easy_setopt;
    if (!f)
        return CURLE_FAILED_INIT;
    va_list ap;
    va_start(ap, option);
    CURLcode r;
    // Variable arguments cannot be passed on as they are, so the value is read with its type and
    // handed over again. The types are numbered in blocks of 10000: CURLOPT_TIMEOUT (13) is a
    // long, CURLOPT_URL (10002) a pointer, CURLOPT_WRITEFUNCTION (20011) a function pointer.
    // Callers must pass exactly that type, 1L and not 1 for a long.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        r = f(handle, option, va_arg(ap, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        r = f(handle, option, va_arg(ap, void *));
    else if (option < CURLOPTTYPE_OFF_T)
        r = f(handle, option, va_arg(ap, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        r = f(handle, option, va_arg(ap, curl_off_t));
    else
        r = f(handle, option, va_arg(ap, void *));
    va_end(ap);
    return r;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL *handle, CURLINFO info, ...)
{
    const auto f = libcurl().easy_getinfo;
    if (!f)
        return CURLE_FAILED_INIT;
    va_list ap;
    va_start(ap, info);
    // The pointer's real type, such as long * or char **, is not needed here: libcurl derives it
    // from `info`.
    const CURLcode r = f(handle, info, va_arg(ap, void *));
    va_end(ap);
    return r;
}

CURLcode curl_easy_perform(CURL *handle)
{
    return libcurl().easy_perform ? libcurl().easy_perform(handle) : CURLE_FAILED_INIT;
}

const char *curl_easy_strerror(CURLcode code)
{
    // Either text is owned by the library or the program, and the caller must not free it.
    return libcurl().easy_strerror ? libcurl().easy_strerror(code) : "libcurl cannot be loaded";
}

CURLM *curl_multi_init()
{
    return libcurl().multi_init ? libcurl().multi_init() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM *multi)
{
    // The multi functions have their own error type, without CURLE_FAILED_INIT. A bad handle fits,
    // as curl_multi_init gives null when libcurl is not loaded.
    return libcurl().multi_cleanup ? libcurl().multi_cleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM *multi, CURL *handle)
{
    return libcurl().multi_add_handle ? libcurl().multi_add_handle(multi, handle)
                                      : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM *multi, CURL *handle)
{
    return libcurl().multi_remove_handle ? libcurl().multi_remove_handle(multi, handle)
                                         : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM *multi, int *running)
{
    // On the fallback path `running` is not written, so the result must be checked before the
    // count is read. The same holds for `ready` in curl_multi_poll.
    return libcurl().multi_perform ? libcurl().multi_perform(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM *multi, struct curl_waitfd extra[], unsigned int count,
                          int timeoutMs, int *ready)
{
    return libcurl().multi_poll ? libcurl().multi_poll(multi, extra, count, timeoutMs, ready)
                                : CURLM_BAD_HANDLE;
}

CURLMsg *curl_multi_info_read(CURLM *multi, int *left)
{
    // Null means no more messages, so a loop that reads until null ends at once.
    return libcurl().multi_info_read ? libcurl().multi_info_read(multi, left) : nullptr;
}

struct curl_slist *curl_slist_append(struct curl_slist *list, const char *text)
{
    // Without libcurl the list comes back as it was, null for a new one, and the text is not
    // added.
    return libcurl().slist_append ? libcurl().slist_append(list, text) : list;
}

void curl_slist_free_all(struct curl_slist *list)
{
    if (libcurl().slist_free_all)
        libcurl().slist_free_all(list);
}

} // extern "C"
