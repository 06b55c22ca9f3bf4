"""The one place that knows which browser runs the tests: headless Chromium driven through
chromedriver. What the tests ask of a browser beyond WebDriver's standard commands is
here, each helper saying which engines it serves; everything else in the tests is
standard WebDriver and the page's own scripts.

What the page must never do is recorded by the fault watcher the tests' server puts into
every page (fault_watch.js); faults() reads it, and in Chromium adds what the console
alone saw.
"""
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Console entries the fault watcher has already recorded in the page: its console.error
# calls and its uncaught errors.
_SEEN_BY_THE_WATCHER = ("console-api", "javascript")


class Browser:
    def __init__(self, width=1280, height=800):
        self._profile = tempfile.TemporaryDirectory(prefix="machcalc-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                    "--no-first-run", "--disable-extensions", "--disable-background-networking",
                    f"--user-data-dir={self._profile.name}", f"--window-size={width},{height}"):
            options.add_argument(arg)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self._clipboard_allowed = False
        # Longer than a page may take to load, which the tests wait for in a script.
        self.driver.set_script_timeout(30)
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
        """What the browser's console got since the last look, as (level, source, message).
        Chromium (chromedriver's log)."""
        return [(e["level"], e.get("source", ""), e["message"]) for e in self.driver.get_log("browser")]

    def faults(self):
        """What went wrong in the current document since the last call: the fault watcher's
        records, and in Chromium the console's errors the watcher cannot see (a request
        that failed, a rule broken)."""
        found = self.driver.execute_script("return window.__pageFaults ? window.__pageFaults.splice(0) : []")
        for level, source, message in self.console():
            if level == "SEVERE" and source not in _SEEN_BY_THE_WATCHER:
                found.append("console error: " + message)
        return found

    def quit(self):
        self.driver.quit()
        self._profile.cleanup()
