#pragma once

#include <QString>

struct WorkFolder;

// The lock that guards a folder's scratch files (the deck and the report)
// while a command uses them, so that two copies of the program working in
// one folder cannot overwrite each other's deck or read each other's report.
inline constexpr char kScratchLockFile[] = ".halvane-scratch.lock";

// Takes the lock of the working folder, unless it is held already (it is kept until release_scratch_folder, so a
// command takes it once). A lock held for another folder is let go first. Throws CommandError, touching neither scratch
// file, when another process holds it.
void hold_scratch_folder(WorkFolder& folder);

// Lets the lock go; a command calls this when it ends.
void release_scratch_folder(WorkFolder& folder);
