#pragma once

struct Session;

// Empties the five result boxes ("Spacing WL" stays).
void clear_results(Session& session);
