/* The snprintf that a C workload formats with: the C library's, or
   stb_sprintf's when the program is built with STB_SPRINTF defined, so that
   one source makes both contenders. */
#include <stdio.h>

#ifdef STB_SPRINTF
#define STB_SPRINTF_IMPLEMENTATION
#include <stb_sprintf.h>
#define format_into stbsp_snprintf
#else
#define format_into snprintf
#endif
