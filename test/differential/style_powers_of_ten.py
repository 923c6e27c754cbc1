#!/usr/bin/env python3
"""Writes src/style_powers_of_ten, the table of shortest(d), from exact
rational arithmetic, and checks the integer formulas that src/style_shortest
uses for the logarithms over the exponents it takes them of.

Usage: style_powers_of_ten.py FILE        writes the table to FILE
       style_powers_of_ten.py --check FILE  fails unless FILE is that table

For each k from -324 to 292 (the decimal exponents of doubles' intervals),
10^-k = beta * 2^r with 2^125 <= beta < 2^126, and the entry is
g = floor(beta) + 1 split as g1 * 2^63 + g0 with g0 < 2^63.
"""

import sys
from fractions import Fraction

K_MIN, K_MAX = -324, 292


def floor_log2_pow10(e):
    """floor(e * log2(10)), exactly."""
    if e >= 0:
        return (10**e).bit_length() - 1
    return -((10**-e).bit_length())


def floor_log10(v):
    """floor(log10(v)) of a positive Fraction, exactly."""
    k = len(str(v.numerator)) - len(str(v.denominator)) - 1
    while Fraction(10) ** (k + 1) <= v:
        k += 1
    return k


def check_formulas():
    """The shifts src/style_shortest takes the logarithms with, over every
    exponent of a double's or a float's value (and more)."""
    for q in range(-1100, 1100):
        two_q = Fraction(2) ** q
        assert (q * 315653) >> 20 == floor_log10(two_q), q
        assert (q * 315653 - 131237) >> 20 == floor_log10(Fraction(3, 4) * two_q), q
    for e in range(-400, 400):
        assert (e * 1741647) >> 19 == floor_log2_pow10(e), e


def table():
    lines = []
    for k in range(K_MIN, K_MAX + 1):
        beta = Fraction(10) ** -k * Fraction(2) ** (125 - floor_log2_pow10(-k))
        assert 2**125 <= beta < 2**126
        g = beta.numerator // beta.denominator + 1
        lines.append("    {0x%016x, 0x%016x}, // %d" % (g >> 63, g & (2**63 - 1), k))
    return lines


def text():
    return "\n".join(
        [
            "// The table of shortest(d) (src/style_shortest): for each k from %d to %d," % (K_MIN, K_MAX),
            "// g = floor(10^-k * 2^(125 - floor(log2(10^-k)))) + 1 as g1 * 2^63 + g0.",
            "// Written by test/differential/style_powers_of_ten.py, which a test runs to",
            "// check it; do not edit by hand.",
            "",
            '#include "include/internal/style_powers_of_ten"',
            "",
            "namespace freestd::detail {",
            "",
            "const uint64_t reciprocal_powers_of_ten[%d][2] = {" % (K_MAX - K_MIN + 1),
        ]
        + table()
        + ["};", "", "} // namespace freestd::detail", ""]
    )


def main(argv):
    check_formulas()
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2]) as f:
            if f.read() != text():
                print("%s is not the table this script writes" % argv[2])
                return 1
        return 0
    if len(argv) == 2:
        with open(argv[1], "w") as f:
            f.write(text())
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
