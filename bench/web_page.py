"""The web page's first paint against a floor page and against a static page, the largest
contentful paint an audit of a phone on a slow network simulates, and the page's clicks,
in headless Chromium.

    web_page.py DIST_WEB ROUNDS LIGHTHOUSE_CLI

The floor page is the calculator's own first page as the browser built it, saved as
static HTML without its scripts: the same controls, styles and fonts, no wasm (and
without the page's security policy). Both are served from one folder and visited
alternately, each visit a first one (a fresh browser profile, no cache, no service
worker), at a desktop's viewport and then on a phone (mobile emulation at 390 x 844,
touch, three device pixels to a CSS pixel: the touch layout, which the same saved
elements take from the same style sheet). A visit's time is from the navigation's start
to the frame after the one in which every control of the first page has its size.

The static page holds the same controls as plain HTML with no style sheet of the page's.
It and the page are visited alternately in one browser with its cache disabled and
service workers bypassed, 21 rounds: a visit's time is from the navigation's start to
the frame after the one in which every control of the window exists.

The audit is Lighthouse's default (a phone on a simulated slow 4G network), three runs;
the median of each figure is printed. Then each compute button is clicked 1000 times in
the page with a valid entry and the mean time per click printed."""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

from selenium.common.exceptions import TimeoutException

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Chromium  # noqa: E402
from page import Page  # noqa: E402
from server import StaticServer  # noqa: E402

# The first page's controls that show at start, by data-name.
_SHOWN = """
return [...document.querySelectorAll('[data-name]:not(dialog)')]
  .filter(e => e.getClientRects().length && e.getBoundingClientRect().width > 0)
  .map(e => e.getAttribute('data-name'));
"""

# Installed before the page's scripts: waits, frame by frame, until every named control
# is ready (the condition, of its element or null), then notes the time after the next
# frame, which paints them.
_WATCH = """
window.__controlsPainted = null;
const names = %s;
const ready = e => %s;
const frame = () => {
  if (names.every(n => ready(document.querySelector('[data-name="' + n + '"]'))))
    requestAnimationFrame(() => setTimeout(() => { window.__controlsPainted = performance.now(); }));
  else
    requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
"""
_LAID_OUT = "e && e.getBoundingClientRect().width > 0"
_EXISTS = "e !== null"


# Compute buttons clicked with the entries that give a line.
_CLICKS = [
    ("block (plain, aluminium)", 0, [("长方形长度编辑框", "1000"), ("长方形宽度编辑框", "50"), ("长方形料厚编辑框", "10")],
     "长方体计算按钮"),
    ("ramp angle (20, 10, 1)", 1, [("直径编辑框", "20"), ("刀具直径编辑框", "10"), ("下刀深度编辑框", "1")], "按钮2"),
    ("triangle (legs to hypotenuse)", 2, [("直角边长a编辑框", "3"), ("直角边长b编辑框", "4")], "三角函数计算按钮"),
]


def write_floor(server_folder, url):
    browser = Chromium()
    try:
        page = Page(browser, url)
        try:
            page.open()
        except AssertionError as error:
            raise SystemExit(f"web_page.py: machcalc's page did not start: {error}") from None
        shown = browser.driver.execute_script(_SHOWN)
        if not shown:
            raise SystemExit("web_page.py: machcalc's page started but showed none of its first page's controls")
        html = browser.driver.execute_script(
            "const d = document.documentElement.cloneNode(true);"
            "d.querySelectorAll('script, meta[http-equiv]').forEach(s => s.remove());"
            "return '<!doctype html>' + d.outerHTML;")
    finally:
        browser.quit()
    with open(os.path.join(server_folder, "floor.html"), "w", encoding="utf-8") as f:
        f.write(html)
    return shown


# Where the first visits are made: (what the lines say, the viewport, whether a phone's).
_VIEWPORTS = [("desktop 1280 x 800", (1280, 800), False),
              ("phone 390 x 844, touch, 3 device pixels per CSS pixel", (390, 844), True)]


PAINT_SECONDS = 30


def painted_at(browser, failure):
    """When the watch installed before the page's scripts saw the controls painted, in ms
    from the navigation's start."""
    browser.driver.set_script_timeout(PAINT_SECONDS)
    try:
        return browser.driver.execute_async_script(
            "const done = arguments[0];"
            "const wait = () => window.__controlsPainted === null ? setTimeout(wait, 5)"
            "                                                     : done(window.__controlsPainted);"
            "wait();")
    except TimeoutException:
        raise SystemExit(f"web_page.py: {failure} within {PAINT_SECONDS} s; faults: {browser.faults()}") from None


def first_visit(what, url, shown, size, phone):
    browser = Chromium()
    try:
        browser.viewport(*size, mobile=phone)
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": _WATCH % (repr(shown), _LAID_OUT)})
        browser.driver.get(url)
        return painted_at(browser, f"{what} did not paint its first page's controls")
    finally:
        browser.quit()


STATIC_ROUNDS = 21


def write_static(server_folder):
    """The window's elements from the page as served, in a page of their own without the
    page's style sheet, scripts or policy; the names of its controls."""
    with open(os.path.join(server_folder, "index.html"), encoding="utf-8") as f:
        window = re.search(r'<main id="desk"[^>]*>.*</main>', f.read(), re.S)
    if not window:
        raise SystemExit("web_page.py: the page holds no written window to copy into the static page")
    with open(os.path.join(server_folder, "static.html"), "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html>\n<html lang="zh-CN">\n<head>\n<meta charset="utf-8">\n<title>计算器</title>\n'
                f'</head>\n<body>\n{window.group(0)}\n</body>\n</html>\n')
    return re.findall(r'data-name="([^"]+)"', window.group(0))


def visits_in_one_browser(urls, names):
    """Each page's visit times, alternating, in one browser without its cache."""
    browser = Chromium()
    try:
        driver = browser.driver
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": _WATCH % (repr(names), _EXISTS)})
        times = {name: [] for name in urls}
        for _ in range(STATIC_ROUNDS):
            for name, url in urls.items():
                driver.get("about:blank")
                driver.get(url)
                times[name].append(painted_at(browser, f"the {name} page did not show its {len(names)} controls"))
        return times
    finally:
        browser.quit()


_AUDIT_RUNS = 3
_AUDITED = [("first contentful paint", "firstContentfulPaint"), ("largest contentful paint", "largestContentfulPaint"),
            ("time to interactive", "interactive")]


def audit(lighthouse, url):
    """Lighthouse's default audit of the page, a phone on a simulated slow 4G network:
    the medians of its figures over a few runs, in ms, and its version."""
    figures = {key: [] for _, key in _AUDITED}
    with tempfile.TemporaryDirectory(prefix="machcalc-audit-") as work:
        report = os.path.join(work, "report.json")
        for _ in range(_AUDIT_RUNS):
            ran = subprocess.run(
                ["node", lighthouse, url, "--only-categories=performance", "--output=json", f"--output-path={report}",
                 "--quiet", "--chrome-flags=--headless=new --no-sandbox --disable-gpu"],
                env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"}, capture_output=True, text=True)
            if ran.returncode != 0:
                raise SystemExit(f"web_page.py: the audit of {url} failed:\n{ran.stderr}")
            with open(report, encoding="utf-8") as f:
                result = json.load(f)
            if result.get("runtimeError"):
                raise SystemExit(f"web_page.py: the audit of {url} failed: {result['runtimeError']}")
            metrics = result["audits"]["metrics"]["details"]["items"][0]
            for _, key in _AUDITED:
                figures[key].append(metrics[key])
        return {key: statistics.median(values) for key, values in figures.items()}, result["lighthouseVersion"]


def clicks(url):
    browser = Chromium()
    try:
        page = Page(browser, url)
        for name, tab, boxes, button in _CLICKS:
            page.open()
            if tab:
                page.click_tab(tab)
            for box, text in boxes:
                page.type_and_leave(box, text)
            if name.startswith("triangle"):
                page.click("直角边长c单选框")
            per_click = browser.driver.execute_script(
                "const b = arguments[0]; b.click();"
                "const start = performance.now();"
                "for (let i = 0; i < 1000; i++) b.click();"
                "return (performance.now() - start) / 1000;", page.control(button))
            if page.open_dialogs():
                raise SystemExit(f"{name}: the click opened a dialog, not a line")
            print(f"{name:32s} {per_click * 1000:8.1f} µs per click (mean of 1000)")
    finally:
        browser.quit()


def main():
    dist, rounds, lighthouse = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with tempfile.TemporaryDirectory() as folder:
        served = os.path.join(folder, "web")
        shutil.copytree(dist, served)
        server = StaticServer(served, watched=False)
        server.start()
        try:
            shown = write_floor(served, server.url)
            for viewport, size, phone in _VIEWPORTS:
                times = {"machcalc": [], "floor": []}
                for _ in range(rounds):
                    for name, page_url in (("machcalc", server.url), ("floor", server.url + "floor.html")):
                        times[name].append(first_visit(f"the {name} page ({viewport})", page_url, shown, size, phone))
                print(f"{viewport}: {rounds} first visits of each, alternating; medians in ms from the "
                      f"navigation's start to the frame after the first page's {len(shown)} controls have their size")
                m, f = statistics.median(times["machcalc"]), statistics.median(times["floor"])
                print(f"{'machcalc':10s} {m:8.1f}\n{'floor':10s} {f:8.1f}\n{'ratio':10s} {m / f:8.2f}")
            names = write_static(served)
            times = visits_in_one_browser({"machcalc": server.url, "static": server.url + "static.html"}, names)
            print(f"desktop 1280 x 800, one browser, cache disabled, service workers bypassed: {STATIC_ROUNDS} visits "
                  f"of each, alternating; medians in ms from the navigation's start to the frame after the window's "
                  f"{len(names)} controls exist")
            m, f = statistics.median(times["machcalc"]), statistics.median(times["static"])
            print(f"{'machcalc':10s} {m:8.1f}\n{'static':10s} {f:8.1f}\n{'ratio':10s} {m / f:8.2f}")
            figures, version = audit(lighthouse, server.url)
            print(f"Lighthouse {version}, its default audit (a phone, simulated slow 4G), medians of {_AUDIT_RUNS} runs:")
            for what, key in _AUDITED:
                print(f"{what:26s} {figures[key]:8.0f} ms")
            clicks(server.url)
        finally:
            server.stop()


if __name__ == "__main__":
    main()
