#pragma once

// The kernel prints statistics and warnings on the standard output by
// default, where tavra-cli writes its data; this stops it, once a process.
// What goes wrong reaches the user as an exception instead.
void KeepKernelQuiet();
