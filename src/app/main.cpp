/*
 * Runs the program, with the desktop's message box to report failures.
 */
#include "app/Program.h"
#include "engine/host/DesktopHost.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, DesktopHost::ShowMessageBox); }
