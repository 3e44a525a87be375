#!/usr/bin/env python3
"""Files at once, measured: kestrova-cli's default (--jobs auto) against
--jobs 1 and against fixed numbers of files at once, on folders made with
ffmpeg, each under taskset on a set of processors (the program's rule sees
only those), in alternating rounds.

    jobs_bench.py CLI WORK REPEATS CPUSETS...

CPUSETS are taskset lists ("0,1", "4-7"); "all" is every processor;
KESTROVA_BENCH_FOLDERS names the folders to measure (all three by default). Each
run prints one line to standard error; at the end one table row a folder
and processor set goes to standard output, and WORK/traces.txt gets, for
each default run of the first round, its trace: every 100 ms the time, the
busy share of those processors over the interval (from /proc/stat) and
the files being encoded (ffmpeg processes under the program)."""
import os
import resource
import statistics
import subprocess
import sys
import time

cli, work, repeats, cpusets = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
ticks = os.sysconf("SC_CLK_TCK")


def parse_cpus(text):
    if text == "all":
        return sorted(os.sched_getaffinity(0))
    cpus = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            cpus += range(int(a), int(b) + 1)
        else:
            cpus.append(int(part))
    return cpus


def cpu_times(cpus):
    busy = idle = 0
    want = {f"cpu{c}" for c in cpus}
    with open("/proc/stat") as stat:
        for line in stat:
            fields = line.split()
            if fields[0] in want:
                v = list(map(int, fields[1:9]))
                idle += v[3] + v[4]
                busy += v[0] + v[1] + v[2] + v[5] + v[6] + v[7]
    return busy, idle


def encoders_under(root):
    parent, names = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                text = stat.read()
        except OSError:
            continue
        names[int(entry)] = text[text.index("(") + 1:text.rindex(")")]
        parent[int(entry)] = int(text.rsplit(")", 1)[1].split()[1])
    count = 0
    for pid, name in names.items():
        if name != "ffmpeg":
            continue
        up = pid
        while up > 1 and up != root:
            up = parent.get(up, 0)
        count += up == root
    return count


def make_folders():
    def clip(path, size, seconds):
        if os.path.exists(path):
            return
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", f"testsrc2=s={size}:r=25:d={seconds}",
                        "-f", "lavfi", "-i", f"sine=frequency=440:duration={seconds}", "-c:v", "libx264", "-preset",
                        "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path], check=True)
    folders = {}
    for name in ("small", "films", "mixed"):
        folders[name] = os.path.join(work, name)
        os.makedirs(folders[name], exist_ok=True)
    clip(os.path.join(work, "clip.mp4"), "480x270", 3)
    clip(os.path.join(work, "film.mp4"), "1920x1080", 20)
    for i in range(1, 61):
        dest = os.path.join(folders["small"], f"clip_{i:02d}.mp4")
        if not os.path.exists(dest):
            os.link(os.path.join(work, "clip.mp4"), dest)
    for i in range(1, 7):
        dest = os.path.join(folders["films"], f"film_{i}.mp4")
        if not os.path.exists(dest):
            os.link(os.path.join(work, "film.mp4"), dest)
    # A mixed folder: films among the clips, as a phone's folder holds them.
    for i in range(1, 31):
        dest = os.path.join(folders["mixed"], f"m{i:02d}_clip.mp4")
        if not os.path.exists(dest):
            os.link(os.path.join(work, "clip.mp4"), dest)
        if i % 10 == 5:
            dest = os.path.join(folders["mixed"], f"m{i:02d}_film.mp4")
            if not os.path.exists(dest):
                os.link(os.path.join(work, "film.mp4"), dest)
    return folders


def run(folder, jobs, cpus, trace):
    out = os.path.join(work, "out")
    subprocess.run(["rm", "-rf", out], check=True)
    os.makedirs(out)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start_cpu = cpu_times(cpus)
    start = time.monotonic()
    command = ["taskset", "-c", ",".join(map(str, cpus)), cli, "--quiet", "--jobs", str(jobs), folder, out]
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    own = 0.0
    rows = []
    last = start_cpu
    while child.poll() is None:
        time.sleep(0.1)
        try:
            with open(f"/proc/{child.pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            own = (int(fields[11]) + int(fields[12])) / ticks
        except (OSError, IndexError, ValueError):
            pass
        now = cpu_times(cpus)
        if trace:
            db, di = now[0] - last[0], now[1] - last[1]
            rows.append((time.monotonic() - start, db / (db + di) if db + di else 0, encoders_under(child.pid)))
        last = now
    wall = time.monotonic() - start
    end_cpu = cpu_times(cpus)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    whole = (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)
    db, di = end_cpu[0] - start_cpu[0], end_cpu[1] - start_cpu[1]
    if child.returncode != 0:
        sys.exit(f"{folder} --jobs {jobs} ended with status {child.returncode}")
    return {"wall": wall, "busy": db / (db + di), "own": own, "children": max(whole - own, 0.001), "trace": rows}


def candidates(name, cores):
    # Fixed numbers to find the best among: around half the processors and
    # all of them; for the six films at most six.
    if name == "films":
        return sorted({n for n in (2, 3, 4, 6) if n <= max(2, cores) and (cores > 4 or n in (2, 4))})
    return sorted({max(2, cores // 4 * 2), cores} if cores > 4 else {2, cores})


folders = make_folders()
traces = open(os.path.join(work, "traces.txt"), "w")
table = []
for cpuset in cpusets:
    cpus = parse_cpus(cpuset)
    cores = len(cpus)
    names = ["small", "films"] + (["mixed"] if cpuset == "all" or cores >= 15 else [])
    # KESTROVA_BENCH_FOLDERS="small mixed" measures only those.
    names = [n for n in names if n in os.environ.get("KESTROVA_BENCH_FOLDERS", "small films mixed").split()]
    for name in names:
        variants = ["auto", 1] + [n for n in candidates(name, cores) if n != 1]
        results = {v: [] for v in variants}
        # A run right after --jobs 1, or the first of a folder, took 8 to
        # 15 % longer whatever its number (six films on 15 processors:
        # --jobs 6 8.67 s after --jobs 1, 7.77 s after itself; the default
        # 8.73 s and 7.85 s), and the alternating order put the default in
        # those places every round. An untimed run with every file the
        # processors hold comes first, and after each --jobs 1.
        warm = max(candidates(name, cores))
        run(folders[name], warm, cpus, False)
        for round_number in range(repeats):
            order = variants if round_number % 2 == 0 else list(reversed(variants))
            for variant in order:
                if variant != 1 and results[1] and order.index(variant) == order.index(1) + 1:
                    run(folders[name], warm, cpus, False)
                result = run(folders[name], variant, cpus, variant == "auto" and round_number == 0)
                results[variant].append(result)
                print(f"{cores} cpus ({cpuset}), {name}, --jobs {variant}: {result['wall']:.2f} s, "
                      f"busy {100 * result['busy']:.0f} %", file=sys.stderr, flush=True)
                if result["trace"]:
                    traces.write(f"## {name} on {cores} processors ({cpuset}), default\n")
                    for t, share, files in result["trace"]:
                        traces.write(f"{t:6.1f} {100 * share:5.1f} {files}\n")
                    traces.flush()
        median = {v: statistics.median(r["wall"] for r in results[v]) for v in variants}
        fixed = [v for v in variants if v != "auto"]
        best = min(fixed, key=lambda v: median[v])
        auto = results["auto"]
        table.append((cores, cpuset, name, min(r["wall"] for r in auto), max(r["wall"] for r in auto),
                      statistics.median(r["busy"] for r in auto), best, median[best], median[1],
                      statistics.median(r["busy"] for r in results[best]),
                      statistics.median(100 * r["own"] / r["children"] for r in auto),
                      median["auto"] / median[best]))
# A machine busy with other work: a busy loop on each of half the
# processors of the largest set, and the small clips by default on all of it.
# The most files running at once should not pass the idle half.
largest = max((parse_cpus(c) for c in cpusets), key=len)
if len(largest) >= 4:
    half = largest[: len(largest) // 2]
    hogs = [subprocess.Popen(["taskset", "-c", str(c), "sh", "-c", "while :; do :; done"]) for c in half]
    try:
        time.sleep(0.5)
        for round_number in range(repeats):
            result = run(folders["small"], "auto", largest, True)
            most = max(files for _, _, files in result["trace"])
            print(f"busy machine: {len(largest)} processors, {len(half)} busy with a loop each: small clips by default "
                  f"{result['wall']:.2f} s, at most {most} files at once", file=sys.stderr, flush=True)
            if round_number == 0:
                traces.write(f"## small on {len(largest)} processors, {len(half)} of them busy with other work, default\n")
                for t, share, files in result["trace"]:
                    traces.write(f"{t:6.1f} {100 * share:5.1f} {files}\n")
            table_hog = (len(largest), len(half), result["wall"], most)
    finally:
        for hog in hogs:
            hog.kill()
            hog.wait()
    print(f"busy machine: {table_hog[1]} of {table_hog[0]} processors busy with other work; small clips by default "
          f"{table_hog[2]:.2f} s with at most {table_hog[3]} files at once (idle processors: "
          f"{table_hog[0] - table_hog[1]})")

# Two shards of the small clips at once on the largest set, as two
# machines' worth of work started on one: each sees the other's encodes as
# other work, so together they should stay within the processors.
def shards(cpus, trace_rows):
    out = [os.path.join(work, f"out_shard{n}") for n in (1, 2)]
    for folder in out:
        subprocess.run(["rm", "-rf", folder], check=True)
        os.makedirs(folder)
    start = time.monotonic()
    last = cpu_times(cpus)
    children = [subprocess.Popen(["taskset", "-c", ",".join(map(str, cpus)), cli, "--quiet", "--shard", f"{n}/2",
                                  folders["small"], out[n - 1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                for n in (1, 2)]
    while any(child.poll() is None for child in children):
        time.sleep(0.1)
        now = cpu_times(cpus)
        db, di = now[0] - last[0], now[1] - last[1]
        trace_rows.append((time.monotonic() - start, db / (db + di) if db + di else 0,
                           sum(encoders_under(child.pid) for child in children)))
        last = now
    return time.monotonic() - start


if len(largest) >= 4:
    walls, most = [], 0
    for round_number in range(repeats):
        rows = []
        walls.append(shards(largest, rows))
        most = max(most, max(files for _, _, files in rows))
        print(f"two shards at once: {len(largest)} processors, small clips {walls[-1]:.2f} s, at most "
              f"{max(files for _, _, files in rows)} files at once between them", file=sys.stderr, flush=True)
        if round_number == 0:
            traces.write(f"## small in two shards at once on {len(largest)} processors, default\n")
            for t, share, files in rows:
                traces.write(f"{t:6.1f} {100 * share:5.1f} {files}\n")
            traces.flush()
    print(f"two shards at once on {len(largest)} processors: small clips {statistics.median(walls):.2f} s (median), "
          f"at most {most} files at once between them")

print("| processors | folder | default (auto) s | busy | best fixed | its s | busy | `--jobs 1` s | default / best "
      "| program CPU / children |")
print("|---|---|---|---|---|---|---|---|---|---|")
for (cores, cpuset, name, lo, hi, busy, best, best_s, one_s, best_busy, own, ratio) in table:
    print(f"| {cores} ({cpuset}) | {name} | {lo:.2f}–{hi:.2f} | {100 * busy:.0f} % | `--jobs {best}` | {best_s:.2f} | "
          f"{100 * best_busy:.0f} % | {one_s:.2f} | {ratio:.3f} | {own:.2f} % |")
