#!/usr/bin/env python3
"""Writes every Night Raven sound effect, shout and tune as WAV into content/sounds/.

Usage: python3 tools/synth/synth.py [--out DIR] [--only PREFIX] [--jobs N] [--list]

Standard library only. Deterministic: the same bytes on every run (noise comes from seeded
generators; nothing depends on time, hash seeds or the order in which the worker processes finish).
Files are 22.05 kHz, 16-bit, mono. Clips are rendered in parallel, one process per CPU.
"""

import argparse
import math
import multiprocessing
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the tools folder free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import fx  # noqa: E402
import hero  # noqa: E402
import instruments  # noqa: E402
import mountain  # noqa: E402
import music  # noqa: E402
import orochi  # noqa: E402
import traps  # noqa: E402
import ui  # noqa: E402
import enemies  # noqa: E402
import voice  # noqa: E402
from dsp import SR  # noqa: E402
from wav import write_wav  # noqa: E402

MODULES = [music, hero, voice, fx, traps, ui, enemies, orochi, mountain]  # music first: the longest renders start early
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_OUT = os.path.join(ROOT, "content", "sounds")


def all_clips():
    """(name, function, args) for every clip, name = path under content/sounds without extension."""
    for mod in MODULES:
        yield from mod.build()


def render_one(job):
    name, fn, args, out_dir = job
    t0 = time.monotonic()
    # Each clip starts from empty note caches, whichever worker renders it and whatever it did before.
    instruments.clear_caches()
    music.clear_caches()
    samples = fn(*args)
    bad = [v for v in samples if not math.isfinite(v)]
    if bad or not samples:
        raise ValueError(f"{name}: rendered {len(bad)} non-finite samples of {len(samples)}")
    peak = max(abs(v) for v in samples)
    size = write_wav(os.path.join(out_dir, name + ".wav"), samples)
    return name, len(samples) / SR, size, peak, time.monotonic() - t0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=DEFAULT_OUT, help="output folder (default: content/sounds)")
    ap.add_argument("--only", default="", help="only clips whose name starts with this")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--list", action="store_true", help="print the clip names and exit")
    opts = ap.parse_args()

    clips = [c for c in all_clips() if c[0].startswith(opts.only)]
    names = [c[0] for c in clips]
    if len(set(names)) != len(names):
        sys.exit("duplicate clip names")
    if opts.list:
        print("\n".join(sorted(names)))
        return
    jobs = [(name, fn, args, opts.out) for name, fn, args in clips]
    results = []
    if opts.jobs > 1 and len(jobs) > 1:
        with multiprocessing.Pool(min(opts.jobs, len(jobs))) as pool:
            results = list(pool.imap_unordered(render_one, jobs))
    else:
        results = [render_one(j) for j in jobs]
    total = 0
    for name, seconds, size, peak, took in sorted(results):
        total += size
        print(f"{name:28s} {seconds:6.2f} s  {size / 1024:8.1f} KiB  peak {peak:.2f}  ({took:.1f} s)")
    print(f"{len(results)} clips, {total / (1024 * 1024):.2f} MiB")


if __name__ == "__main__":
    main()
