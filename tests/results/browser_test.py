#!/usr/bin/python3
"""The results page in a real browser: Debian's Chromium, headless, driven by Selenium.

Usage: browser_test.py VARROW_CONNECT [--render-shared RENDER_SHARED] [--screenshots DIR]

Makes race files, has the program write their results pages (--html) and checks in the
browser: every run is in the page (a file of more runs than the page builds at once
included, as the reader scrolls to its end), typing an entry shows only that entry's runs
(the whole entry, never a part of another one's), a heading sorts its column by the numbers
the cells show (a comma as the decimal separator included), the page shows every run with
scripts disabled, and on a phone 390 pixels wide no text is cut off, the page itself does
not scroll sideways and the run and entry columns stay put while the table does. Printed,
the search box is left out and the headings repeat on every page.

The served page (with --render-shared, the program that writes the share server's buffers):
loaded from a stand-in server on 127.0.0.1 that answers as the share server does (ETag,
304 to If-None-Match, a Content-Security-Policy allowing only the page's own style and
script by their hashes), the page runs under that policy, a typed entry, a sorted column and
the scroll position survive a race file gaining a run for that entry, which the page shows
without a reload, lit as new; the unchanged file's section is left as it was, an unchanged
data file costs a 304, and a hidden tab asks nothing until it is shown again.

Chromium runs headless with a temporary profile and no network: file:// pages and the
stand-in server on the loopback address only.
Exits 77 (skipped) when Chromium is not installed; anything else missing is a failure.
With --screenshots, also saves the phone and desktop views as results-phone.png and
results-desktop.png in DIR.
"""
import base64
import hashlib
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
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


def browser(profile, scripts=True, phone=False, width=1280, height=900, loopback=False):
    if not os.path.exists(CHROMEDRIVER):
        sys.exit(f"{CHROMEDRIVER} is missing: install Debian's chromium-driver")
    options = Options()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-extensions", "--disable-default-apps",
                     "--hide-scrollbars", "--force-color-profile=srgb",
                     # No network: names resolve to nothing and every fetch meets a closed port;
                     # the served page's stand-in server on the loopback address only.
                     "--host-resolver-rules=MAP * ~NOTFOUND"
                     + (", EXCLUDE 127.0.0.1" if loopback else ""),
                     "--proxy-server=127.0.0.1:9",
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


# ---- The served page -------------------------------------------------------------------


class SharedFolder(http.server.ThreadingHTTPServer):
    """Answers as the share server does, from the files render_shared writes to `folder`:
    / and /live.json, a strong ETag, 304 with no body to a matching If-None-Match, and a
    Content-Security-Policy that allows the page's one <style> and one <script> by their
    hashes, its own data file, and nothing else."""

    def __init__(self, folder):
        self.folder = folder
        self.log = []  # (path, If-None-Match sent, status)
        super().__init__(("127.0.0.1", 0), SharedHandler)


def inline_hash(page, tag):
    blocks = re.findall(rb"<" + tag + rb">(.*?)</" + tag + rb">", page, re.S)
    assert len(blocks) == 1, f"{len(blocks)} <{tag.decode()}> blocks"
    return "'sha256-" + base64.b64encode(hashlib.sha256(blocks[0]).digest()).decode() + "'"


class SharedHandler(http.server.BaseHTTPRequestHandler):
    ROUTES = {"/": ("index.html", "text/html; charset=utf-8"),
              "/live.json": ("live.json", "application/json")}

    def do_GET(self):
        route = self.ROUTES.get(self.path)
        asked = self.headers.get("If-None-Match")
        if route is None:
            self.server.log.append((self.path, asked, 404))
            self.send_error(404)
            return
        with open(os.path.join(self.server.folder, route[0]), "rb") as f:
            body = f.read()
        tag = '"' + hashlib.sha256(body).hexdigest()[:32] + '"'
        status = 304 if asked == tag else 200
        self.server.log.append((self.path, asked, status))
        self.send_response(status)
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if route[0] == "index.html":
            self.send_header("Content-Security-Policy",
                             "default-src 'none'; script-src " + inline_hash(body, b"script")
                             + "; style-src " + inline_hash(body, b"style")
                             + "; connect-src 'self'; base-uri 'none'; form-action 'none'; "
                             "frame-ancestors 'none'")
        if status == 304:
            self.end_headers()
            return
        self.send_header("Content-Type", route[1])
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def render_shared(render, folder, out, files, separator):
    done = subprocess.run([render, out, separator] + [os.path.join(folder, f) for f in files],
                          capture_output=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"render_shared failed ({done.returncode}): {done.stderr.decode(errors='replace')}")


def wait_for(what, condition, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.25)
    check(False, what)
    return None


LIVE_ROWS = """
var tables = Array.from(document.querySelectorAll('section.file table.runs'));
return tables.map(function (table) {
  return Array.from(table.tBodies[0].rows).map(function (r) {
    return {cells: Array.from(r.cells).map(function (c) { return c.textContent; }),
            fresh: r.classList.contains('new')};
  });
});
"""


def add_run(folder, name, entry, et):
    """Appends a run to a single-lane file as the timing system does; returns the count before."""
    with open(os.path.join(folder, name), "r+b") as f:
        data = bytearray(f.read())
        count = int(data[:5])
        data[:5] = f"{count + 1:05d}".encode()
        data += single_lane_record("L", entry, "00488", "0450", "01234", "05678", "12345", et)
        f.seek(0)
        f.write(data)
    return count


def check_live(driver, render, folder, single_runs, separator):
    out = tempfile.mkdtemp(prefix="shared-", dir=folder)
    files = ["two.txt", "live.txt"]
    render_shared(render, folder, out, files, separator)
    server = SharedFolder(out)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        open_page(driver, f"http://127.0.0.1:{server.server_address[1]}/")
        # The policy let the page's own script and style in: the box shows, the style holds.
        check(driver.find_element(By.ID, "search").is_displayed(),
              "served: the script did not run under the page's Content-Security-Policy")
        check(driver.execute_script(
            "return getComputedStyle(document.getElementById('search')).display") == "flex",
              "served: the style did not apply under the page's Content-Security-Policy")
        updated = driver.find_element(By.ID, "updated").text
        check(re.fullmatch(r"Updated \d\d:\d\d", updated), f"served: the update line reads {updated!r}")

        # The reader's state: an entry typed, ET sorted, scrolled down the page.
        type_entry(driver, "101")
        index = 1
        driver.find_elements(By.CSS_SELECTOR, "table.runs")[index].find_element(
            By.XPATH, ".//th[normalize-space(.)='ET']/button").click()
        et = column(shown(driver)[index], "ET")
        before = driver.execute_script(LIVE_ROWS)
        check(len(before[index]) > 20, f"the live file shows {len(before[index])} runs of 101")
        driver.execute_script("window.scrollTo(0, 700)")
        scrolled = driver.execute_script("return window.scrollY")
        check(scrolled == 700, f"the page does not scroll to 700 ({scrolled})")
        driver.execute_script(
            "document.querySelectorAll('section.file')[0].dataset.untouched = 'yes'")

        # The timing system adds a run for entry 101 to live.txt, the ET in the middle.
        count = add_run(folder, "live.txt", "  101", "10005")
        render_shared(render, folder, out, files, separator)
        new_run = (str(count + 1), "  101", "10" + separator + "005")
        after = wait_for("the new run never showed", lambda: (lambda rows: rows if any(
            (r["cells"][0], r["cells"][1], r["cells"][et]) == new_run for r in rows[index]) else None)(
                driver.execute_script(LIVE_ROWS)), 30)
        if after:
            check(driver.execute_script("return performance.getEntriesByType('navigation').length") == 1
                  and driver.execute_script("return document.getElementById('entry').value") == "101",
                  "the page reloaded or lost the typed entry")
            entries = {r["cells"][1].strip() for table in after for r in table}
            check(entries == {"101"}, f"after the update the page shows entries {sorted(entries)}")
            ets = [number(r["cells"][et], separator) for r in after[index]]
            check(ets == sorted(ets) and len(ets) == len(before[index]) + 1,
                  f"after the update ET is no longer sorted: {ets[:8]}...")
            heading = driver.execute_script(
                "return Array.from(document.querySelectorAll('table.runs')[1].tHead.rows[0].cells)"
                ".filter(function (th) { return th.getAttribute('aria-sort'); })"
                ".map(function (th) { return th.textContent + ' ' + th.getAttribute('aria-sort'); })")
            check(heading == ["ET ascending"], f"after the update the headings say {heading}")
            fresh = [tuple(r["cells"][i] for i in (0, 1, et)) for r in after[index] if r["fresh"]]
            check(fresh == [new_run], f"lit as new: {fresh}")
            check(not any(r["fresh"] for r in after[0]), "a run of the unchanged file is lit")
            y = driver.execute_script("return window.scrollY")
            check(abs(y - 700) <= 1, f"after the update the page scrolled to {y}")
            check(driver.execute_script(
                "return document.querySelectorAll('section.file')[0].dataset.untouched") == "yes",
                  "the unchanged file's section was built again")
            check(re.fullmatch(r"Updated \d\d:\d\d", driver.find_element(By.ID, "updated").text),
                  "after the update the update line is gone")
            wait_for("the new run's light never went out", lambda: not driver.execute_script(
                "return document.querySelector('tr.new')"), 15)

        # Far down the whole file, past the rows the page builds at once: the file gains
        # another run and the reader stays where they were, every row they had still there.
        type_entry(driver, "")
        deadline = time.time() + 30
        while time.time() < deadline and driver.execute_script(
                "return document.querySelectorAll('table.runs')[1].tBodies[0].rows.length") < count + 1:
            driver.execute_script("window.scrollTo(0, document.body.scrollHeight)")
            time.sleep(0.1)
        driver.execute_script("window.scrollTo(0, document.body.scrollHeight - 900)")
        far = driver.execute_script("return window.scrollY")
        check(far > 3000, f"the whole file is only {far} pixels down")
        add_run(folder, "live.txt", "  214", "09999")
        render_shared(render, folder, out, files, separator)
        wait_for("the second new run never showed", lambda: driver.execute_script(
            "return document.querySelectorAll('table.runs')[1].tBodies[0].rows.length") == count + 2, 30)
        time.sleep(0.5)  # a frame or two: a page grown shorter has scrolled up by now
        y = driver.execute_script("return window.scrollY")
        check(abs(y - far) <= 1, f"far down the file, the update scrolled the page from {far} to {y}")

        # Nothing changed: the page asks with the ETag it got and gets a 304.
        polls = len(server.log)
        wait_for("no poll after the update", lambda: len(server.log) > polls, 15)
        last = server.log[-1]
        check(last[0] == "/live.json" and last[1] is not None and last[2] == 304,
              f"an unchanged data file was asked for as {last}")

        # A hidden tab asks nothing; shown again it asks at once.
        driver.execute_script(
            "Object.defineProperty(document, 'hidden', {configurable: true, get: function () { return true; }});"
            "document.dispatchEvent(new Event('visibilitychange'))")
        time.sleep(0.5)
        polls = len(server.log)
        time.sleep(11)
        check(len(server.log) == polls, f"a hidden page asked {len(server.log) - polls} times")
        driver.execute_script(
            "Object.defineProperty(document, 'hidden', {configurable: true, get: function () { return false; }});"
            "document.dispatchEvent(new Event('visibilitychange'))")
        wait_for("shown again, the page did not ask at once", lambda: len(server.log) > polls, 2)
    finally:
        server.shutdown()
        server.server_close()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    screenshots = sys.argv[sys.argv.index("--screenshots") + 1] if "--screenshots" in sys.argv else None
    render = sys.argv[sys.argv.index("--render-shared") + 1] if "--render-shared" in sys.argv else None
    folder = tempfile.mkdtemp(prefix="varrow-results-")
    try:
        two_bytes, two_runs = two_lane_file()
        single_bytes, single_runs = single_lane_file(24, ENTRIES)
        big_bytes, big_runs = single_lane_file(1500, ["  377", "  120", "00042"])
        live_bytes, live_runs = single_lane_file(150, ENTRIES)
        for name, data in (("two.txt", two_bytes), ("single.txt", single_bytes), ("big.txt", big_bytes),
                           ("live.txt", live_bytes)):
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

        if render:
            profile = tempfile.mkdtemp(prefix="profile-", dir=folder)
            driver = browser(profile, width=1000, height=600, loopback=True)
            try:
                check_live(driver, render, folder, live_runs, ".")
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
