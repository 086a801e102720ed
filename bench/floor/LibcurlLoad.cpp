// A process that only loads libcurl and sets it up, as the app's HTTP client does before its first
// request: the least any start-up of the app can take before a byte goes out.
#include <curl/curl.h>

#include <dlfcn.h>

int main() {
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return 1;
    using GlobalInit = CURLcode (*)(long);
    auto globalInit = reinterpret_cast<GlobalInit>(dlsym(library, "curl_global_init"));
    return globalInit && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK ? 0 : 1;
}
