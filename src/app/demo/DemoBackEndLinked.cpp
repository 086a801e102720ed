#include "app/DemoBackEnd.h"
#include "app/demo/DemoEntry.h"

const DemoBackEnd& DemoBackEnd::Get() {
    static const DemoBackEnd linked{&StretchcoachDemoStart, &StretchcoachDemoStop, {}};
    return linked;
}
