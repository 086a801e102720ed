#include "platform/net/CurlLibrary.h"

#include "platform/base/ThreadReserve.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <mutex>

namespace platform {
namespace {

struct Loaded {
    CurlLibrary library{};
    bool ok = false;
    std::string error;
};

Loaded LoadProcessLibrary(int parkFirst) {
    // Threads started during the load would wait for it; these are started before it.
    ThreadReserve::Fill(parkFirst);
    Loaded loaded;
    loaded.ok = CurlLibrary::Load("libcurl.so.4", loaded.library, loaded.error);
    return loaded;
}

// A load still running when the process ends is waited for: libcurl's set-up is not left running
// while the process's statics go.
struct Loading {
    std::shared_future<Loaded> future;
    ~Loading() {
        if (future.valid()) future.wait();
    }
};

std::once_flag g_started;
Loading g_loading;

template <class Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) error = std::string("libcurl has no ") + name;
    return function != nullptr;
}

} // namespace

bool CurlLibrary::Load(const char* soname, CurlLibrary& library, std::string& error) {
    // Lazily: libcurl is linked to bind its own imports at load anyway, so a broken install still
    // fails here; what binding everything now added was every function of the libraries it pulls in
    // (Kerberos, RTMP, ...), most of which the app never calls, at a cost of about a millisecond.
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = std::string("cannot load ") + soname + ": " + (reason ? reason : "unknown reason");
        return false;
    }
    const bool resolved =
        Resolve(handle, "curl_global_init", library.global_init, error) &&
        Resolve(handle, "curl_easy_init", library.easy_init, error) &&
        Resolve(handle, "curl_easy_setopt", library.easy_setopt, error) &&
        Resolve(handle, "curl_easy_getinfo", library.easy_getinfo, error) &&
        Resolve(handle, "curl_easy_cleanup", library.easy_cleanup, error) &&
        Resolve(handle, "curl_easy_strerror", library.easy_strerror, error) &&
        Resolve(handle, "curl_slist_append", library.slist_append, error) &&
        Resolve(handle, "curl_slist_free_all", library.slist_free_all, error) &&
        Resolve(handle, "curl_multi_init", library.multi_init, error) &&
        Resolve(handle, "curl_multi_add_handle", library.multi_add_handle, error) &&
        Resolve(handle, "curl_multi_remove_handle", library.multi_remove_handle, error) &&
        Resolve(handle, "curl_multi_perform", library.multi_perform, error) &&
        Resolve(handle, "curl_multi_poll", library.multi_poll, error) &&
        Resolve(handle, "curl_multi_info_read", library.multi_info_read, error) &&
        Resolve(handle, "curl_multi_cleanup", library.multi_cleanup, error) &&
        Resolve(handle, "curl_multi_setopt", library.multi_setopt, error);
    if (!resolved) {
        dlclose(handle);
        return false;
    }
    // Nothing else uses libcurl before this returns, so its global set-up runs alone.
    if (library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not initialise";
        return false;
    }
    return true;
}

void CurlLibrary::StartLoading(int parkFirst) {
    std::call_once(g_started, [parkFirst] {
        g_loading.future = ThreadReserve::Async([parkFirst] { return LoadProcessLibrary(parkFirst); }).share();
    });
}

const CurlLibrary* CurlLibrary::Get() {
    StartLoading();
    const Loaded& loaded = g_loading.future.get();
    return loaded.ok ? &loaded.library : nullptr;
}

bool CurlLibrary::LoadEnded() {
    StartLoading();
    return g_loading.future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool CurlLibrary::WaitForLoad(int maxMilliseconds) {
    StartLoading();
    return g_loading.future.wait_for(std::chrono::milliseconds(maxMilliseconds)) == std::future_status::ready;
}

const std::string& CurlLibrary::LoadError() {
    StartLoading();
    return g_loading.future.get().error;
}

} // namespace platform
