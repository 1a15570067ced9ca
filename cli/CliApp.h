#pragma once

// tavra-cli: reports, JSON, station tables, new case files and design sweeps
// from the command line. Returns the process's exit status (ExitStatus).
int RunTavraCli(int argc, const char* const* argv);
