/* Empty asm statements through which a workload hands its inputs in every
   round: the compiler must assume they changed, so no contender's text can be
   worked out when the program is built. They emit no instruction; a value
   handed through memory costs a store and a load, the same for every
   contender. */

/* hide(x): x, an int or a pointer, may have changed. */
#define hide(x) __asm__ volatile("" : "+r"(x))

/* hide_in_memory(x): x, a double, an array or a struct, may have changed. */
#define hide_in_memory(x) __asm__ volatile("" : "+m"(x))

/* touch(p): any memory, the storage at p (a vector's elements, an output
   buffer) included, may have been read or changed. */
#define touch(p) __asm__ volatile("" : : "r"(p) : "memory")
