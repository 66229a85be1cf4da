"""The *_many functions compute without the GIL: while one thread computes,
another goes on running Python. Counted, not timed: with the GIL held through
the computation the other thread would run only in the switch intervals
(0.1 ms here) while the computing thread is still in Python, some ten thousand
loops; free, it runs all through the computation, millions of loops."""
import sys
import threading

import numpy as np

import wingdiv


def loops_while(compute):
    started = threading.Event()
    done = threading.Event()

    def worker():
        started.set()
        compute()
        done.set()

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1e-4)
    try:
        thread = threading.Thread(target=worker)
        thread.start()
        started.wait()
        loops = 0
        while not done.is_set():
            loops += 1
        thread.join()
    finally:
        sys.setswitchinterval(interval)
    return loops


def test_section_many_lets_other_threads_run():
    b = np.linspace(6.0, 14.0, 100_000)
    assert loops_while(lambda: wingdiv.section_many("torsion_box", b=b, jobs=1)) > 1_000_000


def test_galerkin_many_lets_other_threads_run():
    L = np.linspace(3.0, 6.0, 20_000)
    assert loops_while(lambda: wingdiv.galerkin_many(L=L, jobs=1)) > 1_000_000
