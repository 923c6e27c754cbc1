/* The eight doubles of the doubles workload, and their patterns: whole
   numbers and fractions, large and small, negative, a tie at the sixth
   decimal and a value that rounds up through every digit. */
#define DOUBLES 420.0, -3.14159265358979, 0.1, 1234567.890123, -0.0000005, 2.5e-7, 99.9999995, 6.02214076e23
#define DOUBLES_PRINTF "%f %f %f %f %f %f %f %f"
#define DOUBLES_PATTERN "{} {} {} {} {} {} {} {}"
#define DOUBLES_FMT "{:f} {:f} {:f} {:f} {:f} {:f} {:f} {:f}"

/* The eight elements of the array d, as arguments. */
#define DOUBLES_OF(d) d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]
