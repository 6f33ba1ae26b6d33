#!/usr/bin/python3
"""The results page of a season in Chromium: how soon it opens and how soon the search answers.

Usage: bench/results/browser_bench.py VARROW_CONNECT [rounds]   (default 21 rounds)

Makes a 99,999-run single-lane file (30 entries) and a day's 500 runs of the same kind, has
the program write the page of each (--html), and opens them in Debian's headless Chromium
(a temporary profile, no network, as the browser test runs it). Each measure beside a
baseline taken in the same run, the medians printed:

- opening: from asking for the page to its load event, the script's first rows built;
  baseline: the same file's CSV export opened as text.
- searching: from the typed entry reaching the box (its input event) to the next frame
  after the page has shown that entry's runs, each round another entry, the box cleared in
  between; goal: within 200 ms. Baseline: the same on the day's page.
- sorting by ET, then back by run: the same, for the headings.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "results"))
import browser_test as bt  # noqa: E402  (its race files and its browser)

# Types `entry` into the box and waits for the frame after the page answered; milliseconds.
SEARCH = """
var done = arguments[arguments.length - 1];
var box = document.getElementById('entry');
box.value = arguments[0];
var start = performance.now();
box.dispatchEvent(new Event('input'));
requestAnimationFrame(function () {
  setTimeout(function () { done(performance.now() - start); }, 0);
});
"""

SORT = """
var done = arguments[arguments.length - 1];
var button = document.querySelectorAll('table.runs th button')[arguments[0]];
var start = performance.now();
button.click();
requestAnimationFrame(function () {
  setTimeout(function () { done(performance.now() - start); }, 0);
});
"""


def load_ms(driver, url):
    driver.get("about:blank")
    start = time.perf_counter()
    bt.open_page(driver, url)
    return (time.perf_counter() - start) * 1000


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    entries = [f"{100 + 7 * i:5d}" for i in range(30)]
    folder = tempfile.mkdtemp(prefix="varrow-results-bench-")
    try:
        for name, count in (("season.txt", 99999), ("day.txt", 500)):
            data, _ = bt.single_lane_file(count, entries)
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        season = bt.make_page(program, folder, "season.html", ["season.txt"], "en_US.UTF-8")
        day = bt.make_page(program, folder, "day.html", ["day.txt"], "en_US.UTF-8")
        csv = os.path.join(folder, "season.csv")
        subprocess.run([program, "--csv", os.path.join(folder, "season.txt"), csv], check=True,
                       env=dict(os.environ, LC_ALL="en_US.UTF-8"))
        print(f"season.html {os.path.getsize(season[7:]):,} bytes (99,999 runs); "
              f"day.html {os.path.getsize(day[7:]):,} bytes (500 runs); "
              f"season.csv {os.path.getsize(csv):,} bytes")

        profile = tempfile.mkdtemp(prefix="profile-", dir=folder)
        driver = bt.browser(profile)
        driver.set_script_timeout(60)
        try:
            opened, text = [], []
            for _ in range(max(3, rounds // 3)):
                text.append(load_ms(driver, "file://" + csv))
                opened.append(load_ms(driver, season))
            searched = {}
            sorted_ms = {}
            for name, url in (("day", day), ("season", season)):
                bt.open_page(driver, url)
                times = []
                for i in range(rounds):
                    times.append(driver.execute_async_script(SEARCH, entries[i % 30].strip()))
                    driver.execute_async_script(SEARCH, "")
                rows = driver.execute_script(
                    "return document.querySelectorAll('table.runs tbody tr').length")
                searched[name] = times
                sorts = []
                for _ in range(max(3, rounds // 3)):
                    et = driver.execute_script(
                        "return Array.from(document.querySelectorAll('table.runs th'))"
                        ".findIndex(function (h) { return h.textContent.trim() === 'ET'; })")
                    sorts.append(driver.execute_async_script(SORT, et))
                    driver.execute_async_script(SORT, 0)
                sorted_ms[name] = sorts
                print(f"{name}: {rows} rows built after the last search was cleared")
        finally:
            driver.quit()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    def line(what, values, base_what, base):
        print(f"{what:<42} {statistics.median(values):9.1f}   {base_what:<34} "
              f"{statistics.median(base):9.1f}   (worst {max(values):.1f})")

    print(f"{'measure (Chromium, headless)':<42} {'median ms':>9}   {'baseline':<34} {'median ms':>9}")
    line("open season.html (99,999 runs)", opened, "open season.csv as text", text)
    line("search an entry, season.html", searched["season"], "the same, day.html (500 runs)",
         searched["day"])
    print(f"{'  first search after opening':<42} {searched['season'][0]:9.1f}")
    line("sort by ET, season.html", sorted_ms["season"], "the same, day.html", sorted_ms["day"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
