#pragma once

// What a change of the document touched, for its views; 0 means all of it. The
// first five are what the schedule window shows.
enum : unsigned long
{
    HINT_EVENTS = 1,
    HINT_CONNECTION = 2,
    HINT_ALERT = 4,
    HINT_MOUNT = 8,
    HINT_FILEACCESS = 16,
    HINT_ALL = 31,
    HINT_TABLES = 32, // the response tables and their entries
    HINT_LISTS = 64,  // the user and volume lists
};
