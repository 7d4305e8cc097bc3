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

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// A graphics driver that is unloaded leaves its memory behind, with no name by which to suppress it.
extern "C" int dlclose(void*) { return 0; }
