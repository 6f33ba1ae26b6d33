#!/usr/bin/python3
"""The served results page under its own Content-Security-Policy, in a real browser.

Usage: csp_browser_test.py VARROW_CONNECT

Starts `varrow-connect --serve` on a folder of race files on loopback and loads the page in
Debian's headless Chromium: the browser reports no violation of the page's policy (its style
and script are allowed by their hashes, its style attribute by its value's), the script
ran (the search box filters the runs) and the style applied. A page whose policy missed a
block would show unstyled, or without its search, and the browser would say why.
Exits 77 (skipped) when Chromium is not installed.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
if not os.path.exists(CHROMIUM):
    print(f"SKIP: {CHROMIUM} is not installed (Debian package chromium)")
    sys.exit(77)

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.options import Options  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402


def two_lane_file(entries):
    def lane(letter, entry):
        return f"{letter}{entry:>5}0950005121324509987"
    records = "".join(lane("L", a) + lane("R", b) + "L00012" for a, b in entries)
    return f"{2 * len(entries):05d}080".encode("ascii") + records.encode("ascii")


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp(prefix="varrow-csp-")
    server = None
    driver = None
    try:
        folder = os.path.join(work, "store")
        os.mkdir(folder)
        with open(os.path.join(folder, "RACE01.txt"), "wb") as f:
            f.write(two_lane_file([("101", "214"), ("333", "101"), ("555", "777")]))
        server = subprocess.Popen([program, "--language", "en", "--serve", "--address",
                                   "127.0.0.1", "--port", "0", folder],
                                  stdout=subprocess.PIPE, text=True)
        url = None
        for line in server.stdout:
            match = re.search(r"http://127\.0\.0\.1:\d+/", line)
            if match:
                url = match.group(0)
                break
        if not url:
            sys.exit("the program printed no address")

        options = Options()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", f"--user-data-dir={work}/profile",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--disable-extensions",
                         # Loopback only: every other name resolves to nothing.
                         "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                         "--no-proxy-server"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver = webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER), options=options)
        driver.get(url)
        WebDriverWait(driver, 60).until(
            lambda d: d.execute_script("return document.readyState") == "complete")

        failures = []
        violations = [entry["message"] for entry in driver.get_log("browser")
                      if "Content Security Policy" in entry["message"]
                      or "Refused to" in entry["message"]]
        if violations:
            failures.append("the page broke its own policy: " + " | ".join(violations))
        # The script ran: it built the runs table outside the <noscript>, and its search
        # box filters the runs.
        boxes = [box for box in driver.find_elements(By.CSS_SELECTOR, "input")
                 if box.is_displayed()]
        if not boxes:
            failures.append("no search box: the script did not run")
        else:
            boxes[0].send_keys("555")
            shown = driver.execute_script(
                "return Array.from(document.querySelectorAll('table.runs tbody tr'))"
                ".filter(function (r) { return !r.hidden && r.offsetParent !== null; }).length")
            if shown != 1:
                failures.append(f"typing 555 shows {shown} runs, not 1")
        # The style applied: the body's font is the stylesheet's, not the browser's default.
        font = driver.execute_script("return getComputedStyle(document.body).fontFamily")
        if font.lower().startswith("times") or font == "":
            failures.append(f"the stylesheet did not apply (font: {font})")
        for failure in failures:
            print("FAILED:", failure)
        return 1 if failures else 0
    finally:
        if driver:
            driver.quit()
        if server:
            server.send_signal(signal.SIGINT)
            server.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
