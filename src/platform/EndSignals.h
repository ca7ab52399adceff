#pragma once

// The signals that ask a program to end: SIGTERM, SIGINT and SIGHUP. Whatever
// else happens, a save that is running when one arrives leaves no temporary
// file behind (RemoveUnfinishedSave).

// Without a window: the save now running removes what it created and the
// program ends by the signal, as it would have without a handler.
void EndOnSignalsCleanly();

// With a window: the first signal is only noted, and its number written to the
// descriptor returned, which the event loop watches to close the window as Exit
// does. A second signal before ResumeEndSignals ends the program at once, as
// EndOnSignalsCleanly does. -1 when no descriptor could be made: every signal
// then ends the program at once.
int WatchEndSignals();
// The number of the signal noted on the descriptor, 0 when none is waiting.
int TakeEndSignal();
// The window stays (the user cancelled): the next signal is noted again.
void ResumeEndSignals();
// Back to the system's handling of the three signals; the descriptor closes.
void RestoreEndSignals();

// Ends the program by nSignal, as the system's handling of it does.
[[noreturn]] void EndBySignal(int nSignal);
