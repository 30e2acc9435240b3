#pragma once

namespace shell {

// The screens of the activities above the shell that its menus open, career and quick
// play: the assembly hands them in, as the shell may not name a higher part's screens.
struct Activities {
    const char* training;
    const char* trainingDemo;
    const char* match;
    const char* matchDemo;
    const char* tournament;
    const char* tournamentDemo;       // the quick-play main menu's
    const char* tournamentFromStart;  // the start screen's: the same screen, another name
};

}  // namespace shell
