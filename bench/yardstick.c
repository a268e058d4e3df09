/* The floor for tarnwick's start-up: a static C program that prints the
   same three lines as `tarnwick --one`, one write(2) each. */
#include <unistd.h>

int main(void) {
    static const char heading[] = "The solution for \"one\" is:\n";
    static const char answer[] = "Hello\n";
    static const char followUp[] = "World!\n";
    (void)!write(STDOUT_FILENO, heading, sizeof heading - 1);
    (void)!write(STDOUT_FILENO, answer, sizeof answer - 1);
    (void)!write(STDOUT_FILENO, followUp, sizeof followUp - 1);
    return 0;
}
