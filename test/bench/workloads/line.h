/* The values of the demonstration line, "Hello!!!! meow, 420.000000, 49,
   [1, 2, 3, 4]": each contender copies them into one struct of its own,
   which it hands through hide_in_memory in every round. */
struct line_values {
    const char* name;
    double real;
    int count;
    int array[4];
};
static const struct line_values demo_line = {"meow", 420.0, 49, {1, 2, 3, 4}};

/* The line as a printf format, and the array's elements as its arguments. */
#define LINE_PRINTF "Hello!!!! %s, %f, %d, [%d, %d, %d, %d]"
#define LINE_ARRAY(in) (in).array[0], (in).array[1], (in).array[2], (in).array[3]
