#include "numerics/NumericsFatalError.h"

#include <cstdio>
#include <cstdlib>

void NumericsFatalError(const char* message)
{
    std::fputs("\nERROR\n", stderr);
    std::fputs(message, stderr);
    std::fputs("Program stop\n", stderr);
    std::fflush(stderr);
    std::exit(1);
}
