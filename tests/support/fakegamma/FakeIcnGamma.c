/* A stand-in for the chip vendor's gamma library, for the loader's tests.
 *
 * Each call appends its arguments as one line to the file named by
 * FAKE_ICN_GAMMA_LOG ("call bitWidth top refresh field6 field3 r0 gamma r1"),
 * and the call whose number (from 0 since the library was loaded) equals
 * FAKE_ICN_GAMMA_FAIL_CALL returns -1. Otherwise it returns 0 and fills
 * value i with -(call + 1) x 65536 + call x 1000 + i: negative 32-bit values
 * whose low 16 bits, call x 1000 + i, tell which call made them.
 *
 * Built without FAKE_ICN_GAMMA_WITH_ENTRY it lacks the entry altogether. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#ifdef FAKE_ICN_GAMMA_WITH_ENTRY

static int g_calls; /* zero again on every fresh load */

int ExtendedGamma_Variable_BitWidth_Exponent_Mode(int32_t* out, int bitWidth, int top, int refresh,
                                                  int field6, int field3, int reserved0,
                                                  double gamma, int reserved1) {
  const int call = g_calls++;
  const char* logPath = getenv("FAKE_ICN_GAMMA_LOG");
  if (logPath) {
    FILE* log = fopen(logPath, "a");
    if (log) {
      fprintf(log, "%d %d %d %d %d %d %d %.17g %d\n", call, bitWidth, top, refresh, field6, field3,
              reserved0, gamma, reserved1);
      fclose(log);
    }
  }
  const char* fail = getenv("FAKE_ICN_GAMMA_FAIL_CALL");
  if (fail && atoi(fail) == call) return -1;
  for (int i = 0; i < 256; ++i) out[i] = -(call + 1) * 65536 + call * 1000 + i;
  return 0;
}

#else

/* Something to export, so that the library is a valid one without the entry. */
int FakeIcnGamma_Version(void) { return 1; }

#endif
