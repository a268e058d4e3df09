// Does not compile: the build must fail at this file's own step.
int broken() {
    return undeclared;
}
