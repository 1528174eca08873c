#pragma once
// The web build's run: the browser calls each frame from its animation frames.

#include "engine/app/App.h"

/// Starts the app and hands its frames to the browser's main loop; returns only when the
/// app cannot start (exit status 2, the reason on stderr).
int RunInBrowser(engine::AppDef def);
