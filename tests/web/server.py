"""A folder served on a free port of 127.0.0.1 from a thread of the tests' own process,
so that a test can stop it and start it again on the same port. The tests' server puts
the fault watcher (fault_watch.js) into every page it sends, as the page's first script;
it can also hold a file back until told to let it go, as a slow network does, and shows
a page of its folder in a frame of a phone's size (PHONE_PATH?src=&width=&height=)."""
import functools
import html
import http.server
import io
import os
import sys
import threading
import urllib.parse

WATCH_PATH = "/test-fault-watch.js"
PHONE_PATH = "/test-phone.html"
_WATCH_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fault_watch.js")
_WATCH_TAG = f'<script src="{WATCH_PATH}"></script>\n'.encode()


def _phone_page(path):
    asked = {k: v[0] for k, v in urllib.parse.parse_qs(urllib.parse.urlsplit(path).query).items()}
    return (f'<!doctype html><html><body style="margin:0"><iframe id="phone" '
            f'src="{html.escape(asked["src"])}" width="{int(asked["width"])}" height="{int(asked["height"])}" '
            'style="display:block;border:0"></iframe></body></html>').encode()


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, server_of, **kwargs):
        self._of = server_of
        self._cache_seconds = server_of.cache_seconds
        super().__init__(*args, **kwargs)

    def guess_type(self, path):
        return self._of.types.get(os.path.splitext(path)[1]) or super().guess_type(path)

    def send_head(self):
        name = self.path.split("?")[0].split("#")[0]
        held = self._of.held.get(name.lstrip("/"))
        if held:
            held.wait()
        if name == PHONE_PATH:
            return self._send_bytes(_phone_page(self.path), "text/html")
        if self._of.watched and name == WATCH_PATH:
            with open(_WATCH_FILE, "rb") as f:
                # Kept by the browser: it is fetched before the page's own scripts, with
                # every one of the suite's page loads waiting for it.
                return self._send_bytes(f.read(), "text/javascript", cache_seconds=3600)
        if self._of.watched and (name.endswith("/") or name.endswith(".html")):
            path = self.translate_path(self.path)
            path = os.path.join(path, "index.html") if os.path.isdir(path) else path
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    html = f.read()
                first_script = html.find(b"<script")
                at = first_script if first_script >= 0 else html.find(b"</head>")
                return self._send_bytes(html[:at] + _WATCH_TAG + html[at:], "text/html")
        return super().send_head()

    def _send_bytes(self, content, kind, cache_seconds=None):
        self._cache_seconds = cache_seconds or self._cache_seconds
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        return io.BytesIO(content)

    def end_headers(self):
        if self._cache_seconds:
            self.send_header("Cache-Control", f"max-age={self._cache_seconds}")
        super().end_headers()

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that goes away mid-request (a test or a benchmark quits it once it has
        # what it measures) is no fault of the server's.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


class StaticServer:
    """cache_seconds: how long the browser may keep a file without asking again, as a
    server that sends Cache-Control lets it. watched: whether its pages get the fault
    watcher (a benchmark's must not). types: a file name's ending mapped to the type
    sent for it instead of the usual one, as a server set up otherwise does."""

    def __init__(self, folder, cache_seconds=0, watched=True, types=None):
        self._handler = functools.partial(_Handler, directory=folder, server_of=self)
        self.cache_seconds = cache_seconds
        self.watched = watched
        self.types = types or {}
        self.held = {}
        self.port = 0
        self._server = None

    def start(self):
        self._server = _Server(("127.0.0.1", self.port), self._handler)
        self.port = self._server.server_address[1]
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def hold(self, name):
        """Requests for the file wait from now until let_go."""
        self.held[name] = threading.Event()

    def let_go(self):
        for held in self.held.values():
            held.set()
        self.held = {}

    def stop(self):
        self.let_go()
        if self._server is None:
            return
        self._server.shutdown()
        self._server.server_close()
        self._server = None
