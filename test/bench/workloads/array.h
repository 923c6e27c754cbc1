/* The 1,000 ints of the array workload, from -5,000 up in steps of 37, and
   their text: "[" the elements separated by ", " "]". */
#define ARRAY_LEN 1000
#define ARRAY_ELEMENT(k) ((k)*37 - 5000)
