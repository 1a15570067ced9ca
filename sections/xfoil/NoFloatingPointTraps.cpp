// Loaded into XFOIL (LD_PRELOAD) when Tavra runs it. Debian's xfoil is built
// with gfortran's -ffpe-trap=invalid,zero: its main program asks the Fortran
// runtime, through this function, to end the program with SIGFPE on an
// invalid operation or a division by zero. With its graphics switched off, as
// a batch run needs (there is no display), XFOIL's plot code still divides by
// the zero size of the window it did not open; the quotient is never used,
// but the trap ends the program at its first computation. Defining the
// function here, ahead of the runtime's, leaves the processor's IEEE default:
// no traps, a division by zero gives an infinity that the plot code drops.
// The aerodynamics does not change (the same point with graphics on, on a
// display, gives the same lift and drag to the last printed digit).
extern "C" void _gfortran_set_fpe(int) {}
