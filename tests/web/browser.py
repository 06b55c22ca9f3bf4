"""Headless Chromium driven through chromedriver, with the page's own errors watched.

Every document the browser opens gets, before its own scripts run, listeners that record
Content-Security-Policy violations, uncaught errors and unhandled promise rejections;
with the browser's console errors they are a test's failure, whatever it checked.
"""
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Installed before any script of each document: what the page must never do.
_WATCH = """
window.__pageFaults = [];
const record = (kind, text) => window.__pageFaults.push(kind + ': ' + text);
document.addEventListener('securitypolicyviolation', e =>
    record('CSP violation', e.violatedDirective + ' blocked ' + e.blockedURI));
window.addEventListener('error', e =>
    record('uncaught error', (e.error && e.error.stack) || e.message));
window.addEventListener('unhandledrejection', e =>
    record('unhandled rejection', (e.reason && e.reason.stack) || String(e.reason)));
"""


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
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": _WATCH})
        self.viewport(width, height, mobile=False)

    def viewport(self, width, height, mobile):
        """The page's viewport in CSS pixels. A phone's honours the page's viewport tag, has
        three device pixels to a CSS pixel and a touch screen as its primary pointer."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3 if mobile else 1, "mobile": mobile})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

    def faults(self):
        """What went wrong in the current document and the console since the last call."""
        found = self.driver.execute_script("return window.__pageFaults ? window.__pageFaults.splice(0) : []")
        for entry in self.driver.get_log("browser"):
            if entry["level"] == "SEVERE":
                found.append("console error: " + entry["message"])
        return found

    def quit(self):
        self.driver.quit()
        self._profile.cleanup()
