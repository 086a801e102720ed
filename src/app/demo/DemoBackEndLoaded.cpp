#include "app/DemoBackEnd.h"
#include "app/demo/DemoEntry.h"
#include "platform/base/Log.h"

#include <dlfcn.h>

#include <filesystem>

namespace {
template <class Function>
bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The module's lines join the executable's log: its file, --verbose and the checks of a run.
void WriteToLog(int level, const char* line) { platform::Log::Write(static_cast<platform::LogLevel>(level), line); }
} // namespace

// The module lies beside the executable. It is never closed: the server's threads run its code.
const DemoBackEnd& DemoBackEnd::Get() {
    static const DemoBackEnd loaded = [] {
        DemoBackEnd demo;
        std::error_code error;
        const auto module = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "stretchcoach-demo.so";
        void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            demo.Error = "cannot load " + module.string() + ": " + (reason ? reason : "unknown reason");
            return demo;
        }
        void (*logTo)(void (*)(int, const char*)) = nullptr;
        if (!Resolve(handle, "StretchcoachDemoStart", demo.Start) || !Resolve(handle, "StretchcoachDemoStop", demo.Stop) ||
            !Resolve(handle, "StretchcoachDemoLogTo", logTo)) {
            demo.Start = nullptr;
            demo.Stop = nullptr;
            demo.Error = module.string() + " is not the demo back end";
            return demo;
        }
        logTo(&WriteToLog);
        return demo;
    }();
    return loaded;
}
