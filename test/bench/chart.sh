#!/usr/bin/env bash
# chart.sh BARS: draws the instruction counts in BARS, lines of
# "WORKLOAD|CONTENDER|INSTRUCTIONS", as an SVG bar chart on standard output:
# one group per workload, one bar per contender, each group scaled to its
# largest count, freestd's bar in its own colour.
set -euo pipefail

awk -F'|' '
function escape(s) { gsub(/&/, "\\&amp;", s); gsub(/</, "\\&lt;", s); gsub(/>/, "\\&gt;", s); return s }
{
    if (!($1 in group)) { group[$1] = ++groups; title[groups] = $1 }
    g = group[$1]
    n[g]++
    name[g, n[g]] = $2
    count[g, n[g]] = $3 + 0
    if ($3 + 0 > largest[g]) largest[g] = $3 + 0
    if (n[g] == 1) own[g] = $3 + 0
}
END {
    bar = 18; gap = 6; label = 190; width = 460; y = 40
    for (g = 1; g <= groups; g++) height += 28 + n[g] * (bar + gap) + 12
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" font-size=\"12\">\n", label + width + 220, height + 50
    printf "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n"
    printf "<text x=\"10\" y=\"22\" font-size=\"15\" font-weight=\"bold\">Instructions per operation (callgrind, -O2; shorter is better)</text>\n"
    for (g = 1; g <= groups; g++) {
        y += 20
        printf "<text x=\"10\" y=\"%d\" font-weight=\"bold\">%s</text>\n", y, escape(title[g])
        y += 8
        for (i = 1; i <= n[g]; i++) {
            w = largest[g] > 0 ? count[g, i] / largest[g] * width : 0
            colour = i == 1 ? "#d9480f" : "#748ffc"
            printf "<text x=\"%d\" y=\"%d\" text-anchor=\"end\">%s</text>\n", label - 8, y + bar - 5, escape(name[g, i])
            printf "<rect x=\"%d\" y=\"%d\" width=\"%.1f\" height=\"%d\" fill=\"%s\"/>\n", label, y, w, bar, colour
            ratio = count[g, i] > 0 ? own[g] / count[g, i] : 0
            printf "<text x=\"%.1f\" y=\"%d\">%.0f (freestd / this: %.2f)</text>\n", label + w + 6, y + bar - 5, count[g, i], ratio
            y += bar + gap
        }
        y += 12
    }
    printf "</svg>\n"
}' "$1"
