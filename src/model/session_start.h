#pragma once

#include "model/memory_boxes.h"
#include "model/session.h"

inline constexpr double kSearchResolution = 1.0001;

// Readies a session the way the program opens one: the searches' resolution,
// the boxes' change handlers, and the working directory (the process's
// current folder unless one was given). The window, the command line, the
// tests and the bench all start their sessions here.
void start_session(Session& session);

// A session on boxes kept in memory, started as above, for running commands
// without a window.
struct HeadlessSession {
    explicit HeadlessSession(const QString& workdir = QString());
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    MemoryBoxes boxes;
    Session session{boxes};
};
