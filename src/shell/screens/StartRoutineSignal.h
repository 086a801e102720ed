#pragma once

// Declared on the main scene's bus; nothing fires it and nothing listens.
struct StartRoutineSignal {};
