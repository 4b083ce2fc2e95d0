#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints scripts/bench's table, tab-separated: the rows of bench/budgets.json filled in from
the benchmarks' JSON results, each with its verdict (ok, OVER, MISSING or -).
Usage: bench_table.py BUDGETS RESULTS..."""
import json
import math
import operator
import re
import sys


def results(paths):
    """The median of every benchmark by its name and arguments alone (the iteration counts live
    where the benchmarks are registered); with one repetition, its only run. None when any
    repetition stopped with an error."""
    runs = {}
    for path in paths:
        with open(path) as f:
            for run in json.load(f)["benchmarks"]:
                name = re.sub("/iterations:[0-9]+", "", run["run_name"], count=1)
                name = re.sub("/manual_time$", "", name)
                runs.setdefault(name, []).append(run)
    medians = {}
    for name, found in runs.items():
        median = [r for r in found if r.get("aggregate_name") == "median"]
        if any(r.get("error_occurred") is True for r in found):
            medians[name] = None
        elif median or len(found) == 1:
            medians[name] = (median or found)[0]
    return medians


def value(spec, medians):
    """A number, None where the measurement is missing, or "-"."""
    if spec == "-" or isinstance(spec, (int, float)):
        return spec
    if isinstance(spec, list):
        how, a, b = spec[0], value(spec[1], medians), value(spec[2], medians)
        return None if a is None or b is None else a / b if how == "ratio" else a - b
    name, field = spec.rsplit(" ", 1)
    return (medians.get(name) or {}).get(field)


def show(x):
    """Three decimals at most, rounded half away from zero; "?" where missing."""
    if not isinstance(x, (int, float)):
        return "?" if x is None else x
    x = math.copysign(math.floor(abs(x) * 1000 + 0.5), x) / 1000
    return ("-0" if math.copysign(1, x) < 0 else "0") if x == 0 else \
        str(int(x)) if x.is_integer() else repr(x)


def row(spec, medians):
    if "command" in spec:  # a window command beside its floor, measured in the same iterations
        spec = {f: spec["command"] + " " + field
                for f, field in (("time", "real_time"), ("floor", "floor_ms"), ("ratio", "ratio"))
                } | spec
    columns = {c: value(spec[c], medians) for c in ("time", "floor", "ratio")}
    budget = spec.get("budget")
    met, text = None, "-"
    if budget:
        bound = value(budget["bound"], medians)
        if "of" in budget and bound is not None:
            of = columns[budget["of"]]
            bound = None if of is None else of * bound
        have = columns[budget["column"]]
        compare = operator.le if budget["op"] == "<=" else operator.lt
        met = None if have is None or bound is None else compare(have, bound)
        text = budget["text"].replace("{bound}", str(show(bound)))
    shown = {c: show(v * 1e-3 if spec.get("unit") == "us" and c != "ratio"
                     and isinstance(v, (int, float)) else v) for c, v in columns.items()}
    verdict = ("MISSING" if None in columns.values() or (budget and met is None)
               else "-" if not budget else "ok" if met else "OVER")
    return [spec["measure"], shown["time"], shown["floor"], shown["ratio"], text, verdict]


def main():
    with open(sys.argv[1]) as f:
        rows = json.load(f)["rows"]
    medians = results(sys.argv[2:])
    print("measure\ttime (ms)\tfloor (ms)\tratio\tbudget\tverdict")
    for spec in rows:
        print("\t".join(row(spec, medians)))


main()
