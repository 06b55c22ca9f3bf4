"""The WCAG 2.2 AA rules of axe-core (installed from npm at the version the lock file
pins) run on the document as it stands: what they find, as "rule: element" lines."""

_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"]


class AxeRules:
    def __init__(self, script_path):
        with open(script_path, encoding="utf-8") as f:
            self._script = f.read()

    def violations(self, driver):
        # What the driver runs is not the page's, so the page's Content-Security-Policy
        # does not stop it.
        if not driver.execute_script("return typeof window.axe !== 'undefined'"):
            driver.execute_script(self._script)
        driver.set_script_timeout(30)
        found = driver.execute_async_script(
            "const done = arguments[1];"
            "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
            "  .then(r => done(r.violations.flatMap(v => v.nodes.map(n => v.id + ': ' + n.target.join(' ')))),"
            "        e => done(['axe failed: ' + e]));", _TAGS)
        return found
