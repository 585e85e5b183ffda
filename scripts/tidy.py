#!/usr/bin/env python3
"""Runs clang-tidy (.clang-tidy at the root) over the project's own sources, using the
compile_commands.json of a configured build, two files at a time.

A clean file is remembered under ${XDG_CACHE_HOME:-~/.cache}/korbal-tidy, keyed by a hash of
its preprocessed text (so every header it includes counts), the .clang-tidy contents and the
clang-tidy version: a re-run skips files nothing has changed for, as ccache does for the
compiler. A file with findings is never remembered.

Usage: scripts/tidy.py [BUILD_DIR] [-j N]     (exit status 1 on any finding)
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Our sources only: generated moc/uic files and the libraries' headers are not ours to fix.
SOURCE_DIRS = ("src", "tests", "bench", "fuzz")
HEADER_FILTER = "^" + re.escape(str(ROOT)) + "/(" + "|".join(SOURCE_DIRS) + ")/"


def preprocess_key(entry, salt):
    """Hash of the file as the compiler sees it, or None when it cannot be preprocessed."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg == "-c":
            continue
        out.append(arg)
    run = subprocess.run(out + ["-E", "-o", "-"], cwd=entry["directory"],
                         capture_output=True)
    if run.returncode != 0:
        return None
    digest = hashlib.sha256(salt)
    digest.update(run.stdout)
    return digest.hexdigest()


def tidy(entry, build_dir, cache_dir, salt):
    path = entry["file"]
    key = preprocess_key(entry, salt) if cache_dir else None
    if key and (cache_dir / key).exists():
        return path, True, "", True
    run = subprocess.run(["clang-tidy", "-p", str(build_dir), "--quiet",
                          "--header-filter=" + HEADER_FILTER, path],
                         capture_output=True, text=True)
    clean = run.returncode == 0 and "warning:" not in run.stdout and "error:" not in run.stdout
    if clean and key:
        (cache_dir / key).touch()
    return path, clean, run.stdout + run.stderr, False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", nargs="?", default=str(ROOT / "build"))
    parser.add_argument("-j", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--no-cache", action="store_true")
    options = parser.parse_args()
    build_dir = Path(options.build_dir).resolve()
    entries = json.loads((build_dir / "compile_commands.json").read_text())
    wanted = [e for e in entries
              if Path(e["file"]).resolve().is_relative_to(ROOT)
              and Path(e["file"]).resolve().relative_to(ROOT).parts[0] in SOURCE_DIRS]
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True).stdout
    salt = version + (ROOT / ".clang-tidy").read_bytes() + HEADER_FILTER.encode()
    cache_dir = None
    if not options.no_cache:
        cache_dir = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "korbal-tidy"
        cache_dir.mkdir(parents=True, exist_ok=True)
    failed = []
    skipped = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.j) as pool:
        jobs = [pool.submit(tidy, e, build_dir, cache_dir, salt) for e in wanted]
        for job in concurrent.futures.as_completed(jobs):
            path, clean, output, cached = job.result()
            skipped += cached
            if not clean:
                failed.append(path)
                sys.stdout.write(output)
                sys.stdout.flush()
    print(f"clang-tidy: {len(wanted)} files, {skipped} unchanged since a clean run, "
          f"{len(failed)} with findings")
    for path in sorted(failed):
        print("  " + os.path.relpath(path, ROOT))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
