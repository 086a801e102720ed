#include "platform/Log.h"

int main() {
    platform::Log::Info("stretchcoach starting");
    return 0;
}
