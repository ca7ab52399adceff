#pragma once

// Copies between open files, for saves that must keep what a rename would lose.

// Makes the file at fdTo hold exactly the bytes of the file at fdFrom (both
// from their start, whatever their offsets), then syncs it. Returns 0, or the
// system's error number; fdTo is then only partly written.
int CopyFileContent(int fdFrom, int fdTo);

// Whether the files at fdA and fdB hold the same bytes (both from their start).
// False when either cannot be read.
bool HoldSameBytes(int fdA, int fdB);

// Gives the file at fdTo every extended attribute of the file at fdFrom: access
// control lists, capabilities, labels, users' own. Returns 0 (also when the
// file system has none), or the error number of the first one that could not
// be given.
int CopyExtendedAttributes(int fdFrom, int fdTo);
