#pragma once

// Registers the coach's behaviours and scenes and puts the coach playback scene into the main
// scene, where it lives until the process ends. Its views are on the text display only while a
// routine plays in it.
void RegisterCoachScene();
