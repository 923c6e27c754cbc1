#!/usr/bin/env python3
"""report.py RESULTS TARGETS CHART: prints the tables of the figures that
measure.sh wrote to RESULTS, judges every target of TARGETS (see that file
for its columns) and draws the instruction counts as an SVG bar chart at
CHART: one group per workload, one bar per contender, each group scaled to
its largest count, freestd's bars in their own colour and a contender whose
text differs from the reference's (snprintf's) in grey and so marked."""

import statistics
import sys
from collections import defaultdict
from html import escape

OWN = "freestd"

# How each Cortex-M3 build is made; targets.tsv judges all but the
# semihosting crt0.
FLASH_START = {"flash_cortex_m3": "hosted crt0", "flash_cortex_m3_exceptions": "hosted crt0, exceptions on",
               "flash_cortex_m3_semihost_crt0": "semihosting crt0 (the tests')",
               "flash_cortex_m3_no_double": "hosted crt0, the line without its double"}

DIFFERS = "text differs from snprintf"


def read_results(path):
    """{group: {contender: {measure: [values]}}}, in the order measured."""
    results = defaultdict(lambda: defaultdict(lambda: defaultdict(list)))
    with open(path, encoding="utf-8") as f:
        for line in f:
            group, contender, measure, value = line.rstrip("\n").split("\t")
            results[group][contender][measure].append(value)
    return results


def read_targets(path):
    """(figure, group, peers, limit, title) for each line that is not a comment."""
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    return [(fig, group, [] if peers == "-" else peers.split(","), limit, title)
            for fig, group, peers, limit, title in rows]


def number(value):
    """A count with thousands separators, and one decimal unless it is 0."""
    text = f"{value:,.1f}"
    return text[:-2] if text.endswith(".0") else text


def count_text(count):
    """An instruction count, in millions from ten million on."""
    return f"{count / 1e6:,.1f} M" if count >= 1e7 else number(count)


def median(values):
    return statistics.median(float(v) for v in values)


def ratio(own, other):
    return "-" if own is None or not other else f"{own / other:.2f}"


def contenders(results, group):
    return [c for c in results[group] if c != "-"]


def is_own(contender):
    """Whether the contender is freestd, in one of its ways (freestd_format_to)."""
    return contender == OWN or contender.startswith(OWN + "_")


def differs(results, group, contender):
    """Whether the contender's text was compared with the reference's and differs."""
    return "differs" in results.get(group, {}).get(contender, {}).get("text", [])


def shown_name(results, group, contender):
    return f"{contender} ({DIFFERS})" if differs(results, group, contender) else contender


def figure(results, group, contender, measure):
    """The contender's median of the measure, or None when it was not measured."""
    values = results.get(group, {}).get(contender, {}).get(measure)
    return median(values) if values else None


def time_text(values):
    seconds = sorted(float(v) for v in values)
    return (f"{statistics.median(seconds) * 1e3:.3f} "
            f"({seconds[0] * 1e3:.3f}–{seconds[-1] * 1e3:.3f}) ms")


def table(header, rows):
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()


def timed_rows(results, group, label):
    """Rows of time and instructions, freestd / contender, for one group."""
    own_time = figure(results, group, OWN, "seconds")
    own_count = figure(results, group, OWN, "instructions")
    unit = results[group]["-"]["unit"][0]
    for c in contenders(results, group):
        figures = results[group][c]
        if "absent" in figures:
            yield [label, c, "absent (" + figures["absent"][0] + ")", "", "", ""]
            continue
        count = figure(results, group, c, "instructions")
        yield [label, shown_name(results, group, c), time_text(figures["seconds"]),
               ratio(own_time, median(figures["seconds"])), "-" if count is None else f"{count_text(count)} {unit}",
               ratio(own_count, count)]


def judge(results, fig, target, peers, limit):
    """The measured figure of one target as a text, and whether it is met
    (None when it was not measured). TARGET is a group, whose freestd
    contender is judged, or GROUP:CONTENDER for another of freestd's
    contenders of the group."""
    group, _, own_name = target.partition(":")
    own_name = own_name or OWN
    if fig in ("heap_blocks", "flash_total", "instructions_total"):
        measure = {"heap_blocks": "heap_blocks", "flash_total": "flash_bytes", "instructions_total": "instructions"}[fig]
        value = figure(results, group, own_name, measure)
        if value is None:
            return None, None
        if differs(results, group, own_name):
            return DIFFERS, False
        shown = {"heap_blocks": f"{value:.2f}", "flash_total": f"{number(value)} bytes",
                 "instructions_total": count_text(value)}[fig]
        return shown, value <= limit
    measure = {"instructions": "instructions", "own_instructions": "instructions", "seconds": "seconds",
               "extra_instructions": "instructions", "extra_bytes": "stripped_bytes", "extra_text": "text_bytes",
               "flash_bytes": "flash_bytes"}[fig]
    own = figure(results, group, own_name, measure)
    # PEERS are contenders of the group, or for own_instructions other groups
    # whose freestd figure is the one to compare with. A peer whose text
    # differs from the reference's is not compared with.
    compared = [(p, OWN, p) if fig == "own_instructions" else (group, p, p) for p in peers]
    others = sorted((figure(results, g, c, measure), name) for g, c, name in compared
                    if figure(results, g, c, measure) is not None and not differs(results, g, c))
    if own is None or not others:
        return None, None
    if differs(results, group, own_name):
        return DIFFERS, False
    best, best_name = others[0]
    if fig in ("extra_bytes", "extra_text", "flash_bytes"):
        value = own - best
        return f"{number(value)} bytes ({number(own)}; {number(best)} {best_name})", value <= limit
    if fig == "extra_instructions":
        value = own - best
        return f"{count_text(value)} ({count_text(own)}; {count_text(best)} {best_name})", value <= limit
    value = own / best
    shown = [f"{v * 1e3:.3f} ms" if measure == "seconds" else count_text(v) for v in (own, best)]
    return f"{value:.3f} ({shown[0]}; {shown[1]} {best_name})", value <= limit


def chart(results, groups, path):
    bar, gap, label, width = 18, 6, 190, 460
    bars = [(g, results[g]["-"]["title"][0], results[g]["-"]["unit"][0],
             [(c, figure(results, g, c, "instructions")) for c in contenders(results, g)
              if figure(results, g, c, "instructions") is not None]) for g in groups]
    height = sum(28 + len(b) * (bar + gap) + 12 for _, _, _, b in bars)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{label + width + 380}" height="{height + 66}" '
           'font-family="sans-serif" font-size="12">',
           '<rect width="100%" height="100%" fill="white"/>',
           '<text x="10" y="22" font-size="15" font-weight="bold">'
           'Instructions per operation (callgrind, -O2; shorter is better)</text>',
           '<text x="10" y="40">orange: freestd; blue: a peer; grey, marked: a peer whose text differs '
           'from snprintf\'s</text>']
    y = 56
    for group, title, unit, group_bars in bars:
        y += 20
        out.append(f'<text x="10" y="{y}" font-weight="bold">{escape(title)}</text>')
        y += 8
        largest = max(count for _, count in group_bars)
        own = dict(group_bars).get(OWN)
        for name, count in group_bars:
            w = count / largest * width if largest > 0 else 0
            colour = "#d9480f" if is_own(name) else "#adb5bd" if differs(results, group, name) else "#748ffc"
            notes = [f"freestd / this: {own / count:.2f}"] if own is not None and not is_own(name) and count > 0 else []
            notes += [DIFFERS] if differs(results, group, name) else []
            note = f" ({'; '.join(notes)})" if notes else ""
            out.append(f'<text x="{label - 8}" y="{y + bar - 5}" text-anchor="end">{escape(name)}</text>')
            out.append(f'<rect x="{label}" y="{y}" width="{w:.1f}" height="{bar}" fill="{colour}"/>')
            out.append(f'<text x="{label + w + 6:.1f}" y="{y + bar - 5}">'
                       f'{number(count)} {escape(unit)}{escape(note)}</text>')
            y += bar + gap
        y += 12
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def flash_rows(results, group):
    """Rows of flash, the program's and freestd's minus it, for one Cortex-M3 build."""
    own = figure(results, group, OWN, "flash_bytes")
    for c in contenders(results, group):
        size = figure(results, group, c, "flash_bytes")
        if size is None:
            yield [FLASH_START[group], c, "absent (" + results[group][c]["absent"][0] + ")", ""]
        else:
            yield [FLASH_START[group], c, f"{number(size)} bytes", "-" if own is None else number(own - size)]


def host_tables(results, workloads):
    """The tables of the programs measured on the build machine."""
    rounds = len(results[workloads[0]][OWN]["seconds"])
    print(f"Workloads ({rounds} rounds; time: median (min–max) of the rounds; ratios are freestd / contender)")
    print()
    table(["workload", "contender", "time", "time ratio", "instructions", "instr. ratio"],
          [row for g in workloads for row in timed_rows(results, g, results[g]["-"]["title"][0])])

    print("Peak resident memory of the whole program")
    print()
    own_peak = figure(results, "demo", OWN, "peak_kib")
    table(["program", "peak", "freestd / program"],
          [[c, f"{figure(results, 'demo', c, 'peak_kib'):.0f} KiB", ratio(own_peak, figure(results, "demo", c, "peak_kib"))]
           for c in contenders(results, "demo") if figure(results, "demo", c, "peak_kib") is not None])

    print("Compiling (ratios are freestd / program)")
    print()
    builds = [g for g in results if g.startswith("compile")]
    table(["build", "program", "time", "time ratio", "instructions", "instr. ratio"],
          [row for g in builds for row in timed_rows(results, g, results[g]["-"]["title"][0])])

    print("Stripped size and shared libraries")
    print()
    own_size = figure(results, "demo", OWN, "stripped_bytes")
    table(["program", "stripped", "freestd minus program", "shared libraries"],
          [[c, f"{number(figure(results, 'demo', c, 'stripped_bytes'))} bytes",
            number(own_size - figure(results, "demo", c, "stripped_bytes")), results["demo"][c]["libraries"][0].strip()]
           for c in contenders(results, "demo") if figure(results, "demo", c, "stripped_bytes") is not None])

    if "noexcept_print" in results:
        print("Text of a program with a clean-up and a noexcept function that prints")
        print()
        table(["built", "text"],
              [[c, f"{number(figure(results, 'noexcept_print', c, 'text_bytes'))} bytes"]
               for c in contenders(results, "noexcept_print")])


def main(results_path, targets_path, chart_path):
    results = read_results(results_path)
    workloads = [g for g in results if not g.startswith("compile") and "title" in results[g]["-"]]
    if workloads:
        host_tables(results, workloads)

    flash = [g for g in FLASH_START if g in results]
    if flash:
        print("Flash (text + data) on Cortex-M3 with picolibc")
        print()
        table(["start-up", "program", "flash", "freestd minus program"],
              [row for g in flash for row in flash_rows(results, g)])
        print("The targets judge the hosted crt0. The tests' semihosting crt0 reports a fault with printf,")
        print("which links libc's float printing into both programs whether they use it or not.")
        print()

    print("Targets")
    print()
    rows = []
    for fig, group, peers, limit, title in read_targets(targets_path):
        measured, met = judge(results, fig, group, peers, float(limit))
        verdict = "not measured" if met is None else "met" if met else "missed"
        rows.append([title, measured or "-", "≤ " + limit, verdict])
    table(["target", "measured (freestd; the best peer)", "limit", "verdict"], rows)

    if workloads:
        chart(results, workloads, chart_path)
        print(f"chart: {chart_path}")
    else:
        print("chart: not drawn, no workload measured")


if __name__ == "__main__":
    main(*sys.argv[1:])
