"""Firefox for selenium without geckodriver: WebDriver's classic commands, as selenium's
WebDriver and WebElement send them, carried out over WebDriver BiDi, which Firefox
speaks itself (Debian has no geckodriver, and npm's packages of that name download one).
Only the commands the page's tests use are here; any other says it is missing.

Elements are BiDi's shared references, handed to selenium as its element references;
scripts run through script.callFunction in the page's own realm; actions are BiDi's
input.performActions, whose form is WebDriver's own."""
import itertools
import json
import time

import websocket
from selenium.webdriver.remote.command import Command

_ELEMENT = "element-6066-11e4-a52e-4f735466cecf"
# WebDriver's modifier keys, which stay down for the rest of an element's send keys.
_MODIFIERS = {"\ue008", "\ue009", "\ue00a", "\ue03d", "\ue050", "\ue051", "\ue052", "\ue053"}
_RELEASE_ALL = "\ue000"

# A script's arguments and result as selenium has them, and the element it may name: a
# function run in the page, whose last argument is the callback of an asynchronous one.
_SYNC = "function () { %s }"
_ASYNC = """function (...args) {
  return new Promise((done, failed) => {
    setTimeout(() => failed(new Error('machcalc-script-timeout')), %d);
    (function () { %s }).apply(this, [...args, done]);
  });
}"""

# What an element click does before the pointer's: the element scrolled into view and
# what a pointer at its middle would hit.
_CLICK_TARGET = """function (e) {
  e.scrollIntoView({block: 'end', inline: 'nearest'});
  const r = e.getBoundingClientRect();
  if (!r.width || !r.height || getComputedStyle(e).visibility === 'hidden' || e.closest('[inert]'))
    return 'element not interactable';
  const at = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
  return at === e || e.contains(at) ? null : 'element click intercepted';
}"""

_FOCUS_FOR_KEYS = """function (e) {
  if (e.closest('[inert]') || !e.getClientRects().length) return 'element not interactable';
  if (document.activeElement !== e) {
    e.focus();
    if (e.setSelectionRange && typeof e.value === 'string') e.setSelectionRange(e.value.length, e.value.length);
  }
  return null;
}"""


class CommandError(Exception):
    def __init__(self, error, message):
        super().__init__(f"{error}: {message}")
        self.error, self.message = error, message


class BidiConnection:
    """One WebSocket to the browser's BiDi endpoint: a command sent, its answer awaited."""

    def __init__(self, url):
        # The remote agent refuses a request that names an origin, as a web page's would.
        self._socket = websocket.create_connection(url, timeout=120, suppress_origin=True)
        self._ids = itertools.count(1)

    def send(self, method, params):
        number = next(self._ids)
        self._socket.send(json.dumps({"id": number, "method": method, "params": params}))
        while True:
            message = json.loads(self._socket.recv())
            if message.get("id") != number:
                continue  # an event, which no test listens for
            if message.get("type") == "error":
                raise CommandError(message["error"], message.get("message", ""))
            return message["result"]

    def close(self):
        self._socket.close()


class BidiExecutor:
    """Stands where selenium's RemoteConnection would: execute(command, params) answers as
    a WebDriver server does."""

    def __init__(self, connection):
        self._bidi = connection
        self._context = None
        self._viewport = None
        self._script_ms = 30_000
        self._commands = {
            Command.NEW_SESSION: self._new_session,
            Command.QUIT: self._quit,
            Command.GET: lambda p: self._navigate(p["url"]),
            Command.REFRESH: lambda p: self._bidi.send("browsingContext.reload",
                                                       {"context": self._context, "wait": "complete"}),
            Command.GET_CURRENT_URL: lambda p: self._call("function () { return location.href; }"),
            Command.W3C_EXECUTE_SCRIPT: lambda p: self._call(_SYNC % p["script"], p["args"]),
            Command.W3C_EXECUTE_SCRIPT_ASYNC: lambda p: self._call(_ASYNC % (self._script_ms, p["script"]),
                                                                   p["args"]),
            Command.SET_TIMEOUTS: self._set_timeouts,
            Command.FIND_ELEMENT: lambda p: self._find(None, p, one=True),
            Command.FIND_ELEMENTS: lambda p: self._find(None, p, one=False),
            Command.FIND_CHILD_ELEMENT: lambda p: self._find(p["id"], p, one=True),
            Command.FIND_CHILD_ELEMENTS: lambda p: self._find(p["id"], p, one=False),
            Command.GET_ELEMENT_PROPERTY: lambda p: self._call(
                "function (e, name) { return e[name]; }", [self._element(p["id"]), p["name"]]),
            Command.GET_ELEMENT_TEXT: lambda p: self._call(
                "function (e) { return e.innerText; }", [self._element(p["id"])]),
            Command.CLICK_ELEMENT: self._click,
            Command.SEND_KEYS_TO_ELEMENT: self._send_keys,
            Command.W3C_ACTIONS: lambda p: self._perform(p["actions"]),
            Command.W3C_CLEAR_ACTIONS: lambda p: self._bidi.send("input.releaseActions", {"context": self._context}),
            Command.SET_WINDOW_RECT: self._set_viewport,
            Command.W3C_GET_CURRENT_WINDOW_HANDLE: lambda p: self._context,
            Command.NEW_WINDOW: lambda p: {"handle": self._new_tab(), "type": "tab"},
            Command.SWITCH_TO_WINDOW: self._switch_to,
            Command.CLOSE: self._close,
            Command.SCREENSHOT: lambda p: self._bidi.send("browsingContext.captureScreenshot",
                                                          {"context": self._context})["data"],
        }

    def close(self):
        """What selenium calls once the session has quit: the connection is closed by then."""

    def execute(self, command, params):
        handler = self._commands.get(command)
        if handler is None:
            return self._failure("unsupported operation", f"{command} is not carried over BiDi here")
        try:
            return {"value": handler(params)}
        except CommandError as failed:
            error = {"no such node": "stale element reference", "no such frame": "no such window"}.get(
                failed.error, failed.error)
            return self._failure(error, failed.message)

    @staticmethod
    def _failure(error, message):
        return {"status": error, "value": {"error": error, "message": message}}

    # The session
    def _new_session(self, params):
        self._bidi.send("session.new", {"capabilities": {}})
        self._context = self._bidi.send("browsingContext.getTree", {"maxDepth": 0})["contexts"][0]["context"]
        # The tab Firefox started with never has the focus here.
        self._fresh_tab()
        return {"sessionId": "bidi", "capabilities": {"browserName": "firefox"}}

    def _quit(self, params):
        try:
            self._bidi.send("browser.close", {})
        except (CommandError, websocket.WebSocketException, OSError):
            pass  # the browser went as it closed the connection
        self._bidi.close()

    def _set_timeouts(self, params):
        if "script" in params:
            self._script_ms = params["script"]

    def set_viewport(self, width, height, device_pixel_ratio=1):
        """The viewport of this tab and of every tab opened after, in CSS pixels."""
        self._viewport = {"viewport": {"width": width, "height": height}, "devicePixelRatio": device_pixel_ratio}
        self._bidi.send("browsingContext.setViewport", {"context": self._context, **self._viewport})

    def _set_viewport(self, params):
        self.set_viewport(params["width"], params["height"])
        return {"x": 0, "y": 0, "width": params["width"], "height": params["height"]}

    # Tabs, each a browsing context whose id is its window handle
    def _new_tab(self):
        """A tab opened in the foreground, with the viewport the session has set."""
        tab = self._bidi.send("browsingContext.create", {"type": "tab"})["context"]
        if self._viewport:
            self._bidi.send("browsingContext.setViewport", {"context": tab, **self._viewport})
        return tab

    def _switch_to(self, params):
        self._context = params["handle"]

    def _close(self, params):
        self._bidi.send("browsingContext.close", {"context": self._context})
        return [c["context"] for c in self._bidi.send("browsingContext.getTree", {"maxDepth": 0})["contexts"]]

    def _fresh_tab(self):
        """The tab replaced by a new one. A page without the focus gets no focus or blur
        events, and a click from here does not give it back as a user's click would once
        the focus has gone to the browser's own controls (Tab past a page's last control)."""
        old, self._context = self._context, self._new_tab()
        self._bidi.send("browsingContext.close", {"context": old})

    def _navigate(self, url):
        if not self._call("function () { return document.hasFocus(); }"):
            self._fresh_tab()
        self._bidi.send("browsingContext.navigate", {"context": self._context, "url": url, "wait": "complete"})

    # Scripts
    def _call(self, function, args=()):
        try:
            result = self._bidi.send("script.callFunction", {
                "functionDeclaration": function, "awaitPromise": True,
                "target": {"context": self._context}, "arguments": [self._to_bidi(a) for a in args],
                "serializationOptions": {"maxDomDepth": 0}, "resultOwnership": "none"})
        except CommandError as failed:
            raise CommandError("javascript error" if failed.error == "invalid argument" else failed.error,
                               failed.message) from None
        if result["type"] == "exception":
            text = result["exceptionDetails"]["text"]
            if "machcalc-script-timeout" in text:
                raise CommandError("script timeout", f"no answer within {self._script_ms} ms")
            raise CommandError("javascript error", text)
        return self._from_bidi(result["result"])

    def _to_bidi(self, value):
        if isinstance(value, dict) and _ELEMENT in value:
            return {"sharedId": value[_ELEMENT]}
        if hasattr(value, "id") and hasattr(value, "parent"):  # a WebElement
            return {"sharedId": value.id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self._to_bidi(v) for v in value]}
        if isinstance(value, dict):
            return {"type": "object", "value": [[k, self._to_bidi(v)] for k, v in value.items()]}
        raise TypeError(f"no BiDi form for {value!r}")

    def _from_bidi(self, remote):
        kind, value = remote["type"], remote.get("value")
        if kind in ("undefined", "null"):
            return None
        if kind == "number":
            return {"NaN": float("nan"), "-0": -0.0, "Infinity": float("inf"),
                    "-Infinity": float("-inf")}.get(value, value) if isinstance(value, str) else value
        if kind in ("string", "boolean"):
            return value
        if kind == "node":
            return {_ELEMENT: remote["sharedId"]}
        if kind in ("array", "nodelist", "htmlcollection", "set"):
            return [self._from_bidi(v) for v in value or []]
        if kind in ("object", "map"):
            return {k if isinstance(k, str) else json.dumps(k): self._from_bidi(v) for k, v in value or []}
        return None

    # Elements
    @staticmethod
    def _element(element_id):
        return {_ELEMENT: element_id}

    def _find(self, parent, params, one):
        if params["using"] != "css selector":
            raise CommandError("invalid selector", f"only CSS selectors, not {params['using']}")
        found = self._call(
            "function (within, selector) { return [...(within || document).querySelectorAll(selector)]; }",
            [self._element(parent) if parent else None, params["value"]])
        if one:
            if not found:
                raise CommandError("no such element", f"nothing is {params['value']}")
            return found[0]
        return found

    def _click(self, params):
        element = self._element(params["id"])
        problem = self._call(_CLICK_TARGET, [element])
        if problem:
            raise CommandError(problem, f"the element cannot take a click: {problem}")
        self._perform([{"type": "pointer", "id": "click", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "duration": 0, "x": 0, "y": 0, "origin": element},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    def _send_keys(self, params):
        problem = self._call(_FOCUS_FOR_KEYS, [self._element(params["id"])])
        if problem:
            raise CommandError(problem, "the element cannot take keys")
        actions, down = [], []
        for key in params["text"]:
            if key == _RELEASE_ALL:
                actions += [{"type": "keyUp", "value": k} for k in reversed(down)]
                down = []
            elif key in _MODIFIERS:
                if key in down:
                    down.remove(key)
                    actions.append({"type": "keyUp", "value": key})
                else:
                    down.append(key)
                    actions.append({"type": "keyDown", "value": key})
            else:
                actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        actions += [{"type": "keyUp", "value": k} for k in reversed(down)]
        self._perform([{"type": "key", "id": "send keys", "actions": actions}])

    def _perform(self, sources):
        for source in sources:
            for action in source["actions"]:
                origin = action.get("origin")
                if isinstance(origin, dict) and _ELEMENT in origin:
                    action["origin"] = {"type": "element", "element": {"sharedId": origin[_ELEMENT]}}
        self._bidi.send("input.performActions", {"context": self._context, "actions": sources})


def wait_for_endpoint(port, seconds=30):
    """The browser's BiDi address, once it listens on the port."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            return BidiConnection(f"ws://127.0.0.1:{port}/session")
        except (ConnectionRefusedError, websocket.WebSocketException, OSError):
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)
