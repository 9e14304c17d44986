// Linked into every program of the sanitizer build: shared libraries stay loaded until exit, so
// that a leak inside one that was closed (a graphics driver's, mostly) is reported with the name
// of its library, and the suppressions in lsan.supp can match it by that name.
extern "C" int dlclose(void*) { return 0; }
