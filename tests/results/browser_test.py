#!/usr/bin/python3
"""The results page in a real browser: Debian's Chromium, headless, driven by Selenium.

Usage: browser_test.py VARROW_CONNECT [--screenshots DIR]

Makes race files, has the program write their results pages (--html) and checks in the
browser: every run is in the page (a file of more runs than the page builds at once
included, as the reader scrolls to its end), typing an entry shows only that entry's runs
(the whole entry, never a part of another one's), a heading sorts its column by the numbers
the cells show (a comma as the decimal separator included), the page shows every run with
scripts disabled, and on a phone 390 pixels wide no text is cut off, the page itself does
not scroll sideways and the run and entry columns stay put while the table does. Printed,
the search box is left out and the headings repeat on every page.

Chromium runs headless with a temporary profile and no network: only file:// pages.
Exits 77 (skipped) when Chromium is not installed; anything else missing is a failure.
With --screenshots, also saves the phone and desktop views as results-phone.png and
results-desktop.png in DIR.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

if not os.path.exists(CHROMIUM):
    print(f"SKIP: {CHROMIUM} is not installed (Debian package chromium)")
    sys.exit(77)

from selenium import webdriver  # noqa: E402  (after the skip: Chromium first)
from selenium.webdriver.chrome.options import Options  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print(f"FAILED: {what}", flush=True)
    return condition


# ---- Race files ------------------------------------------------------------------------


def header(runs, mode, mask1, mask2):
    return f"{runs:05d}{mode}{mask1}{mask2}".encode("ascii")


def two_lane_record(left, right, winner, margin):
    def lane(letter, entry, dial, rt, speed, et):
        return f"{letter}{entry}{dial}{rt}{speed}{et}"

    text = lane("L", *left) + lane("R", *right) + winner + margin
    assert len(text) == 56, text
    return text.encode("latin-1")


def single_lane_record(lane, entry, rt, vrt, sixty, mid, speed, et):
    text = f"{lane}{entry}{rt}{vrt}{sixty}{mid}{speed}{et}"
    assert len(text) == 35, text
    return text.encode("latin-1")


def et_text(field, separator):
    """An ET field of plain digits as the viewer shows it."""
    return str(int(field[:2])) + separator + field[2:]


# Entries one of which is part of another's number: typing one must never show the other.
ENTRIES = ["  101", " 1010", "   11", "    1", "  210"]


def two_lane_file():
    """Ten pairs, ET and speed installed, each won by the smaller RT + ET - dial and by that
    margin, but pair 8, recorded for its loser (a run check flag); returns the bytes and the
    runs as (run, entry, ET)."""
    records, runs = [], []
    for i in range(10):
        left_entry, right_entry = ENTRIES[i % 5], ENTRIES[(i + 2) % 5]
        left_et, right_et = 9500 + 37 * i, 10400 - 23 * i  # neither under its dial
        left_package, right_package = 512 + left_et - 9500, 431 + right_et - 10100
        winner = "L" if (left_package < right_package) != (i == 7) else "R"
        records.append(two_lane_record(
            (left_entry, "0950", "00512", "13245", f"{left_et:05d}"),
            (right_entry, "1010", "00431", "12890", f"{right_et:05d}"),
            winner, f"{abs(left_package - right_package):05d}"))
        runs.append((str(i + 1), left_entry, f"{left_et:05d}"))
        runs.append(("", right_entry, f"{right_et:05d}"))
    return header(20, "0", "C", "0") + b"".join(records), runs


def single_lane_file(count, entries):
    """`count` runs, ET and speed installed; the ETs cross 10 s, so text order is no order."""
    records, runs = [], []
    for i in range(count):
        entry = entries[i % len(entries)]
        et = f"{8800 + (i * 7919) % 2900:05d}"  # 8.800 to 11.699
        records.append(single_lane_record("L" if i % 2 == 0 else "R", entry, "00488", "0450",
                                          "01234", "05678", "12345", et))
        runs.append((str(i + 1), entry, et))
    return header(count, "1", "6", "0") + b"".join(records), runs


def make_page(program, folder, name, files, locale):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_NUMERIC")}
    env["LC_ALL"] = locale
    page = os.path.join(folder, name)
    done = subprocess.run([program, "--html", page] + [os.path.join(folder, f) for f in files],
                          env=env, capture_output=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"--html failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    return "file://" + page


# ---- The browser -----------------------------------------------------------------------


def browser(profile, scripts=True, phone=False, width=1280, height=900):
    if not os.path.exists(CHROMEDRIVER):
        sys.exit(f"{CHROMEDRIVER} is missing: install Debian's chromium-driver")
    options = Options()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-extensions", "--disable-default-apps",
                     "--hide-scrollbars", "--force-color-profile=srgb",
                     # No network: names resolve to nothing and every fetch meets a closed port.
                     "--host-resolver-rules=MAP * ~NOTFOUND", "--proxy-server=127.0.0.1:9",
                     f"--window-size={width},{height}"):
        options.add_argument(argument)
    if not scripts:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": 390, "height": 844, "pixelRatio": 2.0, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 "
                         "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36"})
    driver = webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER), options=options)
    driver.set_page_load_timeout(120)
    return driver


def open_page(driver, url):
    driver.get(url)
    WebDriverWait(driver, 60).until(
        lambda d: d.execute_script("return document.readyState") == "complete")


# The rows of each file's runs table as the reader sees it: the cells' texts.
ROWS = """
return Array.from(document.querySelectorAll('section.file')).map(function (s) {
  var table = s.querySelector('table.runs');
  if (!table || table.offsetParent === null) return null;
  var heads = Array.from(table.tHead.rows[0].cells).map(function (c) { return c.textContent; });
  var rows = Array.from(table.tBodies[0].rows).filter(function (r) { return !r.hidden; })
    .map(function (r) { return Array.from(r.cells).map(function (c) { return c.textContent; }); });
  return {heads: heads, rows: rows};
});
"""


def shown(driver):
    return driver.execute_script(ROWS)


def column(table, heading):
    return [h.replace("\u25b2", "").replace("\u25bc", "").strip() for h in table["heads"]].index(heading)


def triples(table):
    et = column(table, "ET")
    return [(r[0], r[1], r[et]) for r in table["rows"]]


def expected_triples(runs, separator):
    return [(run, entry, et_text(et, separator)) for run, entry, et in runs]


def type_entry(driver, text):
    box = driver.find_element(By.ID, "entry")
    box.clear()
    driver.execute_script("arguments[0].dispatchEvent(new Event('input'))", box)
    if text:
        box.send_keys(text)


def number(text, separator):
    return float(text.replace(separator, "."))


# ---- The checks --------------------------------------------------------------------------


def check_with_scripts(driver, url, files, separator):
    open_page(driver, url)
    check(driver.execute_script("return performance.getEntriesByType('resource').length") == 0,
          "the page fetched something")
    check(driver.find_element(By.ID, "search").is_displayed(), "the search box is not shown")
    tables = shown(driver)
    check(len(tables) == len(files), f"{len(tables)} runs tables for {len(files)} files")
    for table, (name, runs) in zip(tables, files):
        check(triples(table) == expected_triples(runs, separator),
              f"{name}: the page's runs are not the file's: {triples(table)[:4]}...")

    # Typing an entry shows its runs only: never those of an entry it is a part of.
    for typed in ("101", "1", "11", " 0101 "):
        type_entry(driver, typed)
        key = typed.strip().lstrip("0")
        for table, (name, runs) in zip(shown(driver), files):
            want = [t for t in expected_triples(runs, separator) if t[1].strip() == key]
            check(triples(table) == want,
                  f"{name}, typed {typed!r}: shows {sorted(set(r[1] for r in table['rows']))}")
        summary = driver.execute_script(
            "return Array.from(document.querySelectorAll('table.summary tbody tr'))"
            ".filter(function (r) { return !r.hidden; })"
            ".map(function (r) { return r.cells[0].textContent.trim(); });")
        check(set(summary) == {key}, f"typed {typed!r}: the summary shows {summary}")
    type_entry(driver, "10")
    found = driver.find_element(By.ID, "found").text
    check(all(len(t["rows"]) == 0 for t in shown(driver)) and "10" in found,
          f"an entry nobody ran: {found!r}")
    type_entry(driver, "")
    check([len(t["rows"]) for t in shown(driver)] == [len(runs) for _, runs in files],
          "clearing the box does not bring every run back")

    # A heading sorts by the numbers the cells show, then the other way round.
    index = len(files) - 1
    button = driver.find_elements(By.CSS_SELECTOR, "table.runs")[index].find_element(
        By.XPATH, ".//th[normalize-space(.)='ET']/button")
    button.click()
    ets = [number(t[2], separator) for t in triples(shown(driver)[index])]
    check(ets == sorted(ets) and len(ets) == len(files[index][1]), f"ET ascending: {ets[:6]}...")
    button.click()
    ets = [number(t[2], separator) for t in triples(shown(driver)[index])]
    check(ets == sorted(ets, reverse=True), f"ET descending: {ets[:6]}...")
    # A search keeps the order chosen.
    type_entry(driver, "11")
    ets = [number(t[2], separator) for t in triples(shown(driver)[index])]
    check(ets == sorted(ets, reverse=True) and ets, f"entry 11 by ET descending: {ets}")
    type_entry(driver, "")


def check_without_scripts(driver, url, files, separator):
    open_page(driver, url)
    check(not driver.find_element(By.ID, "search").is_displayed(),
          "without scripts the search box, which could not answer, is shown")
    tables = shown(driver)
    check(len(tables) == len(files), f"without scripts: {len(tables)} tables")
    for table, (name, runs) in zip(tables, files):
        check(triples(table) == expected_triples(runs, separator),
              f"without scripts, {name}: the runs are not the file's")


def check_every_run_as_the_reader_scrolls(driver, url, runs):
    open_page(driver, url)
    first = len(shown(driver)[0]["rows"])
    check(first < len(runs), f"all {first} rows built at once: the chunks are not tested")
    deadline = time.time() + 60
    while len(shown(driver)[0]["rows"]) < len(runs) and time.time() < deadline:
        driver.execute_script("window.scrollTo(0, document.body.scrollHeight)")
        time.sleep(0.05)
    check(triples(shown(driver)[0]) == expected_triples(runs, "."),
          "scrolled to the end, not every run is in the page")

    # Printed: every run, no search box, the headings repeated on each page.
    open_page(driver, url)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    driver.execute_script("window.dispatchEvent(new Event('beforeprint'))")
    check(len(shown(driver)[0]["rows"]) == len(runs), "printed, not every run is built")
    check(not driver.find_element(By.ID, "search").is_displayed(), "printed with the search box")
    display = driver.execute_script(
        "return getComputedStyle(document.querySelector('table.runs thead')).display")
    check(display == "table-header-group", f"printed headings: {display}")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


# Every element that shows text and whose content is wider than its box.
CUT_OFF = """
var cut = [];
document.querySelectorAll('h1, h2, h3, p, li, label, input, th, td, button').forEach(function (e) {
  if (e.offsetParent === null && getComputedStyle(e).position !== 'sticky') return;
  if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
    cut.push(e.tagName + ': ' + e.textContent.slice(0, 40) + ' (' + e.scrollWidth + ' > ' + e.clientWidth + ')');
});
return cut;
"""


def check_phone(driver, url, name):
    open_page(driver, url)
    check(driver.execute_script("return window.innerWidth") == 390,
          f"{name}: the page is laid out {driver.execute_script('return window.innerWidth')} "
          "pixels wide on a phone 390 wide (no viewport?)")
    width = driver.execute_script("return document.documentElement.scrollWidth")
    check(width <= 390, f"{name}: the page itself scrolls sideways ({width} pixels)")
    cut = driver.execute_script(CUT_OFF)
    check(not cut, f"{name}: text cut off at 390 pixels: {cut[:5]}")
    size = driver.execute_script(
        "return parseFloat(getComputedStyle(document.querySelector('table.runs td')).fontSize)")
    check(size >= 14, f"{name}: cells in {size} px type, too small to read without zooming")
    # Sideways, the run and entry columns stay where they are and the rest moves under them.
    moved = driver.execute_script("""
      var wrap = document.querySelector('table.runs').closest('.wrap');
      var row = document.querySelector('table.runs tbody tr');
      var before = Array.from(row.cells).map(function (c) { return c.getBoundingClientRect().left; });
      wrap.scrollLeft = 120;
      var after = Array.from(row.cells).map(function (c) { return c.getBoundingClientRect().left; });
      var scrolled = wrap.scrollLeft;
      wrap.scrollLeft = 0;
      return {before: before, after: after, scrolled: scrolled};
    """)
    if check(moved["scrolled"] > 0, f"{name}: the runs table does not scroll sideways at 390 pixels"):
        before, after = moved["before"], moved["after"]
        check(abs(after[0] - before[0]) < 1 and abs(after[1] - before[1]) < 1,
              f"{name}: the run and entry columns moved: {before[:2]} -> {after[:2]}")
        check(after[-1] < before[-1] - 100, f"{name}: the other columns did not scroll")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    screenshots = sys.argv[sys.argv.index("--screenshots") + 1] if "--screenshots" in sys.argv else None
    folder = tempfile.mkdtemp(prefix="varrow-results-")
    try:
        two_bytes, two_runs = two_lane_file()
        single_bytes, single_runs = single_lane_file(24, ENTRIES)
        big_bytes, big_runs = single_lane_file(1500, ["  377", "  120", "00042"])
        for name, data in (("two.txt", two_bytes), ("single.txt", single_bytes), ("big.txt", big_bytes)):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        files = [("two.txt", two_runs), ("single.txt", single_runs)]
        # German regional settings: a comma in every time, which the sort must read.
        day = make_page(program, folder, "day.html", ["two.txt", "single.txt"], "de_DE.UTF-8")
        big = make_page(program, folder, "big.html", ["big.txt"], "en_US.UTF-8")

        profile = tempfile.mkdtemp(prefix="profile-", dir=folder)
        driver = browser(profile)
        try:
            check_with_scripts(driver, day, files, ",")
            check_every_run_as_the_reader_scrolls(driver, big, big_runs)
            if screenshots:
                open_page(driver, day)
                driver.save_screenshot(os.path.join(screenshots, "results-desktop.png"))
        finally:
            driver.quit()

        profile = tempfile.mkdtemp(prefix="profile-", dir=folder)
        driver = browser(profile, scripts=False)
        try:
            check_without_scripts(driver, day, files, ",")
        finally:
            driver.quit()

        for scripts in (True, False):
            profile = tempfile.mkdtemp(prefix="profile-", dir=folder)
            driver = browser(profile, scripts=scripts, phone=True)
            try:
                check_phone(driver, day, "with scripts" if scripts else "without scripts")
                if screenshots and scripts:
                    type_entry(driver, "101")
                    driver.execute_script("document.activeElement.blur(); window.scrollTo(0, 0)")
                    driver.save_screenshot(os.path.join(screenshots, "results-phone.png"))
            finally:
                driver.quit()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    if FAILURES:
        print(f"{len(FAILURES)} check(s) failed")
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
