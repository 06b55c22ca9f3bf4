"""The one place that knows which browser runs the tests: headless Chromium driven through
chromedriver, WebKitGTK's MiniBrowser driven through WebKitWebDriver (on an X display), or
headless Firefox ESR driven over WebDriver BiDi (bidi.py). What the tests ask of a browser
beyond WebDriver's standard commands is here, each helper saying which engines it serves;
everything else in the tests is standard WebDriver and the page's own scripts. A test or
a table's row that needs a helper its engine lacks is skipped, saying why.

What the page must never do is recorded by the fault watcher the tests' server puts into
every page (fault_watch.js); faults() reads it, and in Chromium adds what the console
alone saw.
"""
import socket
import subprocess
import tempfile
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

from server import PHONE_PATH

# Console entries the fault watcher has already recorded in the page: its console.error
# calls and its uncaught errors.
_SEEN_BY_THE_WATCHER = ("console-api", "javascript")


class NotInThisEngine(unittest.SkipTest):
    """A helper the engine lacks: the test, or the row of a table, that needs it is
    reported as skipped, with the reason."""


class Browser:
    """What every engine offers. A helper an engine lacks says so when called.
    touch_screen: whether a phone's viewport comes with a touch screen."""
    name = None
    touch_screen = False

    def __init__(self, driver):
        self.driver = driver
        # Longer than a page may take to load, which the tests wait for in a script.
        self.driver.set_script_timeout(30)

    def viewport(self, width, height, mobile, scale=None):
        raise NotInThisEngine(f"{self.name}: no viewport of a phone")

    def open(self, url):
        """The page at url loaded, in the viewport set last."""
        self.driver.get(url)

    def allow_clipboard(self):
        raise NotInThisEngine(f"{self.name}: no clipboard permission for a test to grant")

    def compose(self, text):
        raise NotInThisEngine(f"{self.name}: no input method for a test to drive")

    def commit(self, text):
        raise NotInThisEngine(f"{self.name}: no input method for a test to drive")

    def console(self):
        """What the browser's console got since the last look, as (level, source, message):
        nothing, in an engine whose console a test cannot read."""
        return []

    def faults(self):
        """What went wrong in the current document since the last call: the fault watcher's
        records, and the console's errors the watcher cannot see (a request that failed, a
        rule broken) where the console can be read."""
        found = self.driver.execute_script("return window.__pageFaults ? window.__pageFaults.splice(0) : []")
        for level, source, message in self.console():
            if level == "SEVERE" and source not in _SEEN_BY_THE_WATCHER:
                found.append("console error: " + message)
        return found

    def quit(self):
        self.driver.quit()


class Chromium(Browser):
    name = "chromium"
    touch_screen = True

    def __init__(self, width=1280, height=800):
        self._profile = tempfile.TemporaryDirectory(prefix="machcalc-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                    "--no-first-run", "--disable-extensions", "--disable-background-networking",
                    f"--user-data-dir={self._profile.name}", f"--window-size={width},{height}"):
            options.add_argument(arg)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        super().__init__(webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options))
        self._clipboard_allowed = False
        self.viewport(width, height, mobile=False)

    def viewport(self, width, height, mobile, scale=None):
        """The page's viewport in CSS pixels. A phone's honours the page's viewport tag, has
        three device pixels to a CSS pixel (or scale) and a touch screen as its primary
        pointer. Chromium (its DevTools protocol)."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale or (3 if mobile else 1), "mobile": mobile})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

    def allow_clipboard(self):
        """The page may read and write the clipboard, as a user's browser lets it. Chromium
        (its DevTools protocol), for every origin and the browser's whole session."""
        if self._clipboard_allowed:
            return
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self._clipboard_allowed = True

    def compose(self, text):
        """The text composed by an input method in the focused box, not yet committed.
        Chromium (its DevTools protocol)."""
        self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                    {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})

    def commit(self, text):
        """The input method's composition committed as the text. Chromium (its DevTools
        protocol)."""
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def console(self):
        """Chromium (chromedriver's log)."""
        return [(e["level"], e.get("source", ""), e["message"]) for e in self.driver.get_log("browser")]

    def quit(self):
        super().quit()
        self._profile.cleanup()


class WebKit(Browser):
    """WebKitGTK's MiniBrowser in its automation mode, a fresh private session each time;
    it needs an X display (scripts/test-web gives it Xvfb)."""
    name = "webkit"

    def __init__(self, width=1280, height=800):
        options = WebKitOptions()
        options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        options.add_argument("--automation")
        # The page may read and write the clipboard without a user's gesture.
        options.add_argument("--javascript-can-access-clipboard=true")
        super().__init__(webdriver.WebKitGTK(options=options))
        self._phone = None
        self.viewport(width, height, mobile=False)

    def open(self, url):
        if not self._phone:
            return self.driver.get(url)
        parts = urllib.parse.urlsplit(url)
        width, height = self._phone
        query = urllib.parse.urlencode({"src": urllib.parse.urlunsplit(("", "", *parts[2:])),
                                        "width": width, "height": height})
        self.driver.get(f"{parts.scheme}://{parts.netloc}{PHONE_PATH}?{query}")
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "phone"))

    def allow_clipboard(self):
        """WebKit (the browser's setting, given when it starts)."""

    def viewport(self, width, height, mobile, scale=None):
        """The page's viewport in CSS pixels: the window sized so that its page gets them.
        The window cannot be as narrow as a phone (447 CSS pixels at the least here), so
        a phone's viewport is a frame of its size, in a page of the tests' server, that
        open() loads the page into; it has one device pixel to a CSS pixel and no touch
        screen. WebKit (WebDriver's window size)."""
        if scale:
            raise NotInThisEngine(f"{self.name}: no device pixels but the screen's")
        self._phone = (width, height) if mobile else None
        if mobile:
            width = 1280
        self.driver.switch_to.default_content()
        self.driver.set_window_size(width, height)
        inner = self.driver.execute_script("return [innerWidth, innerHeight]")
        self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])


# A fresh profile's first-run pages and reports, which a test has no use for.
_FIREFOX_PREFS = """
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
"""

# The page may read and write the clipboard without a user's gesture or the paste prompt,
# as Firefox's own tests let it.
_FIREFOX_CLIPBOARD = """
user_pref("dom.events.testing.asyncClipboard", true);
user_pref("dom.events.asyncClipboard.readText", true);
"""


class Firefox(Browser):
    """Firefox ESR, headless, driven over WebDriver BiDi (bidi.py) in a fresh profile."""
    name = "firefox"

    def __init__(self, width=1280, height=800):
        # Here, so that the other engines need no WebSocket client (python3-websocket).
        from bidi import BidiExecutor, wait_for_endpoint
        self._profile = tempfile.TemporaryDirectory(prefix="machcalc-firefox-")
        with open(f"{self._profile.name}/user.js", "w", encoding="utf-8") as f:
            f.write(_FIREFOX_PREFS + _FIREFOX_CLIPBOARD)
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        self._process = subprocess.Popen(
            ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", self._profile.name,
             f"--remote-debugging-port={port}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._executor = BidiExecutor(wait_for_endpoint(port))
        super().__init__(webdriver.Remote(command_executor=self._executor, options=webdriver.FirefoxOptions()))
        self.viewport(width, height, mobile=False)

    def allow_clipboard(self):
        """Firefox (the clipboard prefs of its profile)."""

    def viewport(self, width, height, mobile, scale=None):
        """The page's viewport in CSS pixels; a phone's has three device pixels to a CSS
        pixel (or scale), but no touch screen. Firefox (BiDi's browsingContext.setViewport)."""
        self._executor.set_viewport(width, height, scale or (3 if mobile else 1))

    def quit(self):
        super().quit()
        self._process.wait(timeout=30)
        self._profile.cleanup()


ENGINES = {engine.name: engine for engine in (Chromium, WebKit, Firefox)}
