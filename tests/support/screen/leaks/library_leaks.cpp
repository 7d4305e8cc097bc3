// What the leak checker is to overlook in a program with a window: the system's libraries, never the game's code.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libavutil.so\n"
         "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n"
         "leak:libGLX\n"
         "leak:libpulse\n"
         "leak:libva\n";
}

// The leak checker of clang 16 takes the 16 bytes before a block of a loaded library's thread-local storage for a
// header of its bounds whenever the block begins 16 bytes into a page. In the address sanitizer's heap those bytes are
// the allocation's own header, so it would scan a range that does not exist, and die in its tracer at exit
// ("Tracer caught signal 11"). The graphics driver's compiler has such a block in the thread that draws, placed as
// the other threads' allocations fall. Not following those blocks loses nothing: they are heap allocations, reached
// from the thread's own storage as any other.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }

// A graphics driver that is unloaded leaves its memory behind, with no name by which to suppress it.
extern "C" int dlclose(void*) { return 0; }
