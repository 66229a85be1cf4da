"""Timing of the Python module, run by hand (not a test):

    PYTHONPATH=build/python/module python3 bench/python_module_bench.py

One wingdiv.section() call of the torsion box (compare with the C++ call,
build/bench/wingdiv_section_call_bench), and section_many over a million
torsion-box points on every core, in wall time."""
import os
import time
import timeit

import numpy as np

import wingdiv


def section_call_microseconds(repeats=5, number=20_000):
    times = timeit.repeat(lambda: wingdiv.section("torsion_box", b=10.0), repeat=repeats, number=number)
    return min(times) / number * 1e6


def section_many_seconds(points=1_000_000, jobs=None):
    b = np.linspace(6.0, 14.0, points)
    start = time.perf_counter()
    result = wingdiv.section_many("torsion_box", b=b, jobs=jobs)
    elapsed = time.perf_counter() - start
    assert (result["error"] == "").all()
    return elapsed


if __name__ == "__main__":
    print(f"wingdiv {wingdiv.__version__}, {os.cpu_count()} cores")
    print(f"section('torsion_box', b=10.0): {section_call_microseconds():.2f} us per call (best of 5)")
    for jobs in (1, None):
        print(f"section_many over 1 000 000 torsion-box points, jobs={jobs}: {section_many_seconds(jobs=jobs):.2f} s")
