/* The yardstick of the command line's start: a C program that prints one line. */
#include <stdio.h>

int main(void)
{
    puts("ncvedit 1.2");
    return 0;
}
