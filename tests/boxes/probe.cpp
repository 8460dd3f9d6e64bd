// Compiled in the place of a box's source: the headers of the box and of those it uses compile;
// KORVINA_PROBE_INCLUDE names one the box must not see.
#include KORVINA_PROBE_HEADER
#ifdef KORVINA_PROBE_INCLUDE
#include KORVINA_PROBE_INCLUDE
#endif

int korvinaBoxProbe() {
    return 0;
}
