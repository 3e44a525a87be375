#!/usr/bin/env python3
"""Runs a command and prints its wall time, its own CPU time and the CPU
time of every process under it (its children, and theirs), in seconds:
    wall_s=...  self_cpu_s=...  children_cpu_s=...  status=...
The command's own time is read from /proc while it runs (its last reading
before it ends, at most 50 ms short); the whole from the kernel's count of
this script's children once the command has been waited for."""
import os
import resource
import subprocess
import sys
import time

ticks = os.sysconf("SC_CLK_TCK")
start = time.monotonic()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
own = 0.0
while child.poll() is None:
    try:
        with open(f"/proc/{child.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        # utime and stime: the process's own, not its children's.
        own = (int(fields[11]) + int(fields[12])) / ticks
    except (OSError, IndexError, ValueError):
        pass
    time.sleep(0.05)
wall = time.monotonic() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
whole = usage.ru_utime + usage.ru_stime
print(f"wall_s={wall:.3f}")
print(f"self_cpu_s={own:.3f}")
print(f"children_cpu_s={max(whole - own, 0.001):.3f}")
print(f"status={child.returncode}")
