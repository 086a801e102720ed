#pragma once

// The state behaviours the coach's animation controller places on its states, by the names its
// data uses. Register them before a coach's animator gets its controller.
class CoachBehaviours {
public:
    static void RegisterAll();
};
