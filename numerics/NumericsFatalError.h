#pragma once

// The numerics' only error road: a broken invariant (abscissae that do not
// increase) cannot be recovered from, so the process stops. Writes
// "\nERROR\n", the message unchanged and "Program stop\n" to the standard
// error stream, then exits with status 1 through std::exit, so at-exit
// handlers and static destructors still run.
[[noreturn]] void NumericsFatalError(const char* message);
