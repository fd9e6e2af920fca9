// The leak checker of g++ 12 guesses the bounds of a loaded library's thread-local storage from the
// address of its block, and crashes at exit when the guess is wrong. It finds the same blocks among
// the dynamic linker's allocations, so it loses nothing by not guessing.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
