// The yardstick of the command line's start-up: a C++ program that writes
// one line.
#include <iostream>

int main()
{
    std::cout << "0.1\n";
    return 0;
}
