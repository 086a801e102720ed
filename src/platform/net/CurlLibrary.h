#pragma once
#include <curl/curl.h>

#include <string>

namespace platform {

// libcurl, loaded at run time. It and the thirty-odd libraries it needs take longer to load than the app
// takes to build its first screen, so it loads on a worker thread while the app starts, and the first
// request waits only for what is left of that.
struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* easy);
    const char* (*easy_strerror)(CURLcode code);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLMcode (*multi_cleanup)(CURLM* multi);
    CURLMcode (*multi_setopt)(CURLM* multi, CURLMoption option, ...);

    // Starts the load on a worker thread, once per process; the first Get otherwise does. Until the
    // load ends, starting a thread waits for it, so the worker first parks parkFirst threads in the
    // ThreadReserve for the work that starts meanwhile.
    static void StartLoading(int parkFirst = 0);
    // The process's libcurl, initialised, once its load is done; nullptr when it could not be loaded
    // (LoadError() says why).
    static const CurlLibrary* Get();
    // Whether the load has ended (well or not), without waiting; starts it as Get does.
    static bool LoadEnded();
    // Waits up to maxMilliseconds for the load to end; whether it has.
    static bool WaitForLoad(int maxMilliseconds);
    static const std::string& LoadError();

    // Loads and initialises the named library; false with the reason in error when it or a function is missing.
    static bool Load(const char* soname, CurlLibrary& library, std::string& error);
};

} // namespace platform
