/*
 * Looks up the Screen that Services holds, for code that needs its size.
 */
#include "engine/render/Screen.h"

#include "engine/core/Services.h"

Screen& Screen::Instance() { return Services::Get<Screen>(); }
